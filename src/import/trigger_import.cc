/*
 * Turns the numeric trigger lines of a mission into trigger, event and action statements.
 * join_chains comes first and groups the line numbers, so that a line which only carries on the
 * actions of the one before it lands in the same chain. import_trigger then takes one chain,
 * checks its lines and writes the header, the events and the actions through Builder, gathering
 * problems and notes in the unit. When a unit has problems, make_inert can swap its statements for
 * ones of row 0; it needs the line and the line count that import_trigger stored.
 */
#include "import/trigger_import.h"

#include <set>

#include "library/game_numbers.h"
#include "common/look_ups.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "import/clause_kinds.h"
#include "import/library_words.h"
#include "library/game_table.h"
#include "import/mission_reader.h"
#include "statements/trigger_line.h"

namespace tolk {

namespace {

// The values of a trigger line by their position (1 to 18); 0 is unused.
using TriggerValues = std::vector<long>;

// The flag letters of the header (columns 4 to 11): R semi-persistent, F
// persistent; no letter once.
const char* const kFlagLetters[] = {"", "R", "F"};
// The last index of kFlagLetters. import_trigger tests the flags against it before indexing, so
// the two must change together.
constexpr long kLastFlagCode = 2;

// Event link codes as numbers.
constexpr long kFirstOnly = 0, kBoth = 1, kEither = 2, kLinked = 3;

// The offsets of the values within an event slot and an action slot.
constexpr long kTeamOffset = 1;
// An event slot holds row, team, data and an action slot holds row, team, trigger, data. Offset 2
// is therefore the data of an event but the trigger of an action.
constexpr long kEventDataOffset = 2;
constexpr long kTriggerOffset = 2;
constexpr long kActionDataOffset = 3;

// Shifts the values by one, so that line.values[0] lands in v[1]. The result has kLastTriggerValue
// + 1 places whatever the length of the line: surplus values are dropped and missing ones stay 0.
// Such a 0 looks like a written one, so callers that must tell them apart ask complete() first.
TriggerValues values_of(const MissionLine& line) {
  TriggerValues v(kLastTriggerValue + 1, 0);
  for (long p = 1; p <= kLastTriggerValue && p <= static_cast<long>(line.values.size()); p++)
    v[static_cast<size_t>(p)] = game_atoi(line.values[static_cast<size_t>(p - 1)]);
  return v;
}

// A line with too many values counts as complete as well; import_trigger gives it a note.
bool complete(const MissionLine& line) {
  return static_cast<long>(line.values.size()) >= kLastTriggerValue;
}

// Whether the second action of a line runs: it does with linked events
// (the second event fires it) or a non-zero action link.
bool second_action_runs(const TriggerValues& v) {
  return v[kEventLinkValue] == kLinked || v[kActionLinkValue] != 0;
}

// An empty slot is row 0 with -1 in its other places. Row 0 with another value there does not
// count as empty, so import_trigger mentions it instead of dropping it unseen.
bool default_event(const TriggerValues& v, long slot) {
  return v[slot] == 0 && v[slot + 1] == -1 && v[slot + 2] == -1;
}

bool default_action(const TriggerValues& v, long slot) {
  return v[slot] == 0 && v[slot + 1] == -1 && v[slot + 2] == -1 && v[slot + 3] == -1;
}

// The line that `v`'s second action hands over to, or -1.
long hand_over_target(const TriggerValues& v) {
  // Team and data must both be -1, because joining two lines drops this action altogether and a
  // value there would be lost. The target is returned as written, without a range check;
  // join_chains only compares it with the number of the next line.
  long slot = kSecondActionSlot;
  if (v[slot] != kActionHandOver || v[slot + kTeamOffset] != -1 ||
      v[slot + kActionDataOffset] != -1 || !second_action_runs(v))
    return -1;
  return v[slot + kTriggerOffset];
}

// Whether a line is such as the compiler writes for the further actions of
// a chain: no flags, no events, both actions run, nothing beyond 18 values.
bool continuation_shape(const MissionLine& line, const TriggerValues& v) {
  // Only the house and the actions of a continuing line are written out. Flags, events or extra
  // values would vanish in a chain, so a line that has them must stay a trigger of its own.
  return line.values.size() == static_cast<size_t>(kLastTriggerValue) &&
         v[kFlagValue] == 0 && v[kEventLinkValue] == kFirstOnly &&
         v[kActionLinkValue] != 0 && default_event(v, kFirstEventSlot) &&
         default_event(v, kSecondEventSlot);
}

// How often the actions of every line name each trigger line.
std::map<long, long> action_references(const Context& ctx,
                                       const std::vector<MissionLine>& triggers) {
  // Both slots count, even a second action that does not run, so a line naming trigger 5 twice
  // adds 2 to count[5]. The keys are taken as written and may be -1 or lie beyond the last line.
  std::map<long, long> count;
  for (const MissionLine& line : triggers) {
    if (!complete(line)) continue;
    TriggerValues v = values_of(line);
    for (long slot : {kFirstActionSlot, kSecondActionSlot}) {
      long row = v[slot];
      // The row comes straight from the mission, so it is tested before it serves as an index.
      if (ctx.lib->AKND.holds(row) && ctx.lib->AKND[row] == kActionKindTrigger)
        count[v[slot + kTriggerOffset]]++;
    }
  }
  return count;
}

// Builds the clauses of one unit and records values that do not fit as problems of `line`. It
// keeps references, so the state and the unit must outlive it. The caller has to move `line` on
// with each line of a chain, or the problems would name the wrong one.
struct Builder {
  ImportState& state;
  ImportUnit& unit;
  long line;  // the mission line being read

  Context& ctx() { return state.ctx; }

  // Whether action `row` shows a text of TUTORIAL.INI: the actions of row
  // kGameTextActions of table 17, or the game's text action without it.
  bool shows_text(long row) {
    if (!game_row(ctx(), kGameTextActions)) return row == kGameTextAction;
    return in_game_range(ctx(), kGameTextActions, static_cast<double>(row));
  }

  void outside(long value) {
    add_problem(unit, line, WarningKind::kOutsideKind, std::to_string(value));
  }
  // Each of `values` must be -1: the kind takes no value there.
  void unused(std::initializer_list<long> values) {
    for (long value : values)
      if (value != -1) outside(value);
  }

  // Fills only owner, keyword and name. event and action add the argument; make_inert uses the
  // bare clause.
  Statement clause(long keyword, const std::string& owner, const std::string& name) {
    Statement s;
    s.columns[1] = owner;
    s.columns[2] = ctx().lib->KW[keyword];
    s.columns[3] = name;
    return s;
  }

  // The kind of the row decides whether team or data is the argument, and the other must be -1
  // because the clause has no place for it. A row of kind kEventKindTeamType with team 4 and data
  // -1 takes its argument from team 4; with data 7 it would also record a problem with "7".
  Statement event(long keyword, const std::string& owner, const TriggerValues& v, long slot) {
    long row = v[slot], team = v[slot + kTeamOffset], data = v[slot + kEventDataOffset];
    Statement s = clause(keyword, owner, event_word(ctx(), row));
    // Without a word there is no clause to write. Returning here also keeps the unknown row from
    // being looked up in EKND.
    if (s.columns[3].empty()) {
      add_problem(unit, line, WarningKind::kUnknownEvent, std::to_string(row));
      return s;
    }
    std::string& argument = s.columns[4];
    long kind = ctx().lib->EKND[row];
    switch (kind) {
      case kEventKindOwner: unused({team}); argument = house_value(state, unit, line, data); break;
      case kEventKindNumber: case kEventKindNumber4: case kEventKindNumber12:
        unused({team}); argument = count_value(unit, line, data); break;
      case kEventKindMinutes: unused({team}); argument = minutes_value(unit, line, data); break;
      case kEventKindTeamType:
        unused({data}); argument = team_value(state, unit, line, team); break;
      case kEventKindGlobal:
        unused({team});
        argument = global_value(state, unit, line, data,
                                row == kEventGlobalSet || row == kEventGlobalClear);
        break;
      default:
        // Kinds whose data is a type number stand in a table with the categories to search. A kind
        // that is neither there nor among the cases above takes no argument, so both values must
        // be -1.
        for (const TypeKind& type_kind : kEventTypeKinds) {
          if (type_kind.kind != kind) continue;
          unused({team});
          argument = type_word_of_number(ctx(), data, type_kind.categories);
          if (argument.empty())
            add_problem(unit, line, WarningKind::kUnknownType, std::to_string(data));
          // Leaves before the last check, which would report the data just used as a value out of
          // place.
          return s;
        }
        unused({team, data});
    }
    return s;
  }

  // Works as event does, but with three values. The argument goes to column 4, a place to column
  // 5, and where an action takes both a place and a team, the team goes to the span. For kind
  // kActionKindTrigger the values -1, 12, -1 give trigger 12 as the argument, and any team or data
  // other than -1 is a problem.
  Statement action(const std::string& owner, const TriggerValues& v, long slot) {
    long row = v[slot], team = v[slot + kTeamOffset], trigger = v[slot + kTriggerOffset],
         data = v[slot + kActionDataOffset];
    Statement s = clause(kKwAction, owner, action_word(ctx(), row));
    if (s.columns[3].empty()) {
      add_problem(unit, line, WarningKind::kUnknownAction, std::to_string(row));
      return s;
    }
    std::string& argument = s.columns[4];
    switch (ctx().lib->AKND[row]) {
      case kActionKindOwner:
        unused({team, trigger}); argument = house_value(state, unit, line, data); break;
      case kActionKindTeamType:
        unused({trigger, data}); argument = team_value(state, unit, line, team); break;
      case kActionKindPlace:
        unused({team, trigger}); s.columns[5] = place_value(state, unit, line, data); break;
      case kActionKindNumber: case kActionKindNumber11: case kActionKindNumber12:
      case kActionKindNumber15:
        unused({team, trigger});
        argument = count_value(unit, line, data);
        // The number kinds share this branch, so the row decides whether the number also names a
        // text worth a remark.
        if (!argument.empty() && shows_text(row)) s.remark = text_remark(state, data);
        break;
      case kActionKindTrigger:
        unused({team, data}); argument = trigger_value(state, unit, line, trigger); break;
      case kActionKindMinutes:
        unused({team, trigger}); argument = minutes_value(unit, line, data); break;
      case kActionKindGlobal:
        unused({team, trigger});
        argument = global_value(state, unit, line, data,
                                row == kActionSetGlobal || row == kActionClearGlobal);
        break;
      case kActionKindWeapon:
        unused({team, trigger});
        argument = weapon_word(ctx(), data);
        if (argument.empty()) outside(data);
        break;
      case kActionKindPlaceAndTeam:
        unused({trigger});
        s.columns[5] = place_value(state, unit, line, data);
        s.span = team_value(state, unit, line, team);
        break;
      case kActionKindSmallNumber:
        unused({team, trigger});
        argument = bounded_value(unit, line, data, kLowestSmallNumber, kHighestSmallNumber);
        break;
      case kActionKindTarget:
        unused({team, trigger});
        argument = target_word(ctx(), data);
        if (argument.empty()) outside(data);
        break;
      default: unused({team, trigger, data});
    }
    return s;
  }
};

}  // namespace

std::vector<std::vector<long>> join_chains(const Context& ctx,
                                           const std::vector<MissionLine>& triggers,
                                           const std::map<long, long>& named) {
  long count = static_cast<long>(triggers.size());
  std::map<long, long> references = action_references(ctx, triggers);
  // Added before the test below, so that a line which a team type or cell trigger also names
  // reaches 2 and starts its own chain.
  for (const auto& [index, times] : named) references[index] += times;
  // A line continues the one before it when that one hands over to it, as
  // the compiler's chain step does, and nothing else names it.
  auto continues = [&](long j) {
    const MissionLine& before = triggers[static_cast<size_t>(j - 1)];
    const MissionLine& line = triggers[static_cast<size_t>(j)];
    // The one reference allowed is the hand-over itself. Line j needs no call of complete(), since
    // continuation_shape asks for the exact number of values.
    return complete(before) && hand_over_target(values_of(before)) == j &&
           references[j] == 1 && continuation_shape(line, values_of(line));
  };
  std::vector<std::vector<long>> chains;
  for (long i = 0; i < count; i++) {
    // The test for 0 has to come first, because continues reads line i - 1.
    if (i == 0 || !continues(i)) chains.emplace_back();
    chains.back().push_back(i);
  }
  return chains;
}

// The chain must not be empty, and its numbers must be valid in `triggers`, the head's also in
// state.names.triggers. The result can hold problems beside statements, so callers have to look at
// unit.problems.
ImportUnit import_trigger(ImportState& state, const std::vector<MissionLine>& triggers,
                          const std::vector<long>& chain) {
  ImportUnit unit;
  const MissionLine& head = triggers[static_cast<size_t>(chain.front())];
  // Stored before any check, so that a unit returned early still has its place, its line count and
  // its raw text.
  unit.line = head.line;
  unit.lines = static_cast<long>(chain.size());
  for (long index : chain) unit.original.push_back(triggers[static_cast<size_t>(index)].raw);
  Builder b{state, unit, head.line};
  for (long index : chain) {
    const MissionLine& line = triggers[static_cast<size_t>(index)];
    if (!complete(line))
      add_problem(unit, line.line, WarningKind::kBadLine, std::to_string(line.values.size()));
    else if (line.values.size() > static_cast<size_t>(kLastTriggerValue))
      add_note(unit, line.line, WarningKind::kIgnoredPart,
               "the values after the 18th");
  }
  // The missing values of a short line would read as 0 and come out as real rows, so nothing is
  // written.
  if (!unit.problems.empty()) return unit;

  TriggerValues v = values_of(head);
  std::vector<std::string> houses;  // the house word of each line of the chain
  for (long index : chain) {
    b.line = triggers[static_cast<size_t>(index)].line;
    houses.push_back(house_value(state, unit, b.line,
                                 values_of(triggers[static_cast<size_t>(index)])[kHouseValue]));
  }
  // The loop above left b.line at the last line of the chain, while the header and the events
  // belong to the head.
  b.line = head.line;

  Statement header = b.clause(kKwTrigger, houses[0], state.names.triggers[static_cast<size_t>(chain.front())]);
  long flags = v[kFlagValue];
  // Flags 2 give "F"; flags 3 are a problem, and the header is then added with that column empty.
  if (flags < 0 || flags > kLastFlagCode)
    add_problem(unit, head.line, WarningKind::kFlags, std::to_string(flags));
  else
    header.columns[4] = kFlagLetters[flags];
  add_statement(state, unit, head.line, header);

  long link = v[kEventLinkValue];
  add_statement(state, unit, head.line, b.event(kKwEvent, houses[0], v, kFirstEventSlot));
  if (link == kFirstOnly) {
    if (!default_event(v, kSecondEventSlot))
      add_note(unit, head.line, WarningKind::kIgnoredPart, "the second event");
  } else if (link == kBoth || link == kEither || link == kLinked) {
    // The keyword carries the link: code 1 writes kKwAnd, code 2 kKwOr, and code 3 a second clause
    // with kKwEvent.
    long keyword = link == kBoth ? kKwAnd : link == kEither ? kKwOr : kKwEvent;
    add_statement(state, unit, head.line, b.event(keyword, houses[0], v, kSecondEventSlot));
  } else {
    add_problem(unit, head.line, WarningKind::kOutsideKind, std::to_string(link));
  }

  // The actions in order: the first of each line, then the second of the
  // last line when it runs. Action c (from 0) is written with the house of
  // line c - 1: the compiler gives a line the house of the clause that
  // fills or hands over its second place.
  long actions = 0;
  for (size_t k = 0; k < chain.size(); k++) {
    b.line = triggers[chain[k]].line;
    TriggerValues lv = values_of(triggers[chain[k]]);
    size_t owner = actions == 0 ? 0 : static_cast<size_t>(actions - 1);
    add_statement(state, unit, b.line, b.action(houses[owner], lv, kFirstActionSlot));
    actions++;
    // The second action of an earlier line is the hand-over that joined the chain; the order of
    // the clauses already says it.
    if (k + 1 < chain.size()) continue;
    // Linked events make the second action count as running whatever the action link is, so an
    // empty one is left out there. With other event links a non-zero action link was needed, and
    // even an empty action is written.
    if (second_action_runs(lv) && !(lv[kEventLinkValue] == kLinked &&
                                     default_action(lv, kSecondActionSlot))) {
      add_statement(state, unit, b.line, b.action(houses[k], lv, kSecondActionSlot));
    } else if (!default_action(lv, kSecondActionSlot)) {
      add_note(unit, b.line, WarningKind::kIgnoredPart, "the second action");
    }
  }
  return unit;
}

}  // namespace tolk

namespace tolk {

bool make_inert(ImportState& state, ImportUnit& unit, const std::vector<MissionLine>& triggers,
                long head) {
  Context& ctx = state.ctx;
  // Every word is looked up before the unit is touched, so that a false result leaves it
  // unchanged.
  std::string event = event_word(ctx, 0), action = action_word(ctx, 0);
  const MissionLine& line = triggers[static_cast<size_t>(head)];
  // The line may be the short one that caused the problem, so its second value is read only if it
  // exists. When that gives no word, the first owner row that has one is taken.
  std::string house = owner_word(ctx, line.values.size() > 1 ? game_atoi(line.values[1]) : -1);
  for (long row = 0; house.empty() && row <= kLastOwnerRow; row++) house = owner_word(ctx, row);
  if (event.empty() || action.empty() || house.empty()) return false;
  std::string name = state.names.triggers[static_cast<size_t>(head)];
  // Copied before the lists are cleared: problems first, then the earlier notes, then the warning
  // that the trigger was kept.
  std::vector<Warning> warnings = unit.problems;
  warnings.insert(warnings.end(), unit.notes.begin(), unit.notes.end());
  warnings.push_back(
      Warning{unit.line, warning_text(WarningKind::kKeptInert, "the trigger " + name)});
  unit.problems.clear();
  unit.notes = warnings;
  unit.statements.clear();
  unit.triggers.clear();
  unit.teams.clear();
  unit.globals.clear();
  unit.inert = true;
  unit.kept = true;
  Builder b{state, unit, unit.line};
  unit.statements.push_back(b.clause(kKwTrigger, house, name));
  unit.statements.push_back(b.clause(kKwEvent, house, event));
  // A chain of three lines holds four actions, as the first two lines each give their second place
  // to a hand-over. Three actions would fit into two lines and move the number of every later
  // trigger.
  long actions = unit.lines <= 1 ? 1 : unit.lines + 1;
  for (long k = 0; k < actions; k++) unit.statements.push_back(b.clause(kKwAction, house, action));
  return true;
}

}  // namespace tolk
