// Waypoints: each waypoint set in the mission becomes a statement of
// keyword 9 that gives it explicitly (column 3) at its cell (column 5) and
// names that place (column 4), so that every place of a later statement
// that names it gets the same waypoint number. These statements stand
// first, before any statement takes a waypoint by itself.
//
//   [Waypoints]  n=cell   (n from 0, in plain decimal; cell -1: not set)
#pragma once

#include <map>
#include <string>
#include <vector>

#include "import/import_unit.h"

namespace tolk {

struct MissionLine;

// The waypoints of `lines` that the source can set, by number, with the
// comment of each line (for its name); the units of the lines that it
// cannot set or that the game never reads (a key not in plain decimal, a
// number given twice, a number beyond the game's waypoints of library
// table 17) go to `dropped`.
std::map<long, MissionLine> read_waypoints(const Context& ctx, const std::vector<MissionLine>& lines,
                                           std::vector<ImportUnit>& dropped);

// The statement that sets waypoint `number` of `line`.
ImportUnit import_waypoint(ImportState& state, long number, const MissionLine& line);

}  // namespace tolk
