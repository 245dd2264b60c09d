// The trigger line that a trigger group builds in OUTV, shared by the
// header, the event clauses and the action clauses. Key and 18 values:
//
//   g000=flags,house,event link,action link,
//        event 1,team,data, event 2,team,data,
//        action 1,team,trigger,data, action 2,team,trigger,data
#pragma once

#include "core/symbols.h"

#include <string>
#include <vector>

namespace tolk {

struct Context;

// The positions of the trigger line in OUTV.
constexpr long kFlagValue = 1;        // 0 once, 1 semi-persistent, 2 persistent
constexpr long kHouseValue = 2;       // the trigger house: C1IDX of each clause
constexpr long kEventLinkValue = 3;   // how the two events combine
constexpr long kActionLinkValue = 4;  // whether the second action runs
constexpr long kFirstEventSlot = 5;   // event row, team, data
constexpr long kSecondEventSlot = 8;
constexpr long kFirstActionSlot = 11;  // action row, team, trigger, data
constexpr long kSecondActionSlot = 15;
constexpr long kLastTriggerValue = 18;
constexpr long kEventSlotSize = 3;
constexpr long kActionSlotSize = 4;

// A trigger symbol is "g" and the trigger number in three digits, so the
// numbers run from 0 to kLastTriggerNumber (core/symbols.h).

// The event link codes (position 3): how the events spring the trigger.
inline const char kEventsFirstOnly[] = "0";  // the first event alone
inline const char kEventsBoth[] = "1";       // both events
inline const char kEventsEither[] = "2";     // either event
inline const char kEventsLinked[] = "3";     // event 1 fires action 1, event 2 action 2
// The action link codes (position 4).
inline const char kActionsFirstOnly[] = "0";  // the first action alone
inline const char kActionsBoth[] = "1";       // both actions

// A value that a clause's argument gives: its place behind the start of the
// clause's slot, and its text.
struct SlotValue {
  long offset;
  std::string text;
};
using SlotValues = std::vector<SlotValue>;

// The current trigger of a statement: its number, or kNoTrigger while no
// trigger header opened one (or the last opened none).
constexpr long kNoTrigger = -1;

// "g" followed by `number` with leading zeros to three digits: the text of
// a trigger's number where a line names it.
std::string trigger_symbol(long number);

// The trigger that the statements after a header carry (objects, team
// types, cell areas): its number, kNoTrigger when the header opened none.
// Its symbol is made where a statement writes it, once for each number.
class CurrentTrigger {
 public:
  long number() const { return number_; }
  void set(long number) { number_ = number; }
  // trigger_symbol(number()).
  const std::string& symbol() const {
    if (symbol_number_ != number_) remake_symbol();
    return symbol_;
  }

 private:
  void remake_symbol() const;

  long number_ = kNoTrigger;
  mutable long symbol_number_ = kNoTrigger;
  mutable std::string symbol_;
};

// The state of one trigger group (header, event and action clauses),
// owned by the second pass and handed to the trigger statements.
struct TriggerGroup {
  // TRIGNO: the number of the trigger line last opened (-1: none yet); a
  // chain step opens the next number.
  long TRIGNO = -1;
  CurrentTrigger current;  // the header's trigger
  // The slot the last event and action clause filled (before the first
  // slot when none has).
  long event_slot = kFirstEventSlot - kEventSlotSize;
  long action_slot = kFirstActionSlot - kActionSlotSize;
  // A trigger line is open in OUTV: opened by a header or a chain step and
  // not filed yet. A clause with no open line is checked and writes nothing.
  bool open = false;
};

// OUTV(0) := the symbol of `number`; OUTV(1) to OUTV(18) the line of a
// trigger with no flags, no events and no actions: "0" at the flags, the
// link codes and the rows of the events and actions, "-1" elsewhere (the
// house too, which the caller writes).
void open_trigger_line(Context& ctx, long number);

// Writes `values` into the slot that starts at `slot`.
void put_slot_values(Context& ctx, long slot, const SlotValues& values);

}  // namespace tolk
