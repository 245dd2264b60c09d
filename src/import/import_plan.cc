#include "import/import_plan.h"

#include <algorithm>
#include <map>
#include <set>

#include "library/game_numbers.h"
#include "core/context.h"
#include "core/sections.h"
#include "import/cell_areas.h"
#include "import/mission_reader.h"
#include "import/object_import.h"
#include "import/places.h"
#include "import/team_import.h"
#include "import/trigger_import.h"
#include "library/record_store.h"
#include "statements/trigger_line.h"

namespace tolk {

namespace {

// The layout of trigger and team type lines that the compiler writes needs
// NewINIFormat 2 or more in [Basic].
constexpr long kLeastFormat = 2;

// The object sections, in the order their units are written in a slot.
const long kObjectRows[] = {kStructureSection, kInfantrySection, kUnitSection, kShipSection};

// A team type's symbol holds its number in three digits.

// The slot before any trigger, and the two slots of trigger group c.
constexpr long kFirstSlot = 0;
long carried_slot(long chain) { return 2 * chain + 1; }
long free_slot(long chain) { return 2 * chain + 2; }

// The trigger lines that the compiler numbers: as many as TNAM and the
// share of the trigger section hold, with three-digit symbols.
long trigger_room(const Context& ctx) {
  long lines = ctx.lib->SCNT[kTriggerSection] - kSectionHeadRecords;
  return std::min({ctx.names.TNAM.upper(), kLastTriggerNumber, lines - 1}) + 1;
}

// The team types that the compiler numbers.
long team_room(const Context& ctx) {
  return std::min(ctx.names.TTNAM.upper(), kLastTeamTypeNumber) + 1;
}

// The mission's lines that a plan reads.
struct MissionParts {
  const std::vector<MissionLine>& triggers;
  const std::vector<MissionLine>& teams;
};

// The cells of each trigger line, with the mission's lines of them and the
// first line's number.
struct CellTriggers {
  std::map<long, std::set<long>> cells;
  std::map<long, std::vector<std::string>> lines;
  std::map<long, long> first_line;
};

// The cell trigger lines by the trigger line they name (the first line of
// each cell counts); the lines that cannot stand go to `dropped`.
CellTriggers read_cell_triggers(const Context& ctx, const Mission& mission,
                                const std::vector<MissionLine>& triggers,
                                std::vector<ImportUnit>& dropped) {
  CellTriggers result;
  std::set<long> seen;
  for (const MissionLine& line : mission.lines(ctx, kCellTriggerSection)) {
    long cell = game_atoi(line.key);
    std::string name = line.values.empty() ? std::string() : line.values[0];
    ImportUnit unit;
    unit.line = line.line;
    unit.original.push_back(line.raw);
    long trigger = trigger_of_name(triggers, name);
    if (!seen.insert(cell).second) add_note(unit, line.line, WarningKind::kIgnoredLine, line.key);
    else if (cell < 0) add_problem(unit, line.line, WarningKind::kBadCell, line.key);
    else if (trigger < 0) add_problem(unit, line.line, WarningKind::kUnknownTrigger, name);
    if (unit.notes.empty() && unit.problems.empty()) {
      result.cells[trigger].insert(cell);
      result.lines[trigger].push_back(line.raw);
      result.first_line.emplace(trigger, line.line);
      continue;
    }
    unit.kept = unit.problems.empty();
    dropped.push_back(std::move(unit));
  }
  return result;
}

// The numbers that the compiler gives the globals of the units met so far:
// 1, 2, ... in the order they are first named.
struct GlobalOrder {
  std::map<long, long> numbers;  // the mission's number to the compiler's
  long next = 1;

  // Whether every global that `unit` names first gets its own number.
  bool agrees(const ImportUnit& unit) const {
    if (!unit.kept) return true;
    long number = next;
    std::set<long> met;
    for (long global : unit.globals) {
      if (numbers.count(global) || met.count(global)) continue;
      if (global != number++) return false;
      met.insert(global);
    }
    return true;
  }
  void add(const ImportUnit& unit) {
    if (!unit.kept) return;
    for (long global : unit.globals)
      if (!numbers.count(global)) numbers[global] = next++;
  }
};

// The trigger group that a unit carrying trigger line `line` stands after.
long scope_of(const ImportPlan& plan, const ImportUnit& unit) {
  return unit.carries < 0 ? -1 : plan.chain_of_line[static_cast<size_t>(unit.carries)];
}

// The head line of the trigger group `unit`.
long head_of(const ImportPlan& plan, const ImportUnit& unit) {
  long chain = static_cast<long>(&unit - plan.triggers.data());
  return static_cast<long>(std::find(plan.chain_of_line.begin(), plan.chain_of_line.end(), chain) -
                           plan.chain_of_line.begin());
}

// ---- leaving out ----

// Leaves out every unit with a problem or a reference to a unit left out
// (a trigger group is kept inert instead), and the triggers and team types
// beyond the compiler's room; until nothing changes.
void settle(ImportState& state, const MissionParts& parts, ImportPlan& plan) {
  std::vector<ImportUnit*> units;
  for (std::vector<ImportUnit>* group : {&plan.waypoints, &plan.triggers, &plan.teams, &plan.others})
    for (ImportUnit& unit : *group) units.push_back(&unit);
  std::set<const ImportUnit*> triggers;
  for (const ImportUnit& unit : plan.triggers) triggers.insert(&unit);
  for (;;) {
    bool changed = false;
    for (ImportUnit* unit : units) {
      if (!unit->kept) continue;
      for (long t : unit->triggers) {
        const ImportUnit& trigger =
            plan.triggers[static_cast<size_t>(plan.chain_of_line[static_cast<size_t>(t)])];
        if (unit->problems.empty() && !trigger.kept)
          add_problem(*unit, unit->line, WarningKind::kDependsOnOmitted,
                      "trigger " + state.names.triggers[static_cast<size_t>(t)]);
      }
      for (long t : unit->teams)
        if (unit->problems.empty() && !plan.teams[static_cast<size_t>(t)].kept)
          add_problem(*unit, unit->line, WarningKind::kDependsOnOmitted,
                      "team type " + state.names.teams[static_cast<size_t>(t)]);
      if (unit->problems.empty()) continue;
      changed = true;
      if (!triggers.count(unit) || !make_inert(state, *unit, parts.triggers, head_of(plan, *unit)))
        unit->kept = false;
    }
    if (changed) continue;
    // Triggers and team types beyond the compiler's room.
    long trigger_lines = 0, team_types = 0;
    for (ImportUnit& unit : plan.triggers) {
      if (!unit.kept) continue;
      trigger_lines += unit.lines;
      if (trigger_lines <= trigger_room(state.ctx)) continue;
      add_problem(unit, unit.line, WarningKind::kNoRoom,
                  std::to_string(trigger_room(state.ctx)) + " trigger lines");
      unit.kept = false, changed = true;
    }
    for (ImportUnit& unit : plan.teams) {
      if (!unit.kept || ++team_types <= team_room(state.ctx)) continue;
      add_problem(unit, unit.line, WarningKind::kNoRoom,
                  std::to_string(team_room(state.ctx)) + " team types");
      unit.kept = false, changed = true;
    }
    if (!changed) return;
  }
}

// ---- the places ----

// The slots of the objects of one section in their order: each in the
// slot of its trigger, or in the first slot without one from the place of
// the one before; an object whose trigger stands before that of the one
// before it goes to its trigger out of order.
void place_in_order(const ImportPlan& plan, const std::vector<const ImportUnit*>& units,
                    std::vector<long>& slots) {
  long at = kFirstSlot;
  for (const ImportUnit* unit : units) {
    long scope = scope_of(plan, *unit);
    long slot = scope >= 0 ? carried_slot(scope) : at + at % 2;
    if (slot >= at) at = slot;
    slots.push_back(slot);
  }
}

// The trigger group whose slot the first team type from `from` on that
// carries a trigger must stand in; -1 when none does.
long next_carried(const ImportPlan& plan, size_t from) {
  for (size_t t = from; t < plan.teams.size(); t++)
    if (scope_of(plan, plan.teams[t]) >= 0) return scope_of(plan, plan.teams[t]);
  return -1;
}

// The slots of the team types in their order, each where its trigger is
// current or where none is, as late as it can stand, with the trigger
// groups in between; false when the order cannot be kept or, when
// `strict`, a global would be numbered otherwise than in the mission.
bool teams_in_order(const ImportPlan& plan, bool strict, std::vector<long>& slots) {
  GlobalOrder order;
  long chains = static_cast<long>(plan.triggers.size());
  long done = 0;      // trigger groups written
  bool free = false;  // a header alone ended the last one
  slots.clear();
  while (slots.size() < plan.teams.size() || done < chains) {
    bool trigger_next =
        done < chains && (!strict || order.agrees(plan.triggers[static_cast<size_t>(done)]));
    if (slots.size() < plan.teams.size()) {
      const ImportUnit& team = plan.teams[slots.size()];
      long scope = scope_of(plan, team);
      if (scope >= 0 && (scope < done - 1 || (scope == done - 1 && free))) return false;
      bool current = scope < 0 || scope == done - 1;
      // A team type without a trigger goes before the trigger that the next
      // team type with one needs.
      bool due = scope < 0 && next_carried(plan, slots.size()) == done;
      if ((scope >= 0 && current) || due || !trigger_next) {
        if (!current || (strict && !order.agrees(team))) return false;
        if (scope < 0 && done > 0) free = true;
        slots.push_back(scope >= 0 ? carried_slot(scope) : done == 0 ? kFirstSlot : free_slot(done - 1));
        order.add(team);
        continue;
      }
    }
    if (!trigger_next) return false;
    order.add(plan.triggers[static_cast<size_t>(done)]);
    done++;
    free = false;
  }
  return true;
}

// Each team type after its trigger, the team types without one after every
// trigger group.
std::vector<long> teams_by_trigger(const ImportPlan& plan) {
  std::vector<long> slots;
  long last = plan.triggers.empty() ? kFirstSlot : free_slot(static_cast<long>(plan.triggers.size()) - 1);
  for (const ImportUnit& team : plan.teams) {
    long scope = scope_of(plan, team);
    slots.push_back(scope >= 0 ? carried_slot(scope) : last);
  }
  return slots;
}

// The numbers that the compiler gives the globals of the plan as laid out
// with the team types in `team_slots`.
GlobalOrder numbering(const ImportPlan& plan, const std::vector<long>& team_slots) {
  std::vector<std::vector<const ImportUnit*>> teams(plan.slots.size());
  for (size_t t = 0; t < plan.teams.size(); t++)
    teams[static_cast<size_t>(team_slots[t])].push_back(&plan.teams[t]);
  GlobalOrder order;
  for (size_t slot = 0; slot < teams.size(); slot++) {
    if (slot % 2 == 1) order.add(plan.triggers[slot / 2]);
    for (const ImportUnit* team : teams[slot]) order.add(*team);
  }
  return order;
}

bool numbered_as_mission(const GlobalOrder& order) {
  for (const auto& [global, number] : order.numbers)
    if (global != number) return false;
  return true;
}

// The team types in order with the globals numbered as in the mission,
// else by their triggers with the globals so numbered, else in order, else
// by their triggers; a warning for every global then numbered otherwise,
// and for one beyond the `room` globals that the compiler names.
void place_teams(ImportPlan& plan, const std::vector<ImportUnit*>& first_naming, long room) {
  std::vector<long> slots;
  if (!teams_in_order(plan, true, slots)) {
    std::vector<long> by_trigger = teams_by_trigger(plan);
    if (numbered_as_mission(numbering(plan, by_trigger)) || !teams_in_order(plan, false, slots))
      slots = by_trigger;
  }
  for (size_t t = 0; t < plan.teams.size(); t++)
    plan.slots[static_cast<size_t>(slots[t])].push_back(&plan.teams[t]);
  GlobalOrder order = numbering(plan, slots);
  for (const auto& [global, number] : order.numbers) {
    if (global == number && number <= room) continue;
    long line = 0;
    for (const ImportUnit* unit : first_naming)
      if (unit->kept && std::count(unit->globals.begin(), unit->globals.end(), global)) {
        line = unit->line;
        break;
      }
    if (number > room)
      plan.warnings.push_back(
          Warning{line, warning_text(WarningKind::kGlobalRoom, std::to_string(global))});
    else
      plan.warnings.push_back(Warning{
          line, warning_text(WarningKind::kGlobalNumber, std::to_string(global) + " is global " +
                                                             std::to_string(number) +
                                                             " of the source")});
  }
}

// The units of the waypoints, first of the source.
void import_waypoints(ImportState& state, ImportPlan& plan,
                      const std::map<long, MissionLine>& waypoints,
                      std::vector<ImportUnit>& dropped) {
  for (const auto& [number, line] : waypoints)
    state.waypoints[number] = game_atoi(line.values.empty() ? "" : line.values[0]);
  for (const auto& [number, line] : waypoints)
    plan.waypoints.push_back(import_waypoint(state, number, line));
  for (ImportUnit& unit : dropped) plan.waypoints.push_back(std::move(unit));
}

// Every trigger and team type line is a problem when [Basic] says that the
// mission's lines are in an older layout.
void check_layout(const Context& ctx, const Mission& mission, ImportPlan& plan) {
  long format = mission_format(ctx, mission).value;
  if (format >= kLeastFormat) return;
  for (std::vector<ImportUnit>* group : {&plan.triggers, &plan.teams})
    for (ImportUnit& unit : *group)
      add_problem(unit, unit.line, WarningKind::kOldLayout, std::to_string(format));
}

}  // namespace

ImportPlan plan_units(Context& ctx, const Mission& mission,
                      const std::vector<MissionLine>& triggers,
                      const std::vector<MissionLine>& teams, const ImportSources& sources) {
  MissionParts parts{triggers, teams};
  ImportPlan plan;
  std::vector<ImportUnit> dropped;
  std::map<long, MissionLine> waypoints =
      read_waypoints(ctx, mission.lines(ctx, kWaypointSection), dropped);
  ImportState state{ctx, name_things(ctx, triggers, teams, waypoints, sources.listing), {},
                    static_cast<long>(triggers.size()), static_cast<long>(teams.size()),
                    sources.texts, {}};
  import_waypoints(state, plan, waypoints, dropped);

  // Objects, team types and cell triggers first: what they name decides
  // which trigger lines a chain may join.
  std::vector<std::pair<long, ImportUnit>> objects;  // section row, unit
  for (long row : kObjectRows)
    for (const MissionLine& line : mission.lines(ctx, row))
      objects.emplace_back(row, import_object(state, row, line, triggers));
  for (long t = 0; t < state.team_count; t++) {
    plan.teams.push_back(import_team(state, teams, t));
    long trigger = team_trigger(teams[static_cast<size_t>(t)]);
    plan.teams.back().carries = trigger < state.trigger_count ? trigger : -1;
  }
  std::vector<ImportUnit> cell_lines;
  CellTriggers cells = read_cell_triggers(ctx, mission, triggers, cell_lines);
  std::map<long, long> named;
  for (const auto& [row, unit] : objects)
    if (unit.carries >= 0) named[unit.carries]++;
  for (const ImportUnit& unit : plan.teams)
    if (unit.carries >= 0) named[unit.carries]++;
  for (const auto& [trigger, set] : cells.cells) named[trigger] += static_cast<long>(set.size());

  std::vector<std::vector<long>> chains = join_chains(ctx, triggers, named);
  plan.chain_of_line.assign(triggers.size(), 0);
  for (size_t c = 0; c < chains.size(); c++) {
    for (long line : chains[c]) plan.chain_of_line[static_cast<size_t>(line)] = static_cast<long>(c);
    plan.triggers.push_back(import_trigger(state, triggers, chains[c]));
  }
  check_layout(ctx, mission, plan);

  // Every other unit: the objects by section, the base list, the cell
  // trigger areas, the lines left out.
  std::vector<std::vector<const ImportUnit*>> sections(std::size(kObjectRows));
  plan.others.reserve(objects.size() + cells.cells.size() + cell_lines.size() + 1);
  for (auto& [row, unit] : objects) {
    plan.others.push_back(std::move(unit));
    size_t section = static_cast<size_t>(std::find(std::begin(kObjectRows), std::end(kObjectRows), row) -
                                         std::begin(kObjectRows));
    sections[section].push_back(&plan.others.back());
  }
  const GameIniSection* base = mission.section(ctx, kBaseSection);
  plan.others.push_back(
      import_base_list(state, mission.lines(ctx, kBaseSection), base ? base->line : 0));
  const ImportUnit* base_list = &plan.others.back();
  std::vector<const ImportUnit*> areas, loose;
  for (const auto& [trigger, set] : cells.cells) {
    plan.others.push_back(import_cell_areas(state, trigger, set, cells.first_line[trigger]));
    plan.others.back().original = cells.lines[trigger];
    areas.push_back(&plan.others.back());
  }
  for (ImportUnit& unit : cell_lines) {
    plan.others.push_back(std::move(unit));
    loose.push_back(&plan.others.back());
  }
  settle(state, parts, plan);

  // The places: team types first in a slot, then the objects by section,
  // the cell areas, the base list and the lines left out.
  plan.slots.resize(static_cast<size_t>(free_slot(static_cast<long>(chains.size()) - 1) + 1));
  std::vector<ImportUnit*> first_naming;
  for (size_t c = 0; c < plan.triggers.size(); c++) first_naming.push_back(&plan.triggers[c]);
  for (ImportUnit& unit : plan.teams) first_naming.push_back(&unit);
  std::stable_sort(first_naming.begin(), first_naming.end(),
                   [](const ImportUnit* a, const ImportUnit* b) { return a->line < b->line; });
  place_teams(plan, first_naming, ctx.names.GNAM.upper());
  for (const std::vector<const ImportUnit*>& units : sections) {
    std::vector<long> slots;
    place_in_order(plan, units, slots);
    for (size_t k = 0; k < units.size(); k++) plan.slots[static_cast<size_t>(slots[k])].push_back(units[k]);
  }
  for (const ImportUnit* unit : areas)
    plan.slots[static_cast<size_t>(carried_slot(scope_of(plan, *unit)))].push_back(unit);
  plan.slots[kFirstSlot].push_back(base_list);
  for (const ImportUnit* unit : loose) plan.slots[kFirstSlot].push_back(unit);
  for (const Warning& w : state.names.warnings) plan.warnings.push_back(w);
  return plan;
}

}  // namespace tolk
