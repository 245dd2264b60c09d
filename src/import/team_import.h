// Team types: each line of the mission's team type section becomes a team
// type header, its members and its steps; a last step that jumps back (the
// game's mission 6) becomes the library's loop marker in front of the step
// it jumps to, as the compiler closes a looping list with that jump.
//
//   t000=house,flags,priority,initial,maximum,origin,trigger,
//        N,TYPE:COUNT...,M,MISSION:ARGUMENT...
#pragma once

#include <vector>

#include "import/import_unit.h"

namespace tolk {

struct MissionLine;

// The trigger line that team type line `team` gives its members (its
// seventh value), -1 when none; a line too short has none.
long team_trigger(const MissionLine& team);

// The statements of team type line `index` of `teams` (split at "," and
// ":"). Its trigger must be the current one where the unit is written.
ImportUnit import_team(ImportState& state, const std::vector<MissionLine>& teams, long index);

}  // namespace tolk
