// The statement of keyword 9: an explicit waypoint (column 3) at its
// location and, while a trigger is current, the cell trigger area of the
// rectangle whose top left cell is the location: column 8 rows, column 9
// columns (below 1: one), column 11 "F" for every cell, else the border.
// Each cell of the area is filed under section 26 as
//
//   cell=trigger
#pragma once

namespace tolk {

struct Context;
class CurrentTrigger;

// `trigger` is the current trigger.
void compile_cell_statement(Context& ctx, const CurrentTrigger& trigger);

}  // namespace tolk
