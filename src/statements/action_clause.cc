#include "statements/action_clause.h"

#include <array>
#include <vector>

#include "common/field_checks.h"
#include "common/game_rules.h"
#include "common/game_texts.h"
#include "common/look_ups.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "core/sections.h"
#include "library/game_table.h"
#include "library/number_text.h"
#include "library/record_store.h"
#include "statements/clause_arguments.h"
#include "statements/trigger_line.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// An action slot: the action's row, then the team type, the trigger and
// the data.
constexpr long kActionTeam = 1;
constexpr long kActionTrigger = 2;
constexpr long kActionData = 3;

// The numbers that an action of kind 13 accepts.
constexpr double kLowestSmallNumber = 1;
constexpr double kHighestSmallNumber = 127;

SlotValues data(const std::string& text) { return {{kActionData, text}}; }

SlotValues no_argument(Context&) { return {}; }
SlotValues owner(Context& ctx) { return data(owner_argument(ctx)); }
SlotValues team_type(Context& ctx) {
  return {{kActionTeam, team_type_argument(ctx, ctx.FLD[4], 4)}};
}
SlotValues place(Context& ctx) {
  check_place(ctx);
  return data(waypoint_argument(ctx));
}
SlotValues number(Context& ctx) { return data(number_argument(ctx, 1)); }
SlotValues trigger(Context& ctx) {
  return {{kActionTrigger, trigger_argument(ctx)}};
}
SlotValues minutes(Context& ctx) {
  return data(number_argument(ctx, kTenthsPerMinute));
}
SlotValues global(Context& ctx) { return data(global_argument(ctx)); }
SlotValues special_weapon(Context& ctx) {
  return data(special_weapon_argument(ctx));
}
// The place of columns 4 to 7 (not required) and a team type whose name is
// written across columns 8 to 11, reported at column 8.
SlotValues place_and_team_type(Context& ctx) {
  std::string waypoint = waypoint_argument(ctx);
  std::string name = ctx.FLD[8] + ctx.FLD[9] + ctx.FLD[10] + ctx.FLD[11];
  return {{kActionData, waypoint}, {kActionTeam, team_type_argument(ctx, name, 8)}};
}
SlotValues small_number(Context& ctx) {
  return data(bounded_number_argument(ctx, kLowestSmallNumber, kHighestSmallNumber));
}
SlotValues target_kind(Context& ctx) { return data(target_kind_argument(ctx)); }

// What the clause reads, by the kind AKND of the action.
const ArgumentReader kActionArguments[] = {
    no_argument,          // 0: nothing
    owner,                // 1: an owner, or the clause's own
    team_type,            // 2: a team type, in the team place of the slot
    place,                // 3: a place (required): its waypoint
    number,               // 4: a number
    trigger,              // 5: a trigger, in the trigger place of the slot
    minutes,              // 6: minutes, written as tenths
    global,               // 7: a global
    special_weapon,       // 8: a name of library table 8
    no_argument,          // 9
    place_and_team_type,  // 10: a place and a team type
    number,               // 11
    number,               // 12
    small_number,         // 13: a number from 1 to 127
    target_kind,          // 14: a name of library table 10
    number,               // 15
};

// The kinds whose data is a place (columns 5 to 7), and the kind whose team
// type is written across columns 8 to 11.
constexpr long kPlaceKind = 3;
constexpr long kPlaceAndTeamKind = 10;

// The fields of an action that the game reads, each told at the column its
// value came from: the team type, the trigger and the data.
std::vector<GameField> action_fields(const Context& ctx, long row) {
  long kind = ctx.AKND.holds(row) ? ctx.AKND[row] : -1;
  bool place = kind == kPlaceKind || kind == kPlaceAndTeamKind;
  return {{kActionTeam, kGameActionTeam, kind == kPlaceAndTeamKind ? 8 : 4},
          {kActionTrigger, kGameActionTrigger, 4},
          {kActionData, kGameActionData, place ? 5 : 4}};
}

// An action that shows a text (row kGameTextActions) needs its text in the
// game's TUTORIAL.INI.
void check_text(Context& ctx, long row, const SlotValues& values) {
  if (!game_row(ctx, kGameTextActions) || statement_has_error(ctx) ||
      !in_game_range(ctx, kGameTextActions, static_cast<double>(row)))
    return;
  for (const SlotValue& value : values) {
    if (value.offset != kActionData) continue;
    long n = round_whole(text_value(value.text));
    if (!game_has_text(ctx, n))
      report_at(ctx, 4, kMsgGameNoText);
    else
      check_tutorial_line(ctx, n, 4);
  }
}

// An action of row kGameWinBlock (ALLOWWIN) in the second slot of a line
// whose second action runs: the game counts the trigger as a block on its
// house's win, and lifts the block only for the first action, so the house
// never wins. An action that follows moves it on to the first slot of the
// next line; one in the first slot lifts the block.
void check_win_block(Context& ctx, long row) {
  auto blocks = [&](long action) {
    return in_game_range(ctx, kGameWinBlock, static_cast<double>(action));
  };
  if (!game_row(ctx, kGameWinBlock) || statement_has_error(ctx) || !blocks(row) ||
      ctx.ACTPOS != kSecondActionSlot ||
      ctx.OUTV[kActionLinkValue] == kActionsFirstOnly ||
      blocks(round_whole(text_value(ctx.OUTV[kFirstActionSlot]))) ||
      same_text(ctx.NEXTKW, ctx.KW[kKwAction]))
    return;
  report_at(ctx, 3, kMsgGameWinBlocked);
}

// Both action slots of the open line are taken: the line ends with the
// hand-over to the next trigger number and is filed; the next line starts
// with no flags and no events, takes over the trigger house and the second
// action, and this clause's action becomes its second. Without a next
// number (the first pass had no room for it) nothing changes and the
// caller drops the clause's action.
bool hand_over(Context& ctx) {
  if (ctx.TRIGNO >= ctx.NTRIG) return false;
  ValueList& OUTV = ctx.OUTV;
  std::string house = OUTV[kHouseValue];
  std::array<std::string, kActionSlotSize> second;
  for (long i = 0; i < kActionSlotSize; i++) second[i] = OUTV[kSecondActionSlot + i];

  put_slot_values(ctx, kSecondActionSlot,
                  {{0, numtxt_single(kActionHandOver)},
                   {kActionTeam, "-1"},
                   {kActionTrigger, numtxt_single(ctx.TRIGNO + 1)},
                   {kActionData, "-1"}});
  file_key_line(ctx, kTriggerSection);

  ctx.TRIGNO++;
  check_game_count(ctx, 2, static_cast<double>(ctx.TRIGNO), kGameTriggers);
  open_trigger_line(ctx, ctx.TRIGNO);
  OUTV[kHouseValue] = house;
  OUTV[kActionLinkValue] = kActionsBoth;
  for (long i = 0; i < kActionSlotSize; i++) OUTV[kFirstActionSlot + i] = second[i];
  ctx.ACTPOS = kFirstActionSlot;
  return true;
}

// The second action runs too, unless the events are linked: then the
// second event fires it.
void set_action_link(Context& ctx) {
  bool linked = ctx.OUTV[kEventLinkValue] == kEventsLinked;
  ctx.OUTV[kActionLinkValue] = linked ? kActionsFirstOnly : kActionsBoth;
}

// The group goes on while an action or an EVENT follows; otherwise the line
// is complete.
void file_when_complete(Context& ctx) {
  if (!ctx.trigger_open) return;
  if (same_text(ctx.NEXTKW, ctx.KW[kKwAction]) ||
      same_text(ctx.NEXTKW, ctx.KW[kKwEvent]))
    return;
  file_key_line(ctx, kTriggerSection);
  ctx.trigger_open = false;
}

}  // namespace

// Column 1 the trigger house, column 3 the action (library table 13),
// column 4 its argument, columns 5 to 7 a place, columns 8 to 11 a team
// type name.
void compile_action_clause(Context& ctx) {
  bool kept = ctx.trigger_open;
  if (kept && ctx.ACTPOS >= kSecondActionSlot) kept = hand_over(ctx);
  if (kept) {
    ctx.ACTPOS += kActionSlotSize;
    ctx.OUTV[kHouseValue] = ctx.C1IDX;
    if (ctx.ACTPOS > kFirstActionSlot) set_action_link(ctx);
    check_house_column(ctx);
  }
  long row = find_action(ctx, ctx.FLD[3], 3);
  SlotValues values = read_argument(ctx, ctx.AKND, row, kActionArguments);
  if (check_slot_values(ctx, row, values, action_fields(ctx, row)))
    check_text(ctx, row, values);
  if (kept) {
    ctx.OUTV[ctx.ACTPOS] = numtxt_single(row);
    put_slot_values(ctx, ctx.ACTPOS, values);
    check_win_block(ctx, row);
  }
  file_when_complete(ctx);
}

}  // namespace tolk
