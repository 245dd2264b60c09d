// The formatter on texts, under the shipped library (columns start at 1, 9,
// 16, 27, 37, 47, 52, 57, 62, 67, 70): what it changes, what it keeps byte
// for byte, its warnings and the unified diff of a change.
#include "format/source_format.h"

#include <gtest/gtest.h>

#include "format/unified_diff.h"
#include "test_support.h"

namespace tolk {
namespace {

class Format : public ::testing::Test {
 protected:
  std::string format(const std::string& text, bool ruler = false) {
    FormatOptions options;
    options.ruler = ruler;
    return format_text(rig.ctx, text, options, &warnings);
  }
  testing::Rig rig{testing::source_tree_file("lib/TOLK.LIB")};
  std::vector<FormatWarning> warnings;
};

TEST_F(Format, PutsTheStatementsOfTolkIntoColumns) {
  static const struct {
    const char* source;
    const char* formatted;
  } cases[] = {
      // Tabs, trailing blanks (behind a remark too), a remark's own tab.
      {"[TOLK]\nGREECE\tTRIG\tSTART  \n\tEVENT\tTIME\t0\t; at\tonce  \n",
       "[TOLK]\nGREECE  TRIG   START\n        EVENT  TIME       0         ; at\tonce\n"},
      // A pasted object line in the column form that the compiler writes,
      // its remark behind it.
      {"[TOLK]\n0=Greece,2TNK,256,8385,0,Guard,None ; mine\n",
       "[TOLK]\nGREECE  ITEM   MEDIUMTANK           8385                100  N       GUARD ; mine\n"},
      // A line of blanks and a tab is an empty line.
      {"[TOLK]\n \t \nUSSR    ITEM   HEAVYTANK\n", "[TOLK]\n\nUSSR    ITEM   HEAVYTANK\n"},
      // Other sections, comments, old annotations and block comments stay
      // byte for byte, as does a source without "[TOLK]".
      {"[Basic]\nName=a\tb  \n[Greece]\n\tx \n", "[Basic]\nName=a\tb  \n[Greece]\n\tx \n"},
      {"[TOLK]\n;\tcomment  \n;    ???  Unknown owner  \n//\tblock \n\tin it \n\\\\\t\n",
       "[TOLK]\n;\tcomment  \n;    ???  Unknown owner  \n//\tblock \n\tin it \n\\\\\t\n"},
      // Only the compiler's own header opens its section; another header
      // ends it.
      {"[TOLKS]\n\tA \n[TOLK]\n\tA \n[USSR]\n\tA \n", "[TOLKS]\n\tA \n[TOLK]\n        A\n[USSR]\n\tA \n"},
      // Each line keeps its ending; the last one may have none.
      {"[TOLK]\r\n\tA \r\n\tB\n\tC ", "[TOLK]\r\n        A\r\n        B\n        C"},
      {"[TOLK]\n\tA \r", "[TOLK]\n        A\r"},
      {"", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(format(c.source), c.formatted) << c.source;
    EXPECT_TRUE(warnings.empty()) << c.source;
    // Formatting a formatted source changes nothing.
    EXPECT_EQ(format(c.formatted), c.formatted) << c.source;
  }
}

TEST_F(Format, PutsOrRefreshesOneRulerUnderTheHeader) {
  const std::string ruler = ";1      2      3          4         5         6    7    8    9    10 11";
  std::string once = format("[Basic]\n[TOLK]\nGREECE  TRIG   A\n", true);
  EXPECT_EQ(once, "[Basic]\n[TOLK]\n" + ruler + "\nGREECE  TRIG   A\n");
  EXPECT_EQ(format(once, true), once);
  // An old ruler (of another layout) is refreshed, not doubled; a ruler
  // lower down and a label comment stay.
  EXPECT_EQ(format("[TOLK]\n;1 2 3\n;owner kw\n;1   2\n", true),
            "[TOLK]\n" + ruler + "\n;owner kw\n;1   2\n");
  // A header at the very end gets its line ending before the ruler.
  EXPECT_EQ(format("[TOLK]", true), "[TOLK]\n" + ruler);
}

TEST_F(Format, WarnsOfATextThatRunsIntoTheNextColumnAndLeavesIt) {
  const std::string source =
      "[TOLK]\n"
      "GREECE  TRIG   STARTINGNOW1\n"                          // 12 characters in 11
      "\tEVENT\tTIME\t0\t\t\t\t\t\t\t\t\tTOOLONGHERE\n"        // past the last column
      "        ACTION REINFORCE            A                   TEAMNAMEACROSS\n"  // an action's team type
      "USSR    TEAM   T                    5    7  3\n"        // 5 in 5, 7 in 6, 3 in 7
      "\t\tLONGNAMEXYZ\t1\n"                                   // fits, after tabs
      "\tTEAM\tTEAMNAMETOOLONG\n";                             // after a tab
  std::string formatted = format(source);
  ASSERT_EQ(warnings.size(), 3u) << formatted;
  EXPECT_EQ(warnings[0].line, 2);
  EXPECT_EQ(warnings[0].column, 16);
  EXPECT_EQ(warnings[0].message, "the text runs from column 3 into column 4; left as it stands");
  EXPECT_EQ(warnings[1].line, 3);
  EXPECT_EQ(warnings[1].column, 23);  // behind nine tabs: 37, 47, ... 70, 71, 72
  EXPECT_EQ(warnings[1].formatted_column, 72);
  EXPECT_EQ(warnings[1].message, "the text runs past the end of column 11; left as it stands");
  EXPECT_EQ(warnings[2].line, 7);
  EXPECT_EQ(warnings[2].column, 7);
  EXPECT_EQ(warnings[2].formatted_column, 16);
  EXPECT_NE(formatted.find("GREECE  TRIG   STARTINGNOW1\n"), std::string::npos);
  EXPECT_NE(formatted.find("        TEAM   TEAMNAMETOOLONG\n"), std::string::npos);
}

TEST_F(Format, KeepsAPastedLineThatDoesNotFitTheColumns) {
  // A cell number wider than column 5 would run into column 6.
  const std::string source = "[TOLK]\n0=Greece,2TNK,256,83858385838,0,Guard,None\n";
  EXPECT_EQ(format(source), source);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].line, 2);
  EXPECT_EQ(warnings[0].message, "the pasted line does not fit the columns; left as it stands");
}

TEST_F(Format, NamesTheWarningsPlaceBehindARulerPutIn) {
  format("[TOLK]\nGREECE  TRIG   STARTINGNOW1\n", true);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].line, 2);
  EXPECT_EQ(warnings[0].formatted_line, 3);
}

// The diff as diff -u writes it: three lines of context, the hunks of
// changes near each other joined, a ruler put in as a line added.
TEST_F(Format, TheUnifiedDiffOfAChange) {
  std::vector<std::string> before = {"[TOLK]", "A\t", "c1", "c2", "c3", "c4", "c5", "c6",
                                     "B ",     "c7", "c8", "c9", "c10", "c11", "c12", "c13",
                                     "c14",    "C "};
  FormatOptions options;
  options.ruler = true;
  // (c1 to c14 are statement lines of "[TOLK]" in their columns already.)
  FormatResult result = format_source(rig.ctx, before, options);
  ASSERT_TRUE(result.changed);
  std::string ruler = formatted_texts(result)[1];
  EXPECT_EQ(unified_diff("S.DEF", before, result.lines),
            "--- S.DEF\n+++ S.DEF\n"
            "@@ -1,12 +1,13 @@\n"
            " [TOLK]\n-A\t\n+" + ruler + "\n+A\n c1\n c2\n c3\n c4\n c5\n c6\n-B \n+B\n c7\n c8\n c9\n"
            "@@ -15,4 +16,4 @@\n"
            " c12\n c13\n c14\n-C \n+C\n");
  FormatResult none = format_source(rig.ctx, {"[TOLK]", "A"}, FormatOptions());
  EXPECT_FALSE(none.changed);
  EXPECT_EQ(unified_diff("S.DEF", {"[TOLK]", "A"}, none.lines), "");
}

}  // namespace
}  // namespace tolk
