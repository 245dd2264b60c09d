#include "statements/team_type.h"

#include <algorithm>

#include "common/cell_references.h"
#include "common/diagnostics.h"
#include "common/field_checks.h"
#include "common/game_rules.h"
#include "common/look_ups.h"
#include "core/shared_rules.h"
#include "core/clause_kinds.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "core/sections.h"
#include "library/game_table.h"
#include "library/number_text.h"
#include "library/record_store.h"
#include "statements/team_step.h"
#include "statements/trigger_line.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// Positions of the team type line in OUTV.
constexpr long kHousePosition = 1;
constexpr long kFlagsPosition = 2;
constexpr long kPriorityPosition = 3;    // column 8
constexpr long kInitialPosition = 4;     // column 10
constexpr long kMaximumPosition = 5;     // column 9
constexpr long kOriginPosition = 6;      // waypoint of the location
constexpr long kTriggerPosition = 7;     // number of the current trigger
constexpr long kMemberCountPosition = 8; // the members follow it

// The letters of column 11 and the flag bits they stand for, and the
// bounds of the header: core/shared_rules.h, which the import reads too.

// The kinds of step that take a place (columns 5 to 7) are kStepKindPlace
// (a waypoint) and kStepKindCell; the loop marker takes no slot.

// The game's jump step (team mission 6), which closes a looping list
// whatever library table 14 calls it.
inline const char kJumpStep[] = "6:";

// The column text, or "0" when the column is empty.
std::string or_zero(const std::string& text) { return text.empty() ? "0" : text; }

// The flag value of the letters of column 11.
long flag_value(const std::string& letters) {
  long value = 0;
  for (const TeamFlag& flag : kTeamFlags)
    if (letters.find(flag.letter) != std::string::npos) value |= flag.bit;
  return value;
}

// The number of the current trigger as the team type line writes it, "-1"
// when no trigger is current.
std::string trigger_number(long trigger) {
  return trigger == kNoTrigger ? "-1" : numtxt_double(static_cast<double>(trigger));
}

// Message 19 when column 3 names an earlier team type (TTNAM(0) to
// TTNAM(TTNO), never beyond the names the first pass kept).
void check_duplicate_name(Context& ctx, const TeamGroup& team) {
  const std::string& name = ctx.statement.FLD[3];
  if (name.empty()) return;
  long first = first_team_type_named(ctx.names, name);
  if (first >= 0 && first <= std::min(team.TTNO, ctx.names.NTT))
    report_at(ctx, 3, kMsgDuplicateTeamType);
}

// The position of the slot of the current step: after the member count,
// the members and the step count.
long step_slot(const TeamGroup& team) {
  return kMemberCountPosition + 1 + team.MEMBERS + team.STEPS;
}

// A team type that nothing names (no event or action of the source, as the
// first pass saw them) and that the computer does not form by itself (the
// autocreate bit of its flags, row kGameAutocreate) is never used.
void warn_when_unused(const Library& lib, Context& ctx, long flags) {
  if (!game_checks_on(ctx) || ctx.game.unread_statement) return;
  if (ctx.game.team_refs.count(ctx.statement.FLD[3]) > 0) return;
  if (game_row(ctx, kGameAutocreate) &&
      (flags & round_whole(lib.game.GAMELO[kGameAutocreate])) != 0)
    return;
  report_warning_at(ctx, 3, kMsgWarnTeamUnused);
}

// The values that the header writes from columns 8 to 10, as the game reads
// them.
void check_header_values(Context& ctx) {
  const Table<std::string>& FLD = ctx.statement.FLD;
  check_game_value(ctx, 8, or_zero(FLD[8]), kGameTeamPriority);
  check_game_value(ctx, 9, or_zero(FLD[9]), kGameTeamMaximum);
  check_game_value(ctx, 10, or_zero(FLD[10]), kGameTeamInitial);
}

// The argument of the step just compiled at `slot` (the text after its
// prefix), told at column 5 for a step of a place, else at column 4.
void check_step_argument(Context& ctx, const TeamGroup& team, long name, long kind,
                         long slot) {
  if (!team_type_kept(ctx, team) || !ctx.store.OUTV.holds(slot)) return;
  const std::string& value = ctx.store.OUTV[slot];
  if (value.compare(0, team.step_prefix.size(), team.step_prefix) != 0) return;
  bool place = kind == kStepKindPlace || kind == kStepKindCell;
  long row = name >= 0 && name < kGameRowsPerBlock ? kGameStepArgument + name : 0;
  check_game_value(ctx, place ? 5 : 4, value.substr(team.step_prefix.size()), row);
}

}  // namespace

bool team_type_kept(const Context& ctx, const TeamGroup& team) {
  return team.TTNO >= 0 && team.TTNO <= ctx.names.NTT;
}

void put_team_value(Context& ctx, const TeamGroup& team, long position,
                    const std::string& value) {
  if (team_type_kept(ctx, team) && ctx.store.OUTV.holds(position)) ctx.store.OUTV[position] = value;
}

// Columns: 1 owner, 3 name, 5-7 origin, 8 recruit priority (0 to 31),
// 9 maximum (-1 to 15), 10 initial number (0 to 31), 11 flags R S A D E.
void compile_team_type_header(const Library& lib, Context& ctx, TeamGroup& team, long trigger) {
  Table<std::string>& FLD = ctx.statement.FLD;
  check_duplicate_name(ctx, team);
  team.TTNO++;
  team.MEMBERS = 0;
  team.STEPS = 0;
  team.LOOPTO = -1;
  if (team_type_kept(ctx, team)) {
    ctx.store.OUTV[0] = symbol_key(kTeamTypeLetter, team.TTNO);
    check_game_count(ctx, 3, static_cast<double>(team.TTNO), kGameTeamTypes);
    check_house_column(ctx);
  }

  resolve_location(ctx);
  waypoint_for_cell(ctx);
  put_team_value(ctx, team, kOriginPosition, ctx.statement.WPNO);
  put_team_value(ctx, team, kHousePosition, ctx.statement.C1IDX);

  check_chars(ctx, 11, kTeamFlagLetters);
  put_team_value(ctx, team, kFlagsPosition, whole_text(flag_value(FLD[11])));
  if (team_type_kept(ctx, team)) warn_when_unused(lib, ctx, flag_value(FLD[11]));

  put_team_value(ctx, team, kInitialPosition, "0");
  if (!FLD[10].empty()) {
    check_number(ctx, 10, kLowestInitial, kHighestInitial);
    put_team_value(ctx, team, kInitialPosition, FLD[10]);
  }
  check_number(ctx, 8, kLowestPriority, kHighestPriority);
  put_team_value(ctx, team, kPriorityPosition, or_zero(FLD[8]));
  check_number(ctx, 9, kLowestMaximum, kHighestMaximum);
  put_team_value(ctx, team, kMaximumPosition, or_zero(FLD[9]));
  put_team_value(ctx, team, kTriggerPosition, trigger_number(trigger));
  if (team_type_kept(ctx, team)) check_header_values(ctx);

  // The game reads a member count and a step count on every team type
  // line: without members the count is 0, never an empty field.
  put_team_value(ctx, team, kMemberCountPosition, "0");
}

// Columns: 3 object type, 4 count.
void compile_team_member(const Library& lib, Context& ctx, TeamGroup& team) {
  Table<std::string>& FLD = ctx.statement.FLD;
  team.MEMBERS++;
  long type = find_object_type(lib, ctx.statement, FLD[3], 3,
                               kInfantryBit | kUnitBit | kAircraftBit | kShipBit, ctx.diag);
  if (FLD[4].empty()) FLD[4] = "1";
  check_number(ctx, 4, kLowestCount, kHighestCount);
  check_game_count(ctx, 3, static_cast<double>(team.MEMBERS), kGameMembers);
  check_game_value(ctx, 4, FLD[4], 0);
  put_team_value(ctx, team, kMemberCountPosition + team.MEMBERS,
                 lib.TYNAM[type] + ":" + FLD[4]);
  if (!same_text(ctx.statement.NEXTKW, lib.KW[kKwMember]))
    put_team_value(ctx, team, kMemberCountPosition, whole_text(team.MEMBERS));
}

// Columns: 3 step name, 4 argument, 5-7 location (by kind).
void compile_team_step(const Library& lib, Context& ctx, TeamGroup& team) {
  team.STEPS++;
  long name = find_team_mission(lib, ctx.statement, ctx.statement.FLD[3], 3, ctx.diag);
  team.step_prefix = whole_text(name) + ":";
  // A name that is absent keeps the row of an earlier look-up, which may lie
  // outside table 14: it then has no kind and puts nothing.
  long kind = lib.TMKND.holds(name) ? lib.TMKND[name] : -1;
  compile_step_kind(ctx, team, kind, step_slot(team));
  if (kind != kStepKindLoopMarker) {
    check_game_count(ctx, 3, static_cast<double>(team.STEPS), kGameSteps);
    check_step_argument(ctx, team, name, kind, step_slot(team));
  }
  if (same_text(ctx.statement.NEXTKW, lib.KW[kKwStep])) return;

  // The last step of the run: the jump back to the loop, the step count,
  // and the line is filed.
  if (team.LOOPTO >= 0) {
    // The jump is told only when the steps before it fitted.
    bool fitted = !game_row(ctx, kGameSteps) ||
                  in_game_range(ctx, kGameSteps, static_cast<double>(team.STEPS));
    team.STEPS++;
    put_team_value(ctx, team, step_slot(team), kJumpStep + whole_text(team.LOOPTO));
    if (fitted) check_game_count(ctx, 3, static_cast<double>(team.STEPS), kGameSteps);
  }
  put_team_value(ctx, team, kMemberCountPosition + 1 + team.MEMBERS, whole_text(team.STEPS));
  if (!team_type_kept(ctx, team)) return;
  check_line_length(ctx, 3, key_line_length(ctx));
  file_key_line(ctx, kTeamTypeSection);
}

}  // namespace tolk
