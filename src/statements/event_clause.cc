#include "statements/event_clause.h"

#include <iterator>

#include "common/game_rules.h"
#include "common/look_ups.h"
#include "core/clause_kinds.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "library/number_text.h"
#include "statements/clause_arguments.h"
#include "statements/trigger_line.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// An event slot: the event's row, then the team type, then the data.
constexpr long kEventTeam = 1;
constexpr long kEventData = 2;

SlotValues data(const std::string& text) { return {{kEventData, text}}; }

SlotValues no_argument(Context&) { return {}; }
SlotValues owner(Context& ctx) { return data(owner_argument(ctx)); }
SlotValues number(Context& ctx) { return data(number_argument(ctx, 1)); }
SlotValues minutes(Context& ctx) {
  return data(number_argument(ctx, kTenthsPerMinute));
}
SlotValues structure(Context& ctx) {
  return data(object_type_argument(ctx, kStructureBit));
}
SlotValues unit(Context& ctx) { return data(object_type_argument(ctx, kUnitBit)); }
SlotValues infantry(Context& ctx) {
  return data(object_type_argument(ctx, kInfantryBit));
}
SlotValues aircraft(Context& ctx) {
  return data(object_type_argument(ctx, kAircraftBit));
}
SlotValues team_type(Context& ctx) {
  return {{kEventTeam, team_type_argument(ctx, ctx.statement.FLD[4], 4)}};
}
SlotValues global(Context& ctx) { return data(global_argument(ctx)); }

// How column 4 is read, by the kind EKND of the event.
const ArgumentReader kEventArguments[] = {
    no_argument,  // 0: nothing
    owner,        // 1: an owner, or the clause's own
    number,       // 2: a number
    minutes,      // 3: minutes, written as tenths
    number,       // 4
    structure,    // 5: an object type of category 1
    unit,         // 6: of category 3
    infantry,     // 7: of category 2
    aircraft,     // 8: of category 4
    team_type,    // 9: a team type, in the team place of the slot
    global,       // 10: a global
    no_argument,  // 11
    number,       // 12
};
static_assert(std::size(kEventArguments) == kEventKindNumber12 + 1,
              "a reader for every event kind");

// Column 2 says how this event combines with the one before it: a second
// EVENT fires each action by its own event, AND needs both, OR either.
void set_event_link(const Library& lib, Context& ctx, const TriggerGroup& trigger) {
  const std::string& keyword = ctx.statement.FLD[2];
  if (same_text(keyword, lib.KW[kKwEvent]) && trigger.event_slot == kSecondEventSlot)
    ctx.store.OUTV[kEventLinkValue] = kEventsLinked;
  if (same_text(keyword, lib.KW[kKwAnd])) ctx.store.OUTV[kEventLinkValue] = kEventsBoth;
  if (same_text(keyword, lib.KW[kKwOr])) ctx.store.OUTV[kEventLinkValue] = kEventsEither;
}

// The fields of an event that the game reads: the team type (event 23) and
// the data, both from column 4.
const std::vector<GameField> kEventFields = {
    {kEventTeam, kGameEventTeam, 4},
    {kEventData, kGameEventData, 4},
};

}  // namespace

// Column 1 the trigger house, column 3 the event (library table 12),
// column 4 its argument.
void compile_event_clause(const Library& lib, Context& ctx, TriggerGroup& trigger) {
  trigger.event_slot += kEventSlotSize;
  // A third event has no slot; a clause while no trigger line is open is
  // checked only.
  bool kept = trigger.open && trigger.event_slot <= kSecondEventSlot;
  if (kept) {
    ctx.store.OUTV[kHouseValue] = ctx.statement.C1IDX;
    set_event_link(lib, ctx, trigger);
  }
  if (kept) check_house_column(ctx);
  long row = find_event(lib, ctx.statement, ctx.statement.FLD[3], 3, ctx.diag);
  SlotValues values = read_argument(ctx, lib.EKND, row, kEventArguments);
  check_slot_values(ctx, row, values, kEventFields);
  if (!kept) return;
  ctx.store.OUTV[trigger.event_slot] = numtxt_single(row);
  put_slot_values(ctx, trigger.event_slot, values);
}

}  // namespace tolk
