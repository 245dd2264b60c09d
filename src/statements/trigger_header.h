// The trigger header (keyword 0): opens a trigger when an event of keyword
// 1 or an action follows, numbers it, tests its name and fills OUTV with the
// trigger line in its default state.
#pragma once

namespace tolk {

struct Context;
struct Library;
struct TriggerGroup;

// TRIG: when the next statement is an EVENT or an action, the header takes
// the next trigger number TRIGNO and its symbol TRIGSYM (g000, g001, ...),
// tests its name for an earlier trigger of the same name (message 18) and
// opens the trigger line in OUTV with the flag code of columns 4 to 11
// (message 14 for a letter other than R, F, O). Otherwise TRIGSYM is
// emptied and nothing else happens. A trigger for which the first pass had
// no number (its table full) is checked like any other but opens no line
// and leaves TRIGSYM empty.
void compile_trigger_header(const Library& lib, Context& ctx, TriggerGroup& trigger);

}  // namespace tolk
