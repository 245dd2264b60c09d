// The statement of keyword 9 compiled through both passes: its explicit
// waypoint and, while a trigger is current, the cells of its area in
// section 26.
#include "statements/cell_statement.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "platform/failure.h"
#include "statements/compiled_mission.h"

namespace tolk {
namespace {

using testing::CompiledMission;
using Lines = std::vector<std::string>;

const char kCellTriggers[] = "[CellTriggers]";

// `cells` each with the trigger g004.
Lines area(const std::vector<long>& cells) {
  Lines lines;
  // The expected text names the trigger g004, so a test that compares with this list has to pass 4
  // as the current trigger to `compile`.
  for (long c : cells) lines.push_back(std::to_string(c) + "=g004");
  return lines;
}

// Rows are 128 cells apart, so the 3 by 3 area at 1000 has its centre at 1000 + 128 + 1 = 1129.
// That cell is the only difference between the two lists: left out by default, filed with F in
// column 11.
TEST(CellStatement, TheBorderOrTheWholeOfAThreeByThreeArea) {
  CompiledMission m;
  std::string border = m.st({"GOOD", "CELL", "", "", "1000", "", "", "3", "3"});
  // Annotation lines follow their statement in the rewritten source, so getting the same text back
  // proves that nothing was reported.
  EXPECT_EQ(m.compile(border, 4), border);
  EXPECT_EQ(m.section(kCellTriggers),
            area({1000, 1001, 1002, 1128, 1130, 1256, 1257, 1258}));

  CompiledMission f;
  std::string full = f.st({"GOOD", "CELL", "", "", "1000", "", "", "3", "3", "", "F"});
  f.compile(full, 4);
  EXPECT_EQ(f.section(kCellTriggers),
            area({1000, 1001, 1002, 1128, 1129, 1130, 1256, 1257, 1258}));
}

TEST(CellStatement, AreasOfEachShape) {
  static const struct {
    const char* name;
    // Column 8 counts rows and column 9 the cells in a row. Columns 6 and 7 shift the place in the
    // same order: "at the offsets" gives 1 * 128 + 2 = 130.
    std::vector<std::string> fields;  // columns 5 to 11
    // Empty, zero and negative sizes count as 1, and 2.5 gives 2 cells, not 3. A row is not cut at
    // column 127: from 126 it runs on to 128 and 129, which already belong to the next row.
    std::vector<long> cells;
  } cases[] = {
      {"1 x 5", {"1000", "", "", "1", "5"}, {1000, 1001, 1002, 1003, 1004}},
      {"2 x 4", {"1000", "", "", "2", "4"},
       {1000, 1001, 1002, 1003, 1128, 1129, 1130, 1131}},
      {"2 x 4 F", {"1000", "", "", "2", "4", "", "F"},
       {1000, 1001, 1002, 1003, 1128, 1129, 1130, 1131}},
      {"4 x 1", {"1000", "", "", "4", "1"}, {1000, 1128, 1256, 1384}},
      {"empty", {"1000"}, {1000}},
      {"0 x 0", {"1000", "", "", "0", "0"}, {1000}},
      {"-3 x -127", {"1000", "", "", "-3", "-127"}, {1000}},
      {"0.6 x 2.5", {"1000", "", "", "0.6", "2.5"}, {1000, 1001}},  // rounded
      {"past column 127", {"126", "", "", "2", "4"},
       {126, 127, 128, 129, 254, 255, 256, 257}},
      {"at the offsets", {"", "1", "2", "1", "1"}, {130}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new mission for each case keeps errors and filed cells from carrying over into the next.
    CompiledMission m;
    std::vector<std::string> fields = {"GOOD", "CELL", "", ""};
    fields.insert(fields.end(), c.fields.begin(), c.fields.end());
    m.compile(m.st(fields), 4);
    EXPECT_EQ(m.ctx.diag.NERR, 0);
    EXPECT_EQ(m.section(kCellTriggers), area(c.cells));
  }
}

TEST(CellStatement, ColumnsAreCheckedAndTheAreaFiledAsComputed) {
  CompiledMission m;
  std::string cell = m.st({"GOOD", "CELL", "", "", "1000", "", "", "-200", "Y", "", "FX"});
  EXPECT_EQ(m.compile(cell, 4),
            cell + m.note(8, kMsgOutOfRange, " [-127,127]") +
                m.note(9, kMsgNotANumber) + m.note(11, kMsgBadCharacter, " [ F]"));
  // The reports do not stop the area: -200 and Y both end up as a size of 1, which leaves the
  // single cell 1000.
  EXPECT_EQ(m.section(kCellTriggers), area({1000}));
}

// Without a current trigger, without a location or at a cell below 0 the
// statement files no area; it still defines its waypoint.
TEST(CellStatement, NoAreaWithoutATriggerOrAPlaceOnTheMap) {
  static const struct {
    const char* name;
    long trigger;
    std::vector<std::string> fields;  // columns 3 to 9
    // The expected WP[5]. The last case computes 0 - 3 = -3 but stores -1, the same value as for
    // no location.
    float waypoint5;
  } cases[] = {
      {"no trigger", kNoTrigger, {"5", "", "1000", "", "", "3", "3"}, 1000},
      {"no location", 4, {"5", "", "", "", "", "3", "3"}, -1},
      {"below cell 0", 4, {"5", "", "0", "", "-3", "3", "3"}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CompiledMission m;
    std::vector<std::string> fields = {"GOOD", "CELL"};
    fields.insert(fields.end(), c.fields.begin(), c.fields.end());
    m.compile(m.st(fields), c.trigger);
    EXPECT_EQ(m.ctx.diag.NERR, 0);
    // `section` gives an empty list for a missing header too, so this holds whether or not the
    // header is written.
    EXPECT_EQ(m.section(kCellTriggers), Lines{});
    EXPECT_EQ(m.ctx.names.WP[5], c.waypoint5);
  }
}

TEST(CellStatement, AWaypointGivenTwiceKeepsItsFirstPlace) {
  CompiledMission m;
  std::string first = m.st({"GOOD", "CELL", "7", "", "1000"});
  std::string second = m.st({"GOOD", "CELL", "7", "", "2000"});
  std::string other = m.st({"GOOD", "CELL", "3", "", "520"});
  // The note on column 3 follows the second statement only, and the third is still compiled.
  EXPECT_EQ(m.compile(first + second + other),
            first + second + m.note(3, kMsgWaypointTaken) + other);
  // Lines come in order of waypoint number, not of the source: 3 stands before 7 although it was
  // defined last.
  EXPECT_EQ(m.section("[Waypoints]"), (Lines{"3=520", "7=1000"}));
}

// An area with more lines than the share of section 26 holds ends the run
// with the fatal report that names the section; nothing is written past it.
TEST(CellStatement, AnAreaBeyondTheShareOfItsSectionEndsTheRun) {
  // Declared outside the `try` so that its store can still be examined after the exception. The
  // mission file is never placed in this run, so `section` would have nothing to show.
  CompiledMission m;
  long records = m.ctx.lib->SCNT[26];
  try {
    // With F a 7 by 7 area needs 49 lines. If the library's count for section 26 grows enough to
    // hold them, this area must grow as well.
    m.compile(m.st({"GOOD", "CELL", "", "", "1000", "", "", "7", "7", "", "F"}), 4);
    FAIL() << "the area fits its share";
  } catch (const FatalError& e) {
    EXPECT_EQ(e.number, kSubscriptOutOfRange);
    EXPECT_EQ(e.detail, "Section [CellTriggers] is full: raise its count " +
                            std::to_string(records) + " in TOLK.LIB");
  }
  EXPECT_EQ(m.ctx.store.SPOS[26], m.ctx.lib->SBEG[26] + records - 1);
}

}  // namespace
}  // namespace tolk
