/*
 * Turns one team type line of the mission into an import unit: a header statement, then the
 * members, then the steps, with a loop marker among the steps when the last one jumps back.
 * import_team first checks the line's two counts against its length, because all later indexing
 * relies on them, and returns a unit without statements when they disagree. From there on a bad
 * value is recorded as a problem and the work continues, so one pass can gather several.
 * StepReader adds its problems to that same unit. team_trigger reads a line's trigger number
 * without building a unit.
 */
#include "import/team_import.h"

#include "library/game_numbers.h"
#include "common/look_ups.h"
#include "core/shared_rules.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "import/clause_kinds.h"
#include "import/library_words.h"
#include "import/mission_reader.h"

namespace tolk {

namespace {

// The header's values, from 0.
enum HeaderValue : size_t {
  kHouse = 0,
  kFlags = 1,
  kPriority = 2,
  kInitial = 3,
  kMaximum = 4,
  kOrigin = 5,
  kTrigger = 6,
  kMemberCount = 7,
  // Both the number of header values and the index of the first member's type; the members follow
  // as pairs of type and count.
  kHeaderValues = 8,
};

// The team type flags and the bounds of the header: core/shared_rules.h.

// The game's jump step, which the compiler writes to close a loop whatever
// the library calls it.
constexpr long kJumpMission = 6;

// A team type line holds 60 values after its key.
constexpr long kMostValues = 60;

const long kMemberCategories = kInfantryBit | kUnitBit | kAircraftBit | kShipBit;

// Holds references to the caller's state and unit, so it must not outlive them.
struct StepReader {
  ImportState& state;
  ImportUnit& unit;
  long line;

  Context& ctx() { return state.ctx; }

  // The statement of step `mission` with argument `argument`.
  Statement step(long mission, long argument) {
    Statement s;
    s.columns[2] = ctx().lib->KW[kKwStep];
    s.columns[3] = mission_word(ctx(), mission);
    // Returning here keeps a mission that has no word from being used as an index into TMKND
    // below.
    if (s.columns[3].empty()) {
      add_problem(unit, line, WarningKind::kUnknownMission, std::to_string(mission));
      return s;
    }
    std::string& column4 = s.columns[4];
    // An empty text means that no word was found for the argument, which is recorded as a problem
    // while the column stays blank.
    auto word = [&](const std::string& text) {
      if (text.empty()) add_problem(unit, line, WarningKind::kOutsideKind, std::to_string(argument));
      return text;
    };
    switch (ctx().lib->TMKND[mission]) {
      case kStepKindNothing:
        // No column is filled for this kind, so an argument other than 0 would be lost without the
        // problem.
        if (argument != 0) word("");
        break;
      case kStepKindOwner: column4 = house_value(state, unit, line, argument); break;
      case kStepKindPlace: s.columns[5] = place_value(state, unit, line, argument); break;
      case kStepKindFormation: column4 = word(formation_word(ctx(), argument)); break;
      case kStepKindCell: s.columns[5] = cell_value(unit, line, argument); break;
      case kStepKindMinutes: column4 = minutes_value(unit, line, argument); break;
      case kStepKindOrder: column4 = word(order_word(ctx(), argument)); break;
      case kStepKindGlobal:
        column4 = global_value(state, unit, line, argument, mission == kTeamMissionSetGlobal);
        break;
      case kStepKindTarget: column4 = word(target_word(ctx(), argument)); break;
      // import_team takes a closing jump off the list beforehand, so a step of this kind that
      // arrives here cannot be written as a loop.
      case kStepKindLoopMarker:
        add_problem(unit, line, WarningKind::kJump, std::to_string(mission) + ":" +
                                                        std::to_string(argument));
        break;
      default: word("");
    }
    return s;
  }
};

// Bits without an entry in kTeamFlags add no letter, so the caller tests for them separately.
std::string flag_letters(long flags) {
  std::string letters;
  for (const TeamFlag& flag : kTeamFlags)
    if ((flags & flag.bit) != 0) letters += flag.letter;
  return letters;
}

}  // namespace

// A line too short to hold a trigger gives -1, the same as a line whose value says it has none.
long team_trigger(const MissionLine& team) {
  if (team.values.size() <= kTrigger) return -1;
  return game_atoi(team.values[kTrigger]);
}

// `index` picks both the line and its name in state.names.teams, so `teams` must be in the order
// that the names were made in.
ImportUnit import_team(ImportState& state, const std::vector<MissionLine>& teams, long index) {
  const MissionLine& team = teams[static_cast<size_t>(index)];
  Context& ctx = state.ctx;
  ImportUnit unit;
  unit.line = team.line;
  unit.original.push_back(team.raw);
  const std::vector<std::string>& f = team.values;
  auto number = [&](size_t at) { return game_atoi(f[at]); };

  // The counts must match the values: the game reads exactly what they say.
  size_t members = f.size() > kMemberCount ? static_cast<size_t>(number(kMemberCount)) : 0;
  // With 2 members this is 8 + 4 = 12, the index of the step count; with 3 steps the line must
  // then hold exactly 12 + 1 + 6 = 19 values.
  size_t steps_at = kHeaderValues + 2 * members;
  // A member count of -1 wraps steps_at round to 6, which a short line could pass, hence the test
  // of the sign. The length is tested first so that the count is not read past the end.
  bool complete = f.size() > steps_at && number(kMemberCount) >= 0;
  size_t steps = complete ? static_cast<size_t>(std::max(0L, number(steps_at))) : 0;
  if (!complete || number(steps_at) < 0 || f.size() != steps_at + 1 + 2 * steps) {
    add_problem(unit, team.line, WarningKind::kBadLine, std::to_string(f.size()));
    return unit;
  }
  if (members == 0) add_problem(unit, team.line, WarningKind::kNoMembers, "members");
  if (steps == 0) add_problem(unit, team.line, WarningKind::kNoMembers, "steps");
  if (static_cast<long>(f.size()) > kMostValues)
    add_problem(unit, team.line, WarningKind::kTooManyValues, std::to_string(f.size()));

  Statement header;
  header.columns[1] = house_value(state, unit, team.line, number(kHouse));
  header.columns[2] = ctx.lib->KW[kKwTeam];
  header.columns[3] = state.names.teams[static_cast<size_t>(index)];
  long origin = number(kOrigin);
  if (origin != -1) header.columns[5] = place_value(state, unit, team.line, origin);
  header.columns[8] = bounded_value(unit, team.line, number(kPriority), kLowestPriority, kHighestPriority);
  // The line gives the initial number before the maximum, but the columns take them the other way
  // round.
  header.columns[9] =
      bounded_value(unit, team.line, number(kMaximum), kLowestMaximum, kHighestMaximum);
  header.columns[10] = bounded_value(unit, team.line, number(kInitial), kLowestInitial, kHighestInitial);
  long flags = number(kFlags);
  header.columns[11] = flag_letters(flags);
  if (flags < 0 || (flags & ~kAllTeamFlags) != 0)
    add_problem(unit, team.line, WarningKind::kFlags, std::to_string(flags));
  long trigger = number(kTrigger);
  // No column is set from the trigger, so the returned value is dropped.
  if (trigger != -1) trigger_value(state, unit, team.line, trigger);
  add_statement(state, unit, team.line, header);

  for (size_t m = 0; m < members; m++) {
    Statement member;
    member.columns[2] = ctx.lib->KW[kKwMember];
    const std::string& type = f[kHeaderValues + 2 * m];
    member.columns[3] = type_word_of_text(ctx, type, kMemberCategories);
    if (member.columns[3].empty())
      add_problem(unit, team.line, WarningKind::kUnknownType, type);
    member.columns[4] =
        bounded_value(unit, team.line, game_atoi(f[kHeaderValues + 2 * m + 1]), kLowestCount, kHighestCount);
    add_statement(state, unit, team.line, member);
  }

  // A last step that jumps back: the loop marker stands before the step it
  // jumps to (after the last one when it jumps to the jump itself).
  size_t first_step = steps_at + 1;
  long loop_to = -1;
  if (steps > 0 && game_atoi(f[first_step + 2 * (steps - 1)]) == kJumpMission) {
    loop_to = game_atoi(f[first_step + 2 * (steps - 1) + 1]);
    // The jump is not written as a step. With 4 steps, the last being 6,1, 3 steps remain and the
    // marker goes before step 1; a target of 3 is the jump itself, and 4 is out of range.
    steps--;
    if (loop_to < 0 || loop_to > static_cast<long>(steps)) {
      add_problem(unit, team.line, WarningKind::kOutsideKind, std::to_string(loop_to));
      loop_to = -1;
    } else if (mission_row_of_kind(ctx, kStepKindLoopMarker) < 0) {
      add_problem(unit, team.line, WarningKind::kUnknownMission, std::to_string(kJumpMission));
    }
  }
  StepReader reader{state, unit, team.line};
  Statement marker;
  marker.columns[2] = ctx.lib->KW[kKwStep];
  long marker_row = mission_row_of_kind(ctx, kStepKindLoopMarker);
  if (marker_row >= 0) marker.columns[3] = mission_word(ctx, marker_row);
  // Runs one past the last step so that a marker due after it is still written; the break then
  // stops before a step is read there. A loop_to of -1 matches no step.
  for (size_t s = 0; s <= steps; s++) {
    if (loop_to == static_cast<long>(s)) add_statement(state, unit, team.line, marker);
    if (s == steps) break;
    Statement step = reader.step(game_atoi(f[first_step + 2 * s]),
                                 game_atoi(f[first_step + 2 * s + 1]));
    add_statement(state, unit, team.line, step);
  }
  return unit;
}

}  // namespace tolk
