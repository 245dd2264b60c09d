// The action clause (keyword 4): the next action slot of the open trigger
// line; the last action of a group files the line, chained over several
// trigger lines when the group has more than two actions.
#pragma once

namespace tolk {

struct Context;
struct Library;
struct TriggerGroup;

// ACTION: the action of column 3 and its argument go into the next action
// slot (positions 11 to 14, then 15 to 18) of the open trigger line. An
// action that finds both slots taken makes the chain step: the line's
// second slot becomes the hand-over (action 22 naming the next trigger
// number), the line is filed, and the next number's line takes the second
// action and this one. When neither an action nor an EVENT follows, the
// line is filed in section 23. A clause while no trigger line is open, and
// an action for which the first pass had no trigger number, is checked and
// annotated but writes nothing.
void compile_action_clause(const Library& lib, Context& ctx, TriggerGroup& trigger);

}  // namespace tolk
