// The cells of [CellTriggers] gathered into areas: the cells of one trigger
// that touch each other (side by side or one above the other) are one area,
// drawn as one mark with one label. A row does not go on into the next: the
// last cell of a row and the first of the next do not touch.
#pragma once

#include <string>
#include <vector>

#include "core/context.h"

namespace tolk {

// The map is square (128 by 128 cells): cell = row * kMapSide + column.
static_assert(kMapColumns == kMapRows, "the picture draws a square map");
constexpr long kMapSide = kMapColumns;
constexpr long kMapCells = kMapSide * kMapSide;

// One line of [CellTriggers] whose cell is a cell of the map.
struct CellTriggerLine {
  long cell;
  std::string trigger;  // as written
  long line;
  std::string text;  // the line as written
};

// The cells of one trigger that touch.
struct TriggerArea {
  std::string trigger;      // as the first of its lines writes it
  std::vector<long> cells;  // in the order of their lines
  long first_line = 0;
  long last_line = 0;
  std::string first_text;  // the first line as written
};

// The areas of `lines` (cells of the map, each at most once), in the order
// of the first line of each. Triggers are told apart without regard to case,
// as the game finds them.
std::vector<TriggerArea> group_areas(const std::vector<CellTriggerLine>& lines);

// A run of cells in one row: `length` cells from `column` on.
struct CellRun {
  long row;
  long column;
  long length;
};

// The area's cells as runs along the rows, row by row from the top.
std::vector<CellRun> area_runs(const TriggerArea& area);

// A piece of the area's border on the cell grid: from the corner `column`,
// `row` (the corners of cell c, r are c..c+1, r..r+1) `length` corners to
// the right (horizontal) or down.
struct BorderPiece {
  long column;
  long row;
  long length;
  bool horizontal;
};

// The area's border: every side of a cell of the area whose neighbour is
// not in it, joined along the rows and columns.
std::vector<BorderPiece> area_border(const TriggerArea& area);

}  // namespace tolk
