// A mission whose source holds no statements, run through the real program:
// the mission file holds the map's sections under the library's headers.
#include <gtest/gtest.h>

#include <cstdio>

#include "test_support.h"

namespace tolk {
namespace {

using testing::TempFolder;

// The folder tests/e2e/map_only copied to a temporary folder, without the
// expected mission file; `library` replaces its TOLK.LIB when given.
struct MapOnly {
  explicit MapOnly(const std::string& library = "") {
    folder.write("TOLK.LIB", library.empty() ? data("TOLK.LIB") : library);
    folder.write("MAP.MPR", data("MAP.MPR"));
    folder.write("MAP.DEF", data("MAP.DEF"));
  }
  // Static, so a test can take a file's text and edit it before any MapOnly exists, as the
  // full-share test does with the library it passes to the constructor.
  static std::string data(const std::string& name) {
    return testing::source_tree_file("tests/e2e/map_only/" + name);
  }
  testing::ProgramRun run() {
    // The two input lines answer the program's questions: the mission's folder, then its name. The
    // folder goes in as a full path, which is why the screen messages expected below show full
    // paths.
    return testing::run_program(folder.path(), folder.path() + "\nMAP\n");
  }
  TempFolder folder;
};

TEST(MapOnly, TheMissionFileHoldsTheMapSections) {
  MapOnly m;
  testing::ProgramRun run = m.run();
  EXPECT_EQ(run.status, 0) << run.output;
  // Only the end of the output is compared, so the screen text before it may vary without failing
  // the test.
  EXPECT_TRUE(testing::ends_with(
      run.output, "No errors.  Mission file " + m.folder.file("MAP.INI") + " created.\n"))
      << run.output;
  EXPECT_EQ(m.folder.read("MAP.INI"), MapOnly::data("MAP.INI"));
  EXPECT_FALSE(m.folder.exists("TMP1.$"));
}

TEST(MapOnly, AFullShareEndsTheRunNamingTheSection) {
  std::string lib = MapOnly::data("TOLK.LIB");
  size_t at = lib.find("27=[MapPack],20");
  // Without this stop, a changed library would give npos, and replace() would throw instead of
  // failing with a clear message.
  ASSERT_NE(at, std::string::npos);
  // The 15 characters of "27=[MapPack],20" are swapped for a line with the count 3, too few for
  // this map's [MapPack] lines. The fatal message must repeat that 3.
  MapOnly m(lib.replace(at, 15, "27=[MapPack],3"));
  testing::ProgramRun run = m.run();
  // Status 2 is a run ended by a fatal error; a compile that only finds errors in its source ends
  // with 1.
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(testing::ends_with(run.output,
                                 "Importing map data.....      \n\n"
                                 "FATAL ERROR  9  at  0   - PROGRAM ABORTED\n"
                                 "Subscript Out of Range\n"
                                 "Section [MapPack] is full: raise its count 3 in TOLK.LIB\n"))
      << run.output;
  // An aborted run must leave the source byte for byte as it was, with no partial mission file
  // beside it.
  EXPECT_EQ(m.folder.read("MAP.DEF"), MapOnly::data("MAP.DEF"));
  EXPECT_FALSE(m.folder.exists("MAP.INI"));
  EXPECT_FALSE(m.folder.exists("TMP1.$"));
}

TEST(MapOnly, AFrameOffTheMapEndsTheRunNamingItsLine) {
  MapOnly m;
  std::string map = MapOnly::data("MAP.MPR");
  size_t at = map.find("Width=60");
  ASSERT_NE(at, std::string::npos);
  // This overwrites the copy the constructor made, so it must come before run(). 1E30 reads as a
  // number but is far beyond 128 columns, and the message prints it back as 1E+30.
  m.folder.write("MAP.MPR", map.replace(at, 8, "Width=1E30"));
  testing::ProgramRun run = m.run();
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(testing::ends_with(run.output,
                                 "Importing map data.....      \n\n"
                                 "FATAL ERROR  6  at  0   - PROGRAM ABORTED\n"
                                 "Overflow\n" +
                                     m.folder.file("MAP.MPR") +
                                     " line 10: the frame Width=1E+30 does not fit "
                                     "in the 128 columns of the map\n"))
      << run.output;
  EXPECT_EQ(m.folder.read("MAP.DEF"), MapOnly::data("MAP.DEF"));
  EXPECT_FALSE(m.folder.exists("MAP.INI"));
  EXPECT_FALSE(m.folder.exists("TMP1.$"));

  // From the command line the fatal line names the map, not the record
  // store that is open while the map is read.
  testing::CommandRun batch = testing::run_with_args(m.folder.path(), {"MAP"});
  EXPECT_EQ(batch.status, 2);
  // Here the whole error text is compared. The mission was given as plain MAP, so the map appears
  // without a folder, unlike in the screen run above.
  EXPECT_EQ(batch.err,
            "tolk: error: MAP.MPR: Overflow (failure 6): MAP.MPR line 10: the frame "
            "Width=1E+30 does not fit in the 128 columns of the map\n");
  EXPECT_EQ(m.folder.read("MAP.DEF"), MapOnly::data("MAP.DEF"));
  EXPECT_FALSE(m.folder.exists("MAP.INI"));
}

TEST(MapOnly, AMissingMapEndsTheRunNamingTheMapFile) {
  MapOnly m;
  // The constructor has already written the map, so it is taken away again here. If the removal
  // failed, the run would find its map and the status check would catch it.
  std::remove(m.folder.file("MAP.MPR").c_str());
  testing::ProgramRun run = m.run();
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(testing::ends_with(run.output,
                                 "Importing map data.....      \n\n"
                                 "FATAL ERROR  53  at  0   - PROGRAM ABORTED\n"
                                 "File Not Found:  " + m.folder.file("MAP.MPR") + "\n" +
                                     m.folder.file("MAP.MPR") +
                                     ": No such file or directory\n"))
      << run.output;
  EXPECT_EQ(m.folder.read("MAP.DEF"), MapOnly::data("MAP.DEF"));
  EXPECT_FALSE(m.folder.exists("MAP.INI"));
  // The abort comes after the import has been announced, so the run is already under way and has
  // to clear its work file on this path too.
  EXPECT_FALSE(m.folder.exists("TMP1.$"));
}

}  // namespace
}  // namespace tolk
