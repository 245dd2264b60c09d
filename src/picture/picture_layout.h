// Where the parts of the picture stand. The map is drawn in map pixels:
// cell `c`, `r` (column, row) covers kCellPixels square from c *
// kCellPixels, r * kCellPixels, whatever part of the map is shown; the map
// group is moved into place as a whole. The part shown is the frame, grown
// so that every mark on the map is in it, with a margin of 2 cells, within
// the map.
#pragma once

#include "picture/mission_content.h"

namespace tolk {

// The side of a cell in pixels.
constexpr long kCellPixels = 32;
// Row and column numbers stand every this many cells.
constexpr long kGridNumbering = 8;

struct PictureLayout {
  // The part of the map shown, in cells.
  long first_column = 0;
  long first_row = 0;
  long columns = 0;
  long rows = 0;
  // Where the part shown starts in the picture, in pixels.
  long map_left = 0;
  long map_top = 0;
  // The legend's top left corner and the whole picture's size.
  long legend_left = 0;
  long legend_top = 0;
  long width = 0;
  long height = 0;

  // The shift of the map group: map pixels to picture pixels.
  long shift_x() const { return map_left - first_column * kCellPixels; }
  long shift_y() const { return map_top - first_row * kCellPixels; }
};

// The width of the legend in pixels.
constexpr long kLegendWidth = 600;

// The layout of the picture of `content` with a legend `legend_height`
// pixels high.
PictureLayout lay_out(const MissionContent& content, long legend_height);

}  // namespace tolk
