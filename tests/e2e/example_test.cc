// The example missions examples/DEMO.* and examples/MISTAKES.* compiled by
// the real program with the shipped library, the way a designer runs it:
// TOLK.LIB in the current folder, the mission's files in the folder
// answered at the first prompt.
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

// The example of typical mistakes: every one annotated where it stands,
// errors and warnings counted apart, no mission file; compiled once more,
// the annotated source comes back the same.
TEST(Example, TheMistakesAreAnnotatedWhereTheyStand) {
  testing::TempFolder folder;
  folder.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
  for (const char* name : {"MISTAKES.DEF", "MISTAKES.MPR", "TUTORIAL.INI"})
    folder.write(name, example(name));

  for (int run_number = 1; run_number <= 2; run_number++) {
    SCOPED_TRACE(run_number);
    testing::ProgramRun run =
        testing::run_program(folder.path(), folder.path() + "\nMISTAKES\n");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(testing::ends_with(run.output,
                                   "Compilation failed!    12 error(s) detected.\n"
                                   "5 warning(s) annotated in the source.\n"))
        << run.output;
    EXPECT_EQ(folder.read("MISTAKES.DEF"), example("expected/MISTAKES.DEF"));
    EXPECT_FALSE(folder.exists("MISTAKES.INI"));
  }
}

}  // namespace
}  // namespace tolk
