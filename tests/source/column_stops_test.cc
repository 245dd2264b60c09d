#include "source/column_stops.h"

#include <gtest/gtest.h>

namespace tolk {
namespace {

// The column starts of the shipped library: 1, 9, 16, 27, 37, 47, 52, 57,
// 62, 67, 70.
Table<long> shipped_starts() {
  Table<long> starts(12, 0);
  const long values[] = {1, 9, 16, 27, 37, 47, 52, 57, 62, 67, 70};
  for (long k = 1; k <= 11; k++) starts[k] = values[k - 1];
  return starts;
}

TEST(TabStops, ATabMovesToTheNextColumnStart) {
  static const struct {
    const char* line;
    const char* expanded;
  } cases[] = {
      {"GREECE\tTRIG\tSTART", "GREECE  TRIG   START"},
      {"\tEVENT\tTIME\t0", "        EVENT  TIME       0"},
      // Two tabs in a row pass over a column; a tab at a column's start
      // moves to the next one.
      {"GREECE\t\tX", "GREECE         X"},
      {"12345678\tX", "12345678       X"},
      {"        \tX", "               X"},
      // Behind a space the tab still goes on to the next start.
      {"GREECE \tTRIG", "GREECE  TRIG"},
      // A remark and a text keep their tabs; blanks before the remark are
      // the line's own.
      {"USSR\tITEM ;\tnote", "USSR    ITEM ;\tnote"},
      {"\tACTION\tTEXT\t21\t`a\tb`\t;c", "        ACTION TEXT       21        `a\tb`\t;c"},
      {"", ""},
  };
  Table<long> starts = shipped_starts();
  for (const auto& c : cases) {
    std::string line = c.line;
    expand_tabs(line, starts, 11);
    EXPECT_EQ(line, c.expanded) << c.line;
  }
}

TEST(TabStops, FromTheLastColumnOnATabIsOneBlank) {
  Table<long> starts = shipped_starts();
  std::string line = std::string(69, 'x') + "\tY\tZ";
  EXPECT_TRUE(expand_tabs(line, starts, 11));
  EXPECT_EQ(line, std::string(69, 'x') + " Y Z");
  std::string plain = "GREECE  TRIG";
  EXPECT_FALSE(expand_tabs(plain, starts, 11));
  std::string in_remark = "A ;\t";
  EXPECT_FALSE(expand_tabs(in_remark, starts, 11));
  EXPECT_EQ(in_remark, "A ;\t");
}

}  // namespace
}  // namespace tolk
