#include "picture/picture_layout.h"

#include <algorithm>

namespace tolk {

namespace {

// Room around the map: the picture's edge, the title above, the numbers of
// the rows on the left and of the columns above, the gap to the legend.
constexpr long kEdge = 12;
constexpr long kTitleHeight = 52;
constexpr long kRowNumbersWidth = 28;
constexpr long kColumnNumbersHeight = 18;
constexpr long kLegendGap = 24;
// Cells shown beyond the frame and the outermost marks.
constexpr long kMargin = 2;

// The cells shown along one side: from `low` to `high` (both shown) with
// the margin, within the map.
void span(long low, long high, long& first, long& count) {
  first = std::max(0L, low - kMargin);
  count = std::min(kMapSide, high + kMargin + 1) - first;
}

}  // namespace

PictureLayout lay_out(const MissionContent& content, long legend_height) {
  const MapFrame& frame = content.frame;
  long left = std::clamp(frame.x, 0L, kMapSide - 1);
  long top = std::clamp(frame.y, 0L, kMapSide - 1);
  long right = std::clamp(frame.x + frame.width - 1, left, kMapSide - 1);
  long bottom = std::clamp(frame.y + frame.height - 1, top, kMapSide - 1);
  auto take = [&](long cell) {
    left = std::min(left, cell % kMapSide);
    right = std::max(right, cell % kMapSide);
    top = std::min(top, cell / kMapSide);
    bottom = std::max(bottom, cell / kMapSide);
  };
  for (const Placed& placed : content.placed)
    if (placed.on_map) take(placed.cell);
  for (const TriggerArea& area : content.areas)
    for (long cell : area.cells) take(cell);

  PictureLayout layout;
  span(left, right, layout.first_column, layout.columns);
  span(top, bottom, layout.first_row, layout.rows);
  layout.map_left = kEdge + kRowNumbersWidth;
  layout.map_top = kTitleHeight + kColumnNumbersHeight;
  layout.legend_left = layout.map_left + layout.columns * kCellPixels + kLegendGap;
  layout.legend_top = layout.map_top;
  layout.width = layout.legend_left + kLegendWidth + kEdge;
  layout.height = std::max(layout.map_top + layout.rows * kCellPixels,
                           layout.legend_top + legend_height) + kEdge;
  return layout;
}

}  // namespace tolk
