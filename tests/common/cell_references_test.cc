// Locations into cell numbers, waypoints for cells, named map positions.
#include "common/cell_references.h"

#include <gtest/gtest.h>

#include "common/diagnostics.h"
#include "core/messages.h"
#include "test_support.h"

namespace tolk {
namespace {


// A context in the second pass with the new source open for annotations and
// the map frame X 10, Y 20, width 50, height 40.
class CellReferences : public ::testing::Test {
 protected:
  CellReferences() : rig(testing::small_library()) {
    ctx.reader.PASS = 2;
    ctx.diag.active = ctx.reader.PASS >= 2;
    ctx.reader.new_source = rig.files.create("NEW");
    ctx.frame.MAPX = 10, ctx.frame.MAPY = 20, ctx.frame.MAPW = 50, ctx.frame.MAPH = 40;
  }

  // A statement of keyword `kw` with columns 3 to 7.
  void resolve(const std::string& kw, const std::string& c3,
               const std::string& c4, const std::string& c5,
               const std::string& c6 = "", const std::string& c7 = "") {
    ctx.statement.FLD[2] = kw;
    ctx.statement.FLD[3] = c3, ctx.statement.FLD[4] = c4, ctx.statement.FLD[5] = c5;
    ctx.statement.FLD[6] = c6, ctx.statement.FLD[7] = c7;
    resolve_location(ctx);
  }
  void at(const std::string& c5, const std::string& c6 = "",
          const std::string& c7 = "") {
    resolve("ITEM", "", "", c5, c6, c7);
  }

  void add_cell(const std::string& name, float cres, CellState cwp) {
    long n = ++ctx.names.NCELL;
    ctx.names.CNAM[n] = name;
    ctx.names.CRES[n] = cres;
    ctx.names.CWP[n] = cwp;
  }

  std::string expected(long column, long message) {
    return annotation_line(ctx, column, ctx.lib->MSG[message]) + "\n";
  }
  // The annotation lines written so far (closes the new source).
  std::string annotations() {
    write_annotations(ctx, 0);
    ctx.reader.new_source->close();
    return rig.folder.read("NEW");
  }

  testing::Rig rig;
  Context& ctx = rig.ctx;
};

TEST_F(CellReferences, LocationsGiveTheirCellNumbers) {
  add_cell("HOME", 1133, kCellDone);
  static const struct {
    const char *c5, *c6, *c7, *cell;
  } cases[] = {
      {"0", "2", "3", "259"},      // rows of 128 cells
      {"", "2", "3", "259"},       // an empty base is cell 0
      {"1000", "", "5", "1005"},
      {"^", "", "1", "1006"},      // the location resolved last, plus 1
      {"HOME", "1", "-1", "1260"}, // a named cell
      {"@CENTER", "", "", "5155"}, // row 40, column 35 of the map frame
      {"0", "-1", "", "-128"},     // a negative sum keeps its minus sign
      {"", "", "", "-1"},          // no location at all
  };
  for (const auto& c : cases) {
    at(c.c5, c.c6, c.c7);
    EXPECT_EQ(ctx.statement.CELL, c.cell) << c.c5 << " " << c.c6 << " " << c.c7;
    EXPECT_EQ(ctx.statement.PREVCELL, c.cell);
  }
  EXPECT_EQ(ctx.diag.NERR, 0);
}

TEST_F(CellReferences, TheFirstCaretContinuesAnEmptyLocation) {
  at("^", "", "1");
  EXPECT_EQ(ctx.statement.CELL, "1");
}

TEST_F(CellReferences, ABaseThatNamesNoResolvedCellIsReported) {
  add_cell("RING", -1, kCellWaiting);
  at("NOWHERE", "1");  // no cell of that name: no location
  EXPECT_EQ(ctx.statement.CELL, "-1");
  at("@NOWHERE");  // a named position the library does not hold
  EXPECT_EQ(ctx.statement.CELL, "-1");
  at("RING", "", "3");  // an unresolved cell: its CRES -1 plus the offset
  EXPECT_EQ(ctx.statement.CELL, "2");
  EXPECT_EQ(annotations(), expected(5, 21) + expected(5, 21) + expected(5, 21));
}

TEST_F(CellReferences, ARepeatedCellNameIsReportedOnce) {
  add_cell("HOME", 1133, kCellDone);
  add_cell("HOME", 387, kCellRepeated);
  resolve("ITEM", "", "HOME", "", "", "");  // no location: not looked at
  resolve("ITEM", "", "HOME", "HOME", "1");
  EXPECT_EQ(ctx.statement.CELL, "1261");  // the first definition counts
  resolve("CELL", "", "HOME", "5");
  EXPECT_EQ(ctx.names.CWP[2], kCellDone);
  EXPECT_EQ(annotations(), expected(4, 20));
}

TEST_F(CellReferences, StatementsAtOneCellShareItsWaypoint) {
  static const struct {
    const char *c5, *c6, *c7, *waypoint;
  } cases[] = {
      {"1000", "", "5", "0"},
      {"1005", "", "", "0"},  // the same cell: the same waypoint
      {"2000", "", "", "1"},
      {"", "", "", "-1"},     // no location, no waypoint
      {"0", "-1", "", "-1"},  // no map position, no waypoint
  };
  for (const auto& c : cases) {
    at(c.c5, c.c6, c.c7);
    waypoint_for_cell(ctx);
    EXPECT_EQ(ctx.statement.WPNO, c.waypoint) << c.c5 << " " << c.c6 << " " << c.c7;
  }
  EXPECT_EQ(ctx.names.WP[0], 1005);
  EXPECT_EQ(ctx.names.WP[1], 2000);
  EXPECT_EQ(ctx.names.WP[2], -1);
  EXPECT_EQ(ctx.diag.NERR, 0);
}

TEST_F(CellReferences, WhenEveryWaypointIsTakenTheStatementIsTold) {
  for (long i = 0; i <= ctx.names.WP.upper(); i++) ctx.names.WP[i] = static_cast<float>(i);
  at("5000");
  waypoint_for_cell(ctx);
  EXPECT_EQ(ctx.statement.WPNO, "-1");
  at("7");  // a cell that has its waypoint already
  waypoint_for_cell(ctx);
  EXPECT_EQ(ctx.statement.WPNO, "7");
  EXPECT_EQ(annotations(), expected(5, kMsgNoFreeWaypoint));
}

TEST_F(CellReferences, KeywordNineSetsItsOwnWaypoint) {
  long last = ctx.names.WP.upper();
  resolve("CELL", "3", "", "300");
  EXPECT_EQ(ctx.names.WP[3], 300);
  resolve("CELL", "3", "", "400");  // taken already
  resolve("CELL", std::to_string(last + 1), "", "500");
  resolve("CELL", "-1", "", "600");
  resolve("ITEM", "4", "", "700");  // other keywords give no waypoint
  EXPECT_EQ(ctx.names.WP[3], 300);
  EXPECT_EQ(ctx.names.WP[4], -1);
  for (long i = 0; i <= last; i++) {
    if (i == 3) continue;
    EXPECT_EQ(ctx.names.WP[i], -1) << i;
  }

  at("800");  // automatic waypoints pass over the explicit one
  waypoint_for_cell(ctx);
  at("900");
  waypoint_for_cell(ctx);
  EXPECT_EQ(ctx.names.WP[0], 800);
  EXPECT_EQ(ctx.names.WP[1], 900);
  // The explicit waypoint's cell shares it; the next free ones pass over it.
  for (const auto& [cell, waypoint] : {std::pair{"300", "3"}, {"1000", "2"}, {"1100", "4"}}) {
    at(cell);
    waypoint_for_cell(ctx);
    EXPECT_EQ(ctx.statement.WPNO, waypoint) << cell;
  }
  EXPECT_EQ(annotations(), expected(3, 23) +
                               expected(3, kMsgWaypointOutside) +
                               expected(3, kMsgWaypointOutside));
}

TEST_F(CellReferences, NamedPositionsUseTheMapFrame) {
  static const struct {
    const char *c5, *converted;
  } cases[] = {
      {"@CENTER", "5155"},  // fractions .5 and .5
      {"@N", "2595"},       // row 20, column 35
      {"@S", "7587"},       // row 59, column 35
      {"@NW", "3850"},      // row 30 (9.75 + 20 + .5), column 10
      {"@UNKNOWN", "@UNKNOWN"},
      {"@", "@"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(named_position(ctx, c.c5), c.converted) << c.c5;
  }
}

}  // namespace
}  // namespace tolk
