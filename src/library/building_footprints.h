// The footprints of the game's structures: the rectangle of cells a
// structure of [STRUCTURES] stands on, from the cell its line names (its top
// left cell) so many columns to the east and rows to the south. The game's
// loader places structures as written and never tests whether their
// rectangles overlap or cover other objects, so the game's checks and the
// picture both read them here.
#pragma once

#include <string>
#include <vector>

namespace tolk {

struct Footprint {
  long columns = 1;
  long rows = 1;
};

// The footprint of structure type `type` (its game name, in any case); a
// type the game does not know stands on its one cell.
Footprint building_footprint(const std::string& type);

// The cells of the footprint of `type` placed at `cell`: cell + row * 128 +
// column for every row and column of it, as the game counts them (a
// rectangle that runs past the east edge goes on in the next row's cells).
// Cells beyond the last of the map are left out.
std::vector<long> footprint_cells(const std::string& type, long cell);

}  // namespace tolk
