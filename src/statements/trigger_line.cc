/*
 * Fills OUTV in place: opening a line resets the key and all 18 values, so slot values must be put
 * afterwards.
 */
#include "statements/trigger_line.h"

#include "core/context.h"
#include "library/number_text.h"

namespace tolk {

std::string trigger_symbol(long number) {
  return symbol_key(kTriggerLetter, number);
}

void CurrentTrigger::remake_symbol() const {
  symbol_ = trigger_symbol(number_);
  // Until set() brings a different number, symbol() returns the stored text.
  symbol_number_ = number_;
}

void open_trigger_line(Context& ctx, long number) {
  ctx.store.OUTV[0] = trigger_symbol(number);
  for (long p = kFlagValue; p <= kLastTriggerValue; p++) ctx.store.OUTV[p] = "-1";
  for (long p : {kFlagValue, kEventLinkValue, kActionLinkValue, kFirstEventSlot,
                 kSecondEventSlot, kFirstActionSlot, kSecondActionSlot})
    ctx.store.OUTV[p] = "0";
}

void put_slot_values(Context& ctx, long slot, const SlotValues& values) {
  // Offsets count from the slot's start: slot 8, offset 2 writes OUTV[10].
  for (const SlotValue& value : values) ctx.store.OUTV[slot + value.offset] = value.text;
}

}  // namespace tolk
