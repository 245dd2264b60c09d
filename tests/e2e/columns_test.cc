// The columns through the real program, with the shipped library: a source
// written with tabs (tests/e2e/tabs/), tolk fmt on a messy source
// (tests/e2e/fmt/) and tolk new.
#include <gtest/gtest.h>

#include "game/game_reader.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::CommandRun;
using testing::TempFolder;

std::string case_file(const std::string& name) {
  return testing::source_tree_file("tests/e2e/" + name);
}

// A folder with the shipped library and the files `files` of tests/e2e/.
struct Folder {
  explicit Folder(const std::vector<std::pair<std::string, std::string>>& files = {}) {
    folder.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
    for (const auto& [name, from] : files) folder.write(name, case_file(from));
  }
  CommandRun run(const std::vector<std::string>& args) {
    return testing::run_with_args(folder.path(), args);
  }
  TempFolder folder;
};

// A group written with tabs compiles into the same mission as the same
// group written with blanks, and the rewritten source holds the expanded
// lines (the tabs of other sections, comments and remarks stay).
TEST(Tabs, CompileAsTheColumnsTheyMoveTo) {
  Folder tabs({{"SCEN.DEF", "tabs/SCEN.DEF"}, {"SCEN.MPR", "tabs/SCEN.MPR"}});
  Folder blanks({{"SCEN.DEF", "tabs/expect/SCEN.DEF"}, {"SCEN.MPR", "tabs/SCEN.MPR"}});
  CommandRun with_tabs = tabs.run({"SCEN"});
  CommandRun with_blanks = blanks.run({"SCEN"});
  EXPECT_EQ(with_tabs.status, 0) << with_tabs.err;
  EXPECT_EQ(with_blanks.status, 0) << with_blanks.err;
  EXPECT_EQ(with_tabs.err, "");
  EXPECT_EQ(tabs.folder.read("SCEN.DEF"), case_file("tabs/expect/SCEN.DEF"));
  EXPECT_EQ(blanks.folder.read("SCEN.DEF"), case_file("tabs/expect/SCEN.DEF"));
  ASSERT_TRUE(tabs.folder.exists("SCEN.INI"));
  EXPECT_EQ(tabs.folder.read("SCEN.INI"), blanks.folder.read("SCEN.INI"));
  // The briefing's tab is passed through as it stands.
  EXPECT_NE(tabs.folder.read("SCEN.INI").find("1=Hold\tthe camp."), std::string::npos);
}

// tolk fmt on a messy source: --check shows the change (a diff that patch
// applies) and exits with 1, fmt writes the form derived by hand
// (tests/e2e/fmt/expect/SCEN.DEF) and warns of the text behind the last
// column, a second fmt changes nothing, and the compile gives the same
// mission file before and after.
TEST(Fmt, FormatsAMessySourceOnceAndForAll) {
  const std::string formatted = case_file("fmt/expect/SCEN.DEF");
  Folder top({{"SCEN.DEF", "fmt/SCEN.DEF"}, {"SCEN.MPR", "fmt/SCEN.MPR"}});
  Folder before({{"SCEN.DEF", "fmt/SCEN.DEF"}, {"SCEN.MPR", "fmt/SCEN.MPR"}});
  const std::string warning =
      "SCEN.DEF:27:35: warning: the text runs past the end of column 11; left as it stands\n";

  CommandRun check = top.run({"fmt", "--check", "SCEN"});
  EXPECT_EQ(check.status, 1);
  EXPECT_EQ(check.out.rfind("--- SCEN.DEF\n+++ SCEN.DEF\n@@ -16,16 +16,16 @@\n", 0), 0u)
      << check.out;
  EXPECT_EQ(check.err, warning);
  EXPECT_EQ(top.folder.read("SCEN.DEF"), case_file("fmt/SCEN.DEF"));
  top.folder.write("change.diff", check.out);
  CommandRun patched = testing::run_with_args(
      top.folder.path(), {"-s", "-o", "patched.DEF", "SCEN.DEF", "change.diff"}, "", "patch");
  if (patched.status != 127) {
    EXPECT_EQ(patched.status, 0) << patched.out << patched.err;
    EXPECT_EQ(top.folder.read("patched.DEF"), formatted);
  }

  CommandRun fmt = top.run({"fmt", "SCEN.DEF"});
  EXPECT_EQ(fmt.status, 0) << fmt.err;
  EXPECT_EQ(fmt.out, "SCEN.DEF formatted\n");
  // Written, the warning names the place in the formatted source.
  EXPECT_EQ(fmt.err, "SCEN.DEF:27:80: warning: the text runs past the end of column 11; left as it stands\n");
  EXPECT_EQ(top.folder.read("SCEN.DEF"), formatted);
  EXPECT_FALSE(top.folder.exists("SCEN.DEF.$"));

  CommandRun again = top.run({"fmt", "SCEN"});
  EXPECT_EQ(again.status, 0);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(top.folder.read("SCEN.DEF"), formatted);
  CommandRun clean = top.run({"fmt", "--check", "SCEN"});
  EXPECT_EQ(clean.status, 0);
  EXPECT_EQ(clean.out, "");

  CommandRun compiled = top.run({"SCEN"});
  CommandRun compiled_before = before.run({"SCEN"});
  EXPECT_EQ(compiled.status, 0) << compiled.err;
  EXPECT_EQ(compiled_before.status, 0) << compiled_before.err;
  ASSERT_TRUE(top.folder.exists("SCEN.INI"));
  EXPECT_EQ(top.folder.read("SCEN.INI"), before.folder.read("SCEN.INI"));
}

TEST(Fmt, StatusTwoForASourceThatCannotBeReadOrALibraryMissing) {
  Folder top;
  CommandRun missing = top.run({"fmt", "GONE"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err.rfind("tolk: error: GONE.DEF: ", 0), 0u) << missing.err;
  TempFolder empty;
  empty.write("A.DEF", "[TOLK]\n");
  CommandRun no_library = testing::run_with_args(empty.path(), {"fmt", "--lib", "NO.LIB", "A"});
  EXPECT_EQ(no_library.status, 2);
  EXPECT_EQ(no_library.err.rfind("ERROR: File TOLK.LIB missing", 0), 0u) << no_library.err;
  CommandRun usage = top.run({"fmt"});
  EXPECT_EQ(usage.status, 2);
  EXPECT_EQ(usage.err,
            "tolk: no source given\nUsage: tolk fmt [--lib FILE] [--check] [--ruler] SOURCE...\n"
            "Try 'tolk fmt --help' for more information.\n");
}

// tolk new: a mission that compiles with "No errors." and no warning under
// the shipped library and loads in the game; formatted already; never
// replaced without --force.
TEST(New, WritesAMissionThatCompilesCleanlyAndLoads) {
  Folder top;
  top.folder.make_folder("work");
  CommandRun made = top.run({"new", "-o", "work", "FIRST"});
  EXPECT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out,
            "Mission FIRST written: work/FIRST.DEF, work/FIRST.MPR, work/TUTORIAL.INI.\n"
            "Compile it with: tolk work/FIRST\n");
  std::string source = top.folder.read("work/FIRST.DEF");

  CommandRun formatted = top.run({"fmt", "--check", "--ruler", "work/FIRST"});
  EXPECT_EQ(formatted.status, 0) << formatted.out;

  CommandRun compiled = top.run({"work/FIRST"});
  EXPECT_EQ(compiled.status, 0) << compiled.err;
  EXPECT_EQ(compiled.err, "");
  EXPECT_NE(compiled.out.find("No errors."), std::string::npos) << compiled.out;
  EXPECT_EQ(compiled.out.find("warning"), std::string::npos) << compiled.out;
  EXPECT_EQ(top.folder.read("work/FIRST.DEF"), source);  // no annotation
  std::string mission = top.folder.read("work/FIRST.INI");
  EXPECT_EQ(testing::game_reading_problems(mission, top.folder.read("work/TUTORIAL.INI")),
            std::vector<std::string>());
  // The player's view starts at waypoint 98, and the frame is the map's.
  EXPECT_NE(mission.find("\n98="), std::string::npos);
  EXPECT_NE(mission.find("[Map]\nTheater=TEMPERATE\nX=40\nY=40\nWidth=48\nHeight=48\n"),
            std::string::npos) << mission;

  CommandRun refused = top.run({"new", "-o", "work", "FIRST"});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "tolk: error: work/FIRST.DEF exists (--force replaces it)\n");
  EXPECT_EQ(top.folder.read("work/FIRST.DEF"), source);
  top.folder.write("work/FIRST.DEF", "mine\n");
  CommandRun forced = top.run({"new", "--force", "-o", "work", "FIRST"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(top.folder.read("work/FIRST.DEF"), source);
  EXPECT_EQ(forced.out.find("TUTORIAL.INI"), std::string::npos);  // it was there
}

}  // namespace
}  // namespace tolk
