// The action clause (keyword 4): the next action slot of the open trigger
// line; the last action of a group files the line, chained over several
// trigger lines when the group has more than two actions.
#pragma once

namespace tolk {

struct Context;

void compile_action_clause(Context& ctx);

}  // namespace tolk
