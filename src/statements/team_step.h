// The kinds of team mission steps (TMKND of library table 14): what column 4
// or the location of a step statement holds, and the value the step puts
// into its slot of the team type line, after its prefix ("k:", the
// team group's step_prefix).
#pragma once

namespace tolk {

struct Context;
struct TeamGroup;

// The step of `kind` for the current step statement, its value put at
// `slot` of the team type line. A kind outside 0 to 9 puts nothing.
void compile_step_kind(Context& ctx, TeamGroup& team, long kind, long slot);

}  // namespace tolk
