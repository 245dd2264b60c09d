// The texts file and the listing through the real program: both are written
// on a run with errors, and a work file or listing that cannot be made ends
// the run in the fatal report with the source and TUTORIAL.INI whole.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>

#include "test_support.h"

namespace tolk {
namespace {

using testing::files_in;

// A source with one error (the keyword BOGUS is out of order) and text 3 in
// the remark of that line (column 4 of the end-to-end library starts at
// position 23).
const char kSource[] =
    "[TOLK]\n"
    "GOOD  CELL            HOME      1000      1   5\n"
    "GOOD  BOGUS           3         ; `Third text`\n";
const char kTexts[] = "[Tutorial]\r\n1=One\r\n5=Five\r\n";

// The end-to-end library in the current folder, the mission SCEN with an
// empty map and TUTORIAL.INI in its folder "m".
struct Mission {
  Mission() {
    top.write("TOLK.LIB", testing::source_tree_file("tests/e2e/TOLK.LIB"));
    top.make_folder("m");
    top.write("m/SCEN.DEF", kSource);
    top.write("m/SCEN.MPR", "");
    top.write("m/TUTORIAL.INI", kTexts);
  }
  testing::ProgramRun run() { return testing::run_program(top.path(), "m\nSCEN\n"); }
  testing::TempFolder top;
};

TEST(FinalPass, ARunWithErrorsMergesTheTextsAndWritesTheListing) {
  Mission mission;
  testing::ProgramRun run = mission.run();
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_EQ(mission.top.read("m/TUTORIAL.INI"),
            "[Tutorial]\r\n1=One\r\n3=Third text\r\n5=Five\r\n");
  std::string listing = mission.top.read("m/SCEN.XRF");
  EXPECT_NE(listing.find("\n 1133      HOME           1000         +1   +5      <none>\n"),
            std::string::npos)
      << listing;
  EXPECT_EQ(files_in(mission.top.file("m")),
            (std::set<std::string>{"SCEN.DEF", "SCEN.MPR", "SCEN.XRF", "TUTORIAL.INI"}));
  for (const char* work : {"TMP1.$", "TMP2.$", "TMP3.$"})
    EXPECT_FALSE(mission.top.exists(work)) << work;
}

TEST(FinalPass, WhatCannotBeWrittenEndsTheRunWithEverythingWhole) {
  // A folder standing where a file must be written: the work file TMP3.$
  // fails where it is made, the listing's place before any file of the
  // mission is written.
  static const struct {
    const char* what;
    const char* folder;
    const char* tail;  // the end of the transcript ("TOP": the run's folder)
  } cases[] = {
      {"the work file TMP3.$", "TMP3.$",
       "Performing final pass.....   \n"
       "\n"
       "FATAL ERROR  75  at  0   - PROGRAM ABORTED\n"
       "Path/File Access Error\n"
       "TOP/TMP3.$: Is a directory\n"},
      {"the listing", "m/SCEN.XRF",
       "FATAL ERROR  75  at  0   - PROGRAM ABORTED\n"
       "Path/File Access Error\n"
       "m/SCEN.XRF: a folder stands where the run puts a file; nothing was written\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Mission mission;
    mission.top.make_folder(c.folder);
    mission.top.write(std::string(c.folder) + "/keep", "the folder's own file");

    testing::ProgramRun run = mission.run();
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(testing::ends_with(run.output, testing::with_top_folder(c.tail, mission.top.path())))
        << run.output;
    // The files of the mission take their places only at the very end.
    EXPECT_EQ(mission.top.read("m/SCEN.DEF"), kSource);
    EXPECT_EQ(mission.top.read("m/TUTORIAL.INI"), kTexts);
    EXPECT_EQ(mission.top.read(std::string(c.folder) + "/keep"),
              "the folder's own file");
    for (const char* work : {"TMP1.$", "TMP2.$"})
      EXPECT_FALSE(mission.top.exists(work)) << work;
    // No mission file is put in place and no half-made file is left.
    std::set<std::string> mission_files = {"SCEN.DEF", "SCEN.MPR", "TUTORIAL.INI"};
    if (std::string(c.folder).rfind("m/", 0) == 0) mission_files.insert("SCEN.XRF");
    EXPECT_EQ(files_in(mission.top.file("m")), mission_files);
  }
}

}  // namespace
}  // namespace tolk
