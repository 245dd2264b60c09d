// The event clauses (keywords 1 to 3): the next event slot of the open
// trigger line and its event link code.
#pragma once

namespace tolk {

struct Context;

void compile_event_clause(Context& ctx);

}  // namespace tolk
