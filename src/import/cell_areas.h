// Cell trigger areas: the cells that carry one trigger, cut into the
// rectangles that statements of keyword 9 give (rows in column 8, columns
// in column 9): a whole rectangle with F in column 11 where every cell of
// it carries the trigger, only its border where that is set, and single
// cells otherwise. Rectangles never reach past column 127 of the map.
//
//   [CellTriggers]  cell=TRIGGER   (the first line of a cell counts)
#pragma once

#include <set>
#include <vector>

#include "import/import_unit.h"

namespace tolk {

// One rectangle: its top left cell, its size and whether all of it counts.
struct CellArea {
  long cell;
  long rows;
  long columns;
  bool full;  // every cell; otherwise the border only
};

// `cells` (numbers 0 and above) cut into areas, each cell in exactly one.
std::vector<CellArea> cut_into_areas(std::set<long> cells);

// The statements of the areas of `cells`, which carry trigger line
// `trigger`; `line` is the mission's first line of them.
ImportUnit import_cell_areas(ImportState& state, long trigger, const std::set<long>& cells,
                             long line);

}  // namespace tolk
