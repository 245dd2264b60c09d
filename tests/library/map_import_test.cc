/*
 * Runs a small map text through import_map and checks what reaches the record store and the map
 * frame. The helper import writes the text to the rig's folder, names it in the run settings,
 * prepares the store and then imports. The tests read the filed sections back as lines and compare
 * the frame values MAPX, MAPY, MAPW and MAPH, or catch the failure that ends the run.
 */
#include "library/map_import.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/failure.h"
#include "library/record_store.h"
#include "test_support.h"

namespace tolk {
namespace {

// The lines read back from section s.
std::vector<std::string> lines(Context& ctx, long s) { return filed_lines(ctx, s); }

// Imports `map` as MAP.MPR of a prepared record store.
void import(testing::Rig& rig, const std::string& map) {
  rig.folder.write("MAP.MPR", map);
  rig.ctx.run.map_file = "MAP.MPR";
  // Must come before the import: it empties each section, and import_map files its lines into
  // them.
  prepare_record_store(rig.ctx);
  import_map(rig.ctx);
}

// The seven records are the empty opening line, the header and the five key lines.
TEST(MapImport, TheMapSectionFilesSevenRecordsAndSetsTheFrame) {
  testing::Rig rig;
  import(rig, "[Map]\nX=1\nY=1\nWidth=126\nHeight=126\nTheater=TEMPERATE\n");
  Context& ctx = rig.ctx;
  EXPECT_EQ(lines(ctx, 24),
            (std::vector<std::string>{"", "[Map]", "X=1", "Y=1", "Width=126",
                                      "Height=126", "Theater=TEMPERATE"}));
  EXPECT_EQ(ctx.frame.MAPX, 1);
  EXPECT_EQ(ctx.frame.MAPY, 1);
  EXPECT_EQ(ctx.frame.MAPW, 126);
  EXPECT_EQ(ctx.frame.MAPH, 126);
}

// A header counts only with its bracket in the first column, a closing bracket and the exact case.
// So "[Units without its end" and the indented "[Units]" are filed as lines of [Map], while
// "[map]" ends that section and its lines are dropped. Blank lines and whole-line remarks vanish,
// but a remark behind a value stays. The second [MapPack] adds to the first, which puts "3=CCCC"
// behind "  2=BBBB".
TEST(MapImport, OnlyTheFourSectionsAreFiledExactlyAsRead) {
  testing::Rig rig;
  import(rig,
         "before=dropped\n"
         "[Map]\r\n"
         "X=002\n"
         "x=7\n"
         "[Units without its end: no header\n"
         "Y=3   \n"
         " [Units] indented: an ordinary line\n"
         "[map]\n"
         "lower=dropped\n"
         "[MapPack]\n"
         "; a remark\n"
         "   ;an indented remark\n"
         "\n"
         "   \n"
         "1=AAAA ; behind the value\n"
         "  2=BBBB\n"
         "[Waypoints]\n"
         "0=130\n"
         " [TERRAIN]\n"
         "[TERRAIN]\n"
         "130=T01\n"
         "[MapPack]\n"
         "3=CCCC\n"
         "[OverlayPack]\n"
         "1=DDDD");
  Context& ctx = rig.ctx;
  EXPECT_EQ(lines(ctx, 24),
            (std::vector<std::string>{"", "[Map]", "X=002", "x=7",
                                      "[Units without its end: no header", "Y=3",
                                      " [Units] indented: an ordinary line"}));
  EXPECT_EQ(lines(ctx, 27),
            (std::vector<std::string>{"", "[MapPack]", "1=AAAA ; behind the value",
                                      "  2=BBBB", "3=CCCC"}));
  EXPECT_EQ(lines(ctx, 28), (std::vector<std::string>{"", "[TERRAIN]", "130=T01"}));
  EXPECT_EQ(lines(ctx, 34), (std::vector<std::string>{"", "[OverlayPack]", "1=DDDD"}));
  // Sections 0 and 25 hold nothing: the lines before the first header and those of [Waypoints] are
  // not filed anywhere else.
  EXPECT_EQ(ctx.store.SPOS[0], 0);
  EXPECT_EQ(ctx.store.SPOS[25], ctx.lib->SBEG[25] - 1);
  // "X=002" counts as 2, and the lower-case "x=7" does not replace it although it is filed.
  EXPECT_EQ(ctx.frame.MAPX, 2);
  EXPECT_EQ(ctx.frame.MAPY, 3);
  EXPECT_EQ(ctx.frame.MAPW, 0);
  EXPECT_EQ(ctx.frame.MAPH, 0);
}

TEST(MapImport, AFrameOffTheMapEndsTheRunNamingItsLine) {
  static const struct {
    const char* map;
    const char* detail;  // behind "MAP.MPR line "
  } cases[] = {
      {"[Map]\nX=1\nWidth=1E30\n",
       "3: the frame Width=1E+30 does not fit in the 128 columns of the map"},
      {"[Map]\nHeight=1e30\n",
       "2: the frame Height=1E+30 does not fit in the 128 rows of the map"},
      {"[Map]\nWidth=126\nTheater=SNOW\nX=3\n",
       "4: the frame X=3, Width=126 does not fit in the 128 columns of the map"},
      {"[Map]\nY=-2\n",  // the splitter's wrapping makes it 254
       "2: the frame Y=254 does not fit in the 128 rows of the map"},
      {"[Map]\nX=-1\n",
       "2: the frame X=-1 does not fit in the 128 columns of the map"},
      {"[Map]\nX=200\nWidth=0\n",  // X alone is off the map
       "2: the frame X=200 does not fit in the 128 columns of the map"},
      {"[Map]\nY=1\nHeight=-65537\n",
       "3: the frame Height=-65537 does not fit in the 128 rows of the map"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.map);
    testing::Rig rig;
    std::string detail =
        testing::expect_failure(kOverflow, [&] { import(rig, c.map); });
    EXPECT_EQ(detail, std::string("MAP.MPR line ") + c.detail);
  }
  // The whole map fits, and so does a frame of nothing behind its last cell.
  testing::Rig whole;
  import(whole, "[Map]\nX=0\nY=0\nWidth=128\nHeight=128\n");
  EXPECT_EQ(whole.ctx.frame.MAPW, 128);
  testing::Rig nothing;
  import(nothing, "[Map]\nX=128\nY=128\n");
  // The width is still 0 here, so 128 + 0 just reaches the limit of 128.
  EXPECT_EQ(nothing.ctx.frame.MAPX, 128);
}

TEST(MapImport, AMissingMapIsFailure53NamingTheMap) {
  testing::Rig rig;
  rig.ctx.run.map_file = rig.folder.file("NONE.MPR");
  // Stands outside the expected failure: preparing the store must succeed without the map, and
  // only import_map may fail.
  prepare_record_store(rig.ctx);
  testing::expect_failure_on(kFileNotFound, rig.folder.file("NONE.MPR"),
                             [&] { import_map(rig.ctx); });
}

}  // namespace
}  // namespace tolk
