// The statement of keyword 9: an explicit waypoint and, while a trigger is
// current, the cell trigger area of the rectangle at its location.
#pragma once

namespace tolk {

struct Context;

void compile_cell_statement(Context& ctx);

}  // namespace tolk
