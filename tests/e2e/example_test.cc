// The example mission examples/DEMO.* compiled by the real program with the
// shipped library, the way a designer runs it: TOLK.LIB in the current
// folder, the mission's files in the folder answered at the first prompt.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace tolk {
namespace {

std::string example(const std::string& name) {
  return testing::source_tree_file("examples/" + name);
}

TEST(Example, CompilesWithoutErrorsIntoTheExpectedFiles) {
  testing::TempFolder folder;
  folder.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
  for (const char* name : {"DEMO.DEF", "DEMO.MPR", "TUTORIAL.INI"})
    folder.write(name, example(name));

  testing::ProgramRun run =
      testing::run_program(folder.path(), folder.path() + "\nDEMO\n");

  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(testing::ends_with(run.output, "No errors.  Mission file " +
                                        folder.file("DEMO.INI") + " created.\n"))
      << run.output;
  EXPECT_EQ(folder.read("DEMO.INI"), example("expected/DEMO.INI"));
  EXPECT_EQ(folder.read("DEMO.XRF"), example("expected/DEMO.XRF"));
  EXPECT_EQ(folder.read("TUTORIAL.INI"), example("expected/TUTORIAL.INI"));
  // A source without errors comes back as it was: no annotation line, no
  // line rewritten.
  EXPECT_EQ(folder.read("DEMO.DEF"), example("DEMO.DEF"));
  EXPECT_FALSE(folder.exists("TMP1.$"));
  EXPECT_FALSE(folder.exists("TMP2.$"));
  EXPECT_FALSE(folder.exists("TMP3.$"));
}

}  // namespace
}  // namespace tolk
