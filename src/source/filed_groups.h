// The check after the second pass that nothing it compiled is missing from
// the mission: every trigger and team type that the first pass counted has
// its line in "[Trigs]" and "[TeamTypes]".
#pragma once

namespace tolk {

struct Context;

// Ends the run with the fatal report (failure kInternalError, "Internal
// error: TRIG n not filed" or "Internal error: TEAM n not filed") when a run
// without errors lacks the line of a trigger or team type that the first
// pass numbered: such a run would otherwise say "No errors." over a mission
// that is not what the source says. A run with errors writes no mission
// file, so it is not checked. Reads sections 22 and 23 of the record store.
void check_groups_filed(Context& ctx);

}  // namespace tolk
