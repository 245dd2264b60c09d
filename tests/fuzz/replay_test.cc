// Every input that ever made a fuzz target fail, replayed through the
// target's check: tests/data/fuzz/<target>/ holds them, one file each.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "checks.h"
#include "test_support.h"

namespace tolk {
namespace {

// The targets share one loop, so a new fuzz target needs its row here, with a name that equals its
// folder under tests/data/fuzz.
TEST(FuzzFindings, EveryInputThatFailedOnceHolds) {
  static const struct {
    const char* target;
    std::string (*check)(const std::string&);
  } targets[] = {
      {"compile", fuzz::check_compile},
      {"import", fuzz::check_import},
      {"import_compile", fuzz::check_import_compile},
      {"map", fuzz::check_map},
      {"splitter", fuzz::check_splitter},
      {"numbers", fuzz::check_numbers},
      {"cut", fuzz::check_cut},
      {"object_line", fuzz::check_object_line},
      {"format", fuzz::check_format},
      {"lsp", fuzz::check_lsp},
  };
  long replayed = 0;
  for (const auto& t : targets) {
    std::filesystem::path folder =
        std::filesystem::path(TOLK_SOURCE_DIR) / "tests/data/fuzz" / t.target;
    // A target that has never failed may have no folder, and directory_iterator throws on a
    // missing one.
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::string name = std::string(t.target) + "/" + entry.path().filename().string();
      SCOPED_TRACE(name);
      std::string input =
          testing::source_tree_file("tests/data/fuzz/" + name);
      // A check returns the empty string when the input holds. EXPECT rather than ASSERT lets the
      // remaining inputs run after a failure.
      EXPECT_EQ(t.check(input), "");
      replayed++;
    }
  }
  // Since missing folders are skipped above, a wrong source path would otherwise pass without
  // replaying anything.
  EXPECT_GT(replayed, 0);
}

TEST(FuzzFindings, TheInputSplitsIntoItsParts) {
  fuzz::CompileInput c = fuzz::split_compile_input(
      "LIB\n--8<--\nDEF\n--8<--\nMPR\nx--8<--\n--8<--\n");
  EXPECT_EQ(c.library, "LIB\n");
  EXPECT_EQ(c.source, "DEF\n");
  EXPECT_EQ(c.map, "MPR\nx--8<--\n");  // not a line of its own
  EXPECT_TRUE(c.has_tutorial);
  // The third separator ends the input, so the tutorial part is there but empty, which
  // has_tutorial keeps apart from a missing one.
  EXPECT_EQ(c.tutorial, "");
  EXPECT_FALSE(c.has_last);
  EXPECT_EQ(c.answers, "");
}

}  // namespace
}  // namespace tolk
