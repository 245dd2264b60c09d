#include "statements/action_clause.h"

#include <iterator>
#include <array>
#include <vector>

#include "common/diagnostics.h"
#include "common/field_checks.h"
#include "common/game_rules.h"
#include "common/game_texts.h"
#include "common/look_ups.h"
#include "core/clause_kinds.h"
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
  return {{kActionTeam, team_type_argument(ctx, ctx.statement.FLD[4], 4)}};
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
  std::string name = ctx.statement.FLD[8] + ctx.statement.FLD[9] + ctx.statement.FLD[10] + ctx.statement.FLD[11];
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
static_assert(std::size(kActionArguments) == kActionKindNumber15 + 1,
              "a reader for every action kind");

// The kinds whose data is a place (columns 5 to 7): kActionKindPlace and
// kActionKindPlaceAndTeam, whose team type is written across columns 8 to 11.

// The fields of an action that the game reads, each told at the column its
// value came from: the team type, the trigger and the data.
std::vector<GameField> action_fields(const Library& lib, long row) {
  long kind = lib.AKND.holds(row) ? lib.AKND[row] : -1;
  bool place = kind == kActionKindPlace || kind == kActionKindPlaceAndTeam;
  return {{kActionTeam, kGameActionTeam, kind == kActionKindPlaceAndTeam ? 8 : 4},
          {kActionTrigger, kGameActionTrigger, 4},
          {kActionData, kGameActionData, place ? 5 : 4}};
}

// An action that shows a text (row kGameTextActions) needs its text in the
// game's TUTORIAL.INI.
void check_text(const Library& lib, Context& ctx, long row, const SlotValues& values) {
  if (!game_row(ctx, kGameTextActions) || statement_has_error(ctx) ||
      !in_game_range(ctx, kGameTextActions, static_cast<double>(row)))
    return;
  GameCheckState& game = ctx.game;
  for (const SlotValue& value : values) {
    if (value.offset != kActionData) continue;
    // A TUTORIAL.INI that cannot be read is told once, with the reason,
    // rather than each text as missing.
    if (!game.tutorial_unreadable.empty()) {
      if (game.tutorial_unreadable_reported) continue;
      game.tutorial_unreadable_reported = true;
      if (!reports(lib, ctx.diag, kMsgGameNoText)) continue;
      // The cause is the file, not the text's number: nothing is quoted.
      Diagnostic diagnostic = diagnostic_at(lib, ctx.statement, 4, kMsgGameNoText);
      diagnostic.text += ": " + ctx.run.tutorial_file + " cannot be read: " + game.tutorial_unreadable;
      diagnostic.quoted.clear();
      report(lib, ctx.diag, std::move(diagnostic));
      continue;
    }
    long n = round_whole(text_value(value.text));
    if (game_has_text(ctx, n)) {
      check_tutorial_line(ctx, n, 4);
      continue;
    }
    // Without TUTORIAL.INI beside the source the source's own texts are all
    // missing for one cause: told once, at the first of them.
    bool own_text = ctx.reader.TXT.holds(n) && !ctx.reader.TXT[n].empty();
    if (own_text && game.tutorial_missing) {
      if (game.tutorial_missing_told || !reports(lib, ctx.diag, kMsgGameNoText)) continue;
      game.tutorial_missing_told = true;
      Diagnostic diagnostic = diagnostic_at(lib, ctx.statement, 4, kMsgGameNoText);
      std::string folder = ctx.run.FOLDER.empty() ? std::string("the current folder")
                                                  : ctx.run.FOLDER;
      diagnostic.notes.push_back("no TUTORIAL.INI in " + folder +
                                 ": the mission's texts are not merged");
      report(lib, ctx.diag, std::move(diagnostic));
      continue;
    }
    report_at(ctx, 4, kMsgGameNoText);
  }
}

// An action of row kGameWinBlock (ALLOWWIN) in the second slot of a line
// whose second action runs: the game counts the trigger as a block on its
// house's win, and lifts the block only for the first action, so the house
// never wins. An action that follows moves it on to the first slot of the
// next line; one in the first slot lifts the block.
void check_win_block(const Library& lib, Context& ctx, const TriggerGroup& trigger, long row) {
  auto blocks = [&](long action) {
    return in_game_range(ctx, kGameWinBlock, static_cast<double>(action));
  };
  const ValueList& OUTV = ctx.store.OUTV;
  if (!game_row(ctx, kGameWinBlock) || statement_has_error(ctx) || !blocks(row) ||
      trigger.action_slot != kSecondActionSlot ||
      OUTV[kActionLinkValue] == kActionsFirstOnly ||
      blocks(round_whole(text_value(OUTV[kFirstActionSlot]))) ||
      same_text(ctx.statement.NEXTKW, lib.KW[kKwAction]))
    return;
  report_at(ctx, 3, kMsgGameWinBlocked);
}

// Both action slots of the open line are taken: the line ends with the
// hand-over to the next trigger number and is filed; the next line starts
// with no flags and no events, takes over the trigger house and the second
// action, and this clause's action becomes its second. Without a next
// number (the first pass had no room for it) nothing changes and the
// caller drops the clause's action.
bool hand_over(Context& ctx, TriggerGroup& trigger) {
  if (trigger.TRIGNO >= ctx.names.NTRIG) return false;
  ValueList& OUTV = ctx.store.OUTV;
  std::string house = OUTV[kHouseValue];
  std::array<std::string, kActionSlotSize> second;
  for (long i = 0; i < kActionSlotSize; i++) second[i] = OUTV[kSecondActionSlot + i];

  put_slot_values(ctx, kSecondActionSlot,
                  {{0, numtxt_single(kActionHandOver)},
                   {kActionTeam, "-1"},
                   {kActionTrigger, numtxt_single(trigger.TRIGNO + 1)},
                   {kActionData, "-1"}});
  file_key_line(ctx, kTriggerSection);

  trigger.TRIGNO++;
  check_game_count(ctx, 2, static_cast<double>(trigger.TRIGNO), kGameTriggers);
  open_trigger_line(ctx, trigger.TRIGNO);
  OUTV[kHouseValue] = house;
  OUTV[kActionLinkValue] = kActionsBoth;
  for (long i = 0; i < kActionSlotSize; i++) OUTV[kFirstActionSlot + i] = second[i];
  trigger.action_slot = kFirstActionSlot;
  return true;
}

// The second action runs too, unless the events are linked: then the
// second event fires it.
void set_action_link(Context& ctx) {
  bool linked = ctx.store.OUTV[kEventLinkValue] == kEventsLinked;
  ctx.store.OUTV[kActionLinkValue] = linked ? kActionsFirstOnly : kActionsBoth;
}

// The group goes on while an action or an EVENT follows; otherwise the line
// is complete.
void file_when_complete(const Library& lib, Context& ctx, TriggerGroup& trigger) {
  if (!trigger.open) return;
  if (same_text(ctx.statement.NEXTKW, lib.KW[kKwAction]) ||
      same_text(ctx.statement.NEXTKW, lib.KW[kKwEvent]))
    return;
  file_key_line(ctx, kTriggerSection);
  trigger.open = false;
}

}  // namespace

// Column 1 the trigger house, column 3 the action (library table 13),
// column 4 its argument, columns 5 to 7 a place, columns 8 to 11 a team
// type name.
void compile_action_clause(const Library& lib, Context& ctx, TriggerGroup& trigger) {
  bool kept = trigger.open;
  if (kept && trigger.action_slot >= kSecondActionSlot) kept = hand_over(ctx, trigger);
  if (kept) {
    trigger.action_slot += kActionSlotSize;
    ctx.store.OUTV[kHouseValue] = ctx.statement.C1IDX;
    if (trigger.action_slot > kFirstActionSlot) set_action_link(ctx);
    check_house_column(ctx);
  }
  long row = find_action(lib, ctx.statement, ctx.statement.FLD[3], 3, ctx.diag);
  SlotValues values = read_argument(ctx, lib.AKND, row, kActionArguments);
  if (check_slot_values(ctx, row, values, action_fields(lib, row)))
    check_text(lib, ctx, row, values);
  if (kept) {
    ctx.store.OUTV[trigger.action_slot] = numtxt_single(row);
    put_slot_values(ctx, trigger.action_slot, values);
    check_win_block(lib, ctx, trigger, row);
  }
  file_when_complete(lib, ctx, trigger);
}

}  // namespace tolk
