// Cell trigger areas cut into the rectangles of CELL statements.
#include "import/cell_areas.h"

#include <gtest/gtest.h>

namespace tolk {
namespace {

// The cells of rows `top` to `top + rows - 1` and columns `left` to
// `left + columns - 1`; only the border when `border`.
std::set<long> rectangle(long top, long left, long rows, long columns, bool border) {
  std::set<long> cells;
  // Cells are numbered row * 128 + column, so row 10, column 20 is 1300. With one or two rows
  // every cell lies on the border, and `border` changes nothing.
  for (long y = top; y < top + rows; y++)
    for (long x = left; x < left + columns; x++)
      if (!border || y == top || y == top + rows - 1 || x == left || x == left + columns - 1)
        cells.insert(y * 128 + x);
  return cells;
}

std::set<long> joined(std::set<long> a, const std::set<long>& b) {
  a.insert(b.begin(), b.end());
  return a;
}

std::string text(const std::vector<CellArea>& areas) {
  std::string out;
  // Each area ends in a space, the last one too, so the expected strings need it as well: 3 rows
  // by 4 columns from 1300, full, reads "1300:3x4F ".
  for (const CellArea& a : areas)
    out += std::to_string(a.cell) + ":" + std::to_string(a.rows) + "x" +
           std::to_string(a.columns) + (a.full ? "F " : "B ");
  return out;
}

TEST(CellAreas, CutsCellsIntoWholeRectanglesBordersAndSingleCells) {
  const struct {
    const char* shape;
    std::set<long> cells;
    const char* areas;
  } cases[] = {
      {"a whole rectangle", rectangle(10, 20, 3, 4, false), "1300:3x4F "},
      {"a border", rectangle(10, 20, 4, 5, true), "1300:4x5B "},
      {"a border with a cell inside", joined(rectangle(10, 20, 4, 5, true), {11 * 128 + 22}),
       "1300:4x5B 1430:1x1F "},
      {"two rows", rectangle(10, 20, 2, 5, true), "1300:2x5F "},
      {"single cells", {1300, 1302, 1556}, "1300:1x1F 1302:1x1F 1556:1x1F "},
      {"an L", joined(rectangle(10, 20, 3, 1, false), rectangle(12, 21, 1, 2, false)),
       "1300:3x1F 1557:1x2F "},
      {"a row at the map's right edge goes no further",
       {10 * 128 + 126, 10 * 128 + 127, 11 * 128 + 0}, "1406:1x2F 1408:1x1F "},
  };
  // In the last case 1407 and 1408 are neighbouring numbers but lie in rows 10 and 11, so an area
  // must not join them. The trace names the failing shape, and EXPECT_EQ lets the others run.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shape);
    EXPECT_EQ(text(cut_into_areas(c.cells)), c.areas);
  }
}

}  // namespace
}  // namespace tolk
