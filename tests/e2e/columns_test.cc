// The columns through the real program, with the shipped library: a source
// written with tabs (tests/e2e/tabs/), tolk fmt on a messy source
// (tests/e2e/fmt/) and tolk new.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tolk
