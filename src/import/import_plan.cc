#include "import/import_plan.h"

#include <algorithm>
#include <map>
#include <set>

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

// The object sections, in the order their units are written.
const long kObjectRows[] = {kStructureSection, kInfantrySection, kUnitSection, kShipSection};

// A team type's symbol holds its number in three digits.
constexpr long kLastTeamTypeNumber = 999;

// The trigger lines that the compiler numbers: as many as TNAM and the
// share of the trigger section hold, with three-digit symbols.
long trigger_room(const Context& ctx) {
  long lines = ctx.lib->SCNT[kTriggerSection] - kSectionHeadRecords;
  return std::min({ctx.TNAM.upper(), kLastTriggerNumber, lines - 1}) + 1;
}

// The team types that the compiler numbers.
long team_room(const Context& ctx) {
  return std::min(ctx.TTNAM.upper(), kLastTeamTypeNumber) + 1;
}

// The unit a trigger or team type reference depends on.
ImportUnit* trigger_unit(ImportPlan& plan, long line) {
  return &plan.triggers[static_cast<size_t>(plan.chain_of_line[static_cast<size_t>(line)])];
}

// Leaves out every unit with a problem or a reference to a unit left out,
// and every unit naming a global that the source would number otherwise;
// until nothing changes.
void settle(ImportState& state, ImportPlan& plan) {
  for (;;) {
    bool changed = false;
    for (ImportUnit* unit : plan.order) {
      if (!unit->kept) continue;
      for (long t : unit->triggers)
        if (unit->problems.empty() && !trigger_unit(plan, t)->kept)
          add_problem(*unit, unit->line, WarningKind::kDependsOnOmitted,
                      "trigger " + state.names.triggers[static_cast<size_t>(t)]);
      for (long t : unit->teams)
        if (unit->problems.empty() && !plan.team_units[static_cast<size_t>(t)]->kept)
          add_problem(*unit, unit->line, WarningKind::kDependsOnOmitted,
                      "team type " + state.names.teams[static_cast<size_t>(t)]);
      if (!unit->problems.empty()) unit->kept = false, changed = true;
    }
    if (changed) continue;
    // Triggers and team types beyond the compiler's room.
    long trigger_lines = 0, team_types = 0;
    for (size_t c = 0; c < plan.triggers.size(); c++) {
      ImportUnit& unit = plan.triggers[c];
      if (!unit.kept) continue;
      trigger_lines += unit.lines;
      if (trigger_lines <= trigger_room(state.ctx)) continue;
      add_problem(unit, unit.line, WarningKind::kNoRoom,
                  std::to_string(trigger_room(state.ctx)) + " trigger lines");
      unit.kept = false, changed = true;
    }
    std::set<const ImportUnit*> team_units(plan.team_units.begin(), plan.team_units.end());
    for (ImportUnit* unit : plan.order) {
      if (!team_units.count(unit) || !unit->kept || ++team_types <= team_room(state.ctx))
        continue;
      add_problem(*unit, unit->line, WarningKind::kNoRoom,
                  std::to_string(team_room(state.ctx)) + " team types");
      unit->kept = false, changed = true;
    }
    if (changed) continue;
    // The compiler numbers the globals from 1 in the order the source first
    // names them.
    std::map<long, long> numbered;
    long next = 1;
    for (ImportUnit* unit : plan.order) {
      if (!unit->kept) continue;
      for (long global : unit->globals) {
        if (!numbered.count(global)) numbered[global] = next++;
        if (numbered[global] == global) continue;
        add_problem(*unit, unit->line, WarningKind::kGlobalNumber, std::to_string(global));
        unit->kept = false;
        changed = true;
        break;
      }
      if (changed) break;
    }
    if (!changed) return;
  }
}

// How often team types, objects and cell triggers name each trigger line.
void count_named(const ImportUnit& unit, std::map<long, long>& named) {
  if (unit.carries >= 0) named[unit.carries]++;
}

// The mission's lines of the sections that the compiler builds.
struct MissionParts {
  std::vector<MissionLine> triggers, teams;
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
    long cell = game_number(line.key);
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

// The units of the waypoints, first of the source.
void import_waypoints(ImportState& state, ImportPlan& plan,
                      const std::map<long, MissionLine>& waypoints,
                      std::vector<ImportUnit>& dropped) {
  for (const auto& [number, line] : waypoints)
    state.waypoints[number] = game_number(line.values.empty() ? "" : line.values[0]);
  for (const auto& [number, line] : waypoints)
    plan.waypoints.push_back(import_waypoint(state, number, line));
  for (ImportUnit& unit : dropped) plan.waypoints.push_back(std::move(unit));
}

// The trigger groups: the chains are joined where nothing but the hand-over
// names a line (`named` counts what else does).
void import_triggers(ImportState& state, const MissionParts& parts, ImportPlan& plan,
                     const std::map<long, long>& named) {
  std::vector<std::vector<long>> chains = join_chains(state.ctx, parts.triggers, named);
  plan.chain_of_line.assign(parts.triggers.size(), 0);
  for (size_t c = 0; c < chains.size(); c++) {
    for (long line : chains[c]) plan.chain_of_line[static_cast<size_t>(line)] = static_cast<long>(c);
    plan.triggers.push_back(import_trigger(state, parts.triggers, chains[c]));
  }
  plan.carried.resize(chains.size());
}

// Every trigger and team type line is a problem when [Basic] says that the
// mission's lines are in an older layout.
void check_layout(const Context& ctx, const Mission& mission, ImportPlan& plan,
                  std::vector<ImportUnit>& teams) {
  long format = mission_format(ctx, mission).value;
  if (format >= kLeastFormat) return;
  for (ImportUnit& unit : plan.triggers)
    add_problem(unit, unit.line, WarningKind::kOldLayout, std::to_string(format));
  for (ImportUnit& unit : teams)
    add_problem(unit, unit.line, WarningKind::kOldLayout, std::to_string(format));
}

// A unit that carries a trigger goes into that trigger's group, any other
// among the units without one.
void place(ImportPlan& plan, ImportUnit unit) {
  if (unit.carries < 0) {
    plan.loose.push_back(std::move(unit));
    return;
  }
  long chain = plan.chain_of_line[static_cast<size_t>(unit.carries)];
  plan.carried[static_cast<size_t>(chain)].push_back(std::move(unit));
}

// Team types last of each group, in their order, so that their lines keep
// their order where they can; team_units then points at each.
void place_teams(ImportPlan& plan, std::vector<ImportUnit>& teams) {
  std::vector<std::pair<long, size_t>> places;  // (chain or -1, index)
  for (ImportUnit& unit : teams) {
    long chain = unit.carries >= 0 ? plan.chain_of_line[static_cast<size_t>(unit.carries)] : -1;
    std::vector<ImportUnit>& group =
        chain >= 0 ? plan.carried[static_cast<size_t>(chain)] : plan.teams;
    places.push_back({chain, group.size()});
    group.push_back(std::move(unit));
  }
  for (const auto& [chain, at] : places)
    plan.team_units.push_back(chain >= 0 ? &plan.carried[static_cast<size_t>(chain)][at]
                                         : &plan.teams[at]);
}

// The units in the order of their statements.
void order_units(ImportPlan& plan) {
  for (ImportUnit& unit : plan.waypoints) plan.order.push_back(&unit);
  for (ImportUnit& unit : plan.loose) plan.order.push_back(&unit);
  for (size_t c = 0; c < plan.triggers.size(); c++) {
    plan.order.push_back(&plan.triggers[c]);
    for (ImportUnit& unit : plan.carried[c]) plan.order.push_back(&unit);
  }
  for (ImportUnit& unit : plan.teams) plan.order.push_back(&unit);
}

// Every unit of the mission, in its place, left out where it must be.
}  // namespace

ImportPlan plan_units(Context& ctx, const Mission& mission,
                      const std::vector<MissionLine>& triggers,
                      const std::vector<MissionLine>& teams_lines) {
  MissionParts parts{triggers, teams_lines};
  ImportPlan plan;
  std::vector<ImportUnit> dropped;
  std::map<long, MissionLine> waypoints =
      read_waypoints(ctx, mission.lines(ctx, kWaypointSection), dropped);
  std::map<long, std::string> comments;
  for (const auto& [number, line] : waypoints) comments[number] = line_comment(line.raw);
  ImportState state{ctx, name_things(ctx, parts.triggers, parts.teams, comments), {},
                    static_cast<long>(parts.triggers.size()),
                    static_cast<long>(parts.teams.size())};
  import_waypoints(state, plan, waypoints, dropped);

  // Objects, team types and cell triggers first: what they name decides
  // which trigger lines a chain may join.
  std::vector<ImportUnit> objects, teams, cell_units;
  for (long row : kObjectRows)
    for (const MissionLine& line : mission.lines(ctx, row))
      objects.push_back(import_object(state, row, line, parts.triggers));
  for (long t = 0; t < state.team_count; t++) {
    teams.push_back(import_team(state, parts.teams, t));
    long trigger = team_trigger(parts.teams[static_cast<size_t>(t)]);
    teams.back().carries = trigger < state.trigger_count ? trigger : -1;
  }
  CellTriggers cells = read_cell_triggers(ctx, mission, parts.triggers, cell_units);
  std::map<long, long> named;
  for (const ImportUnit& unit : objects) count_named(unit, named);
  for (const ImportUnit& unit : teams) count_named(unit, named);
  for (const auto& [trigger, set] : cells.cells) named[trigger] += static_cast<long>(set.size());

  import_triggers(state, parts, plan, named);
  check_layout(ctx, mission, plan, teams);
  for (ImportUnit& unit : objects) place(plan, std::move(unit));
  const GameIniSection* base = mission.section(ctx, kBaseSection);
  plan.loose.push_back(
      import_base_list(state, mission.lines(ctx, kBaseSection), base ? base->line : 0));
  for (const auto& [trigger, set] : cells.cells) {
    ImportUnit unit = import_cell_areas(state, trigger, set, cells.first_line[trigger]);
    unit.original = cells.lines[trigger];
    place(plan, std::move(unit));
  }
  for (ImportUnit& unit : cell_units) plan.loose.push_back(std::move(unit));
  place_teams(plan, teams);
  order_units(plan);
  settle(state, plan);
  return plan;
}

}  // namespace tolk
