// Cell trigger areas: the cells of one trigger that touch are one area, as
// runs along the rows and a border on the grid.
#include "picture/area_groups.h"

#include <gtest/gtest.h>

namespace tolk {
namespace {

std::vector<CellTriggerLine> lines_of(const std::vector<std::pair<long, const char*>>& cells) {
  std::vector<CellTriggerLine> lines;
  long line = 10;
  for (const auto& [cell, trigger] : cells)
    lines.push_back({cell, trigger, line, std::to_string(cell) + "=" + trigger}), line++;
  return lines;
}

TEST(AreaGroups, CellsOfOneTriggerThatTouchAreOneArea) {
  // The border of 3 rows by 3 columns from cell 1000 (row 7, column 104)
  // for g001; the same trigger again two columns right of it, apart; g002
  // right beside the border; g001 in the last column of row 8 and the first
  // of row 9, which do not touch.
  std::vector<CellTriggerLine> lines = lines_of({
      {1000, "g001"}, {1001, "g001"}, {1002, "g001"}, {1128, "g001"}, {1130, "g001"},
      {1256, "g001"}, {1257, "g001"}, {1258, "g001"}, {1004, "G001"}, {1003, "g002"},
      {1151, "g001"}, {1152, "g001"},
  });
  std::vector<TriggerArea> areas = group_areas(lines);
  ASSERT_EQ(areas.size(), 5u);
  EXPECT_EQ(areas[0].trigger, "g001");
  EXPECT_EQ(areas[0].cells, (std::vector<long>{1000, 1001, 1002, 1128, 1130, 1256, 1257, 1258}));
  EXPECT_EQ(areas[0].first_line, 10);
  EXPECT_EQ(areas[0].last_line, 17);
  EXPECT_EQ(areas[0].first_text, "1000=g001");
  EXPECT_EQ(areas[1].cells, (std::vector<long>{1004}));
  EXPECT_EQ(areas[1].trigger, "G001");
  EXPECT_EQ(areas[2].cells, (std::vector<long>{1003}));
  EXPECT_EQ(areas[3].cells, (std::vector<long>{1151}));
  EXPECT_EQ(areas[4].cells, (std::vector<long>{1152}));
}

TEST(AreaGroups, RunsAndBorderOfARingAndOfABlock) {
  TriggerArea ring;
  ring.cells = {1000, 1001, 1002, 1128, 1130, 1256, 1257, 1258};
  std::vector<CellRun> runs = area_runs(ring);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].row, 7);
  EXPECT_EQ(runs[0].column, 104);
  EXPECT_EQ(runs[0].length, 3);
  EXPECT_EQ(runs[1].column, 104);
  EXPECT_EQ(runs[1].length, 1);
  EXPECT_EQ(runs[2].column, 106);
  EXPECT_EQ(runs[3].length, 3);
  // Outside: 4 sides of 3; inside: the 4 sides of the hole.
  std::vector<BorderPiece> border = area_border(ring);
  EXPECT_EQ(border.size(), 8u);
  long total = 0;
  for (const BorderPiece& piece : border) total += piece.length;
  EXPECT_EQ(total, 16);

  TriggerArea block;
  block.cells = {8257, 8255, 8256, 8383, 8384, 8385};
  border = area_border(block);
  ASSERT_EQ(border.size(), 4u);
  // Row 64 from column 63: the top side starts at corner 63, 64 and runs 3.
  EXPECT_EQ(border[0].column, 63);
  EXPECT_EQ(border[0].row, 64);
  EXPECT_EQ(border[0].length, 3);
  EXPECT_TRUE(border[0].horizontal);
  EXPECT_EQ(border[1].row, 66);
  EXPECT_FALSE(border[2].horizontal);
  EXPECT_EQ(border[2].column, 63);
  EXPECT_EQ(border[2].length, 2);
  EXPECT_EQ(border[3].column, 66);
}

}  // namespace
}  // namespace tolk
