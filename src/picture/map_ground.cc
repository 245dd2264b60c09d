/*
 * Writes the ground as SVG elements in map pixels, a column or row number times kCellPixels.
 * draw_map_ground paints from back to front, as later SVG elements cover earlier ones: the shade,
 * the frame's fill, the fine and the coarse grid, the frame's outline, then the numbers. The
 * layout says which columns and rows are shown, while the frame comes from the content and is
 * clipped to the map on its own.
 */
#include "picture/map_ground.h"

#include <algorithm>

#include "library/text_helpers.h"

namespace tolk {

namespace {

const char kShade[] = "#9c9c9c";
const char kFrameOutline[] = "#303030";
// How far the numbers stand from the map's edge, in pixels.
constexpr long kNumberGap = 5;
constexpr long kNumberBaseline = 4;  // below a row's middle

std::string px(long value) { return std::to_string(value); }

// The grid lines at every cell border of the part shown (`every` 1) or at
// every 8th (`every` 8).
std::string grid_path(const PictureLayout& layout, long every) {
  long left = layout.first_column * kCellPixels, top = layout.first_row * kCellPixels;
  long width = layout.columns * kCellPixels, height = layout.rows * kCellPixels;
  std::string d;
  // The far border counts too, hence `<=`: a part of 10 columns from column 5 tests the borders 5
  // to 15 and with `every` 8 draws just the one at 8.
  for (long c = layout.first_column; c <= layout.first_column + layout.columns; c++)
    if (c % every == 0) d += "M" + px(c * kCellPixels) + " " + px(top) + "v" + px(height);
  for (long r = layout.first_row; r <= layout.first_row + layout.rows; r++)
    if (r % every == 0) d += "M" + px(left) + " " + px(r * kCellPixels) + "h" + px(width);
  return d;
}

void draw_numbers(SvgWriter& svg, const PictureLayout& layout) {
  svg.open("g", {{"class", "num"}});
  long top = layout.first_row * kCellPixels, left = layout.first_column * kCellPixels;
  // Numbers name cells, not borders, so the loop stops before the far border. They stand outside
  // the part shown, kNumberGap from its edge.
  for (long c = layout.first_column; c < layout.first_column + layout.columns; c++)
    if (c % kGridNumbering == 0)
      svg.element("text", {{"x", px(c * kCellPixels + 1)}, {"y", px(top - kNumberGap)}}, px(c));
  for (long r = layout.first_row; r < layout.first_row + layout.rows; r++)
    if (r % kGridNumbering == 0)
      svg.element("text", {{"x", px(left - kNumberGap)},
                           {"y", px(r * kCellPixels + kCellPixels / 2 + kNumberBaseline)},
                           {"text-anchor", "end"}},
                  px(r));
  svg.close();
}

}  // namespace

std::string theater_colour(const std::string& theater) {
  // Case and blanks around the name do not count: " snow" gives the colour of "SNOW".
  std::string name = to_upper(trim(theater));
  if (name == "SNOW") return "#eef3f8";
  if (name == "INTERIOR") return "#ebe4d8";
  return "#e3eed6";  // temperate, also for a theater the game does not know
}

void draw_map_ground(SvgWriter& svg, const MissionContent& content,
                     const PictureLayout& layout) {
  svg.leaf("rect", {{"class", "shade"},
                    {"x", px(layout.first_column * kCellPixels)},
                    {"y", px(layout.first_row * kCellPixels)},
                    {"width", px(layout.columns * kCellPixels)},
                    {"height", px(layout.rows * kCellPixels)},
                    {"fill", kShade}});
  const MapFrame& frame = content.frame;
  // Clips the frame to 0 to kMapSide: with x -2 and width 10, left is 0 and right 8, so 8 columns
  // are filled. A frame wholly off the map or without size ends with right <= left or bottom <=
  // top and is not drawn.
  long right = std::min(frame.x + frame.width, kMapSide);
  long bottom = std::min(frame.y + frame.height, kMapSide);
  long left = std::max(frame.x, 0L), top = std::max(frame.y, 0L);
  if (right > left && bottom > top)
    svg.leaf("rect", {{"id", "frame"},
                      {"x", px(left * kCellPixels)},
                      {"y", px(top * kCellPixels)},
                      {"width", px((right - left) * kCellPixels)},
                      {"height", px((bottom - top) * kCellPixels)},
                      {"fill", theater_colour(content.theater)}});
  svg.leaf("path", {{"class", "grid"}, {"d", grid_path(layout, 1)}});
  svg.leaf("path", {{"class", "grid8"}, {"d", grid_path(layout, kGridNumbering)}});
  // Comes after the grid so that the grid's lines do not run over the outline.
  if (right > left && bottom > top)
    svg.leaf("rect", {{"x", px(left * kCellPixels)},
                      {"y", px(top * kCellPixels)},
                      {"width", px((right - left) * kCellPixels)},
                      {"height", px((bottom - top) * kCellPixels)},
                      {"fill", "none"},
                      {"stroke", kFrameOutline},
                      {"stroke-width", "2"}});
  draw_numbers(svg, layout);
}

}  // namespace tolk
