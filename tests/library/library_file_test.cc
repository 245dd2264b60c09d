#include "library/library_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

// A library text whose table t holds `bodies[t]` (each line ended by "\n");
// every other table is empty.
std::string library(const std::map<int, std::string>& bodies) {
  std::string text;
  for (int t = 1; t <= 16; t++) {
    auto it = bodies.find(t);
    if (it != bodies.end()) text += it->second;
    text += "***\n";
  }
  return text;
}

// Loads `text` and gives the failure it ends in (0 when it loads).
int load_failure(testing::Rig& rig, const std::string& text,
                 std::string* detail = nullptr) {
  rig.folder.write("TOLK.LIB", text);
  try {
    EXPECT_TRUE(load_library(rig.ctx));
  } catch (const FatalError& e) {
    if (detail) *detail = e.detail;
    return e.number;
  }
  return 0;
}

TEST(LibraryFile, LoadsTheSmallLibrary) {
  testing::Rig rig;
  EXPECT_EQ(rig.ctx.KW[8], "ITEM");
  EXPECT_EQ(rig.ctx.SNAM[36], "[TOLK]");
  EXPECT_EQ(find_section(rig.ctx, "[Trigs]"), 23);
  EXPECT_EQ(find_section(rig.ctx, "[trigs]"), 0);
  EXPECT_EQ(rig.ctx.DEFORDER, "GUARD");
  EXPECT_EQ(rig.ctx.COLS[3], 13);
  EXPECT_EQ(rig.ctx.COLS[12], 73);
  EXPECT_EQ(rig.ctx.WP.upper(), 30);
  EXPECT_EQ(rig.ctx.WP[30], -1);
  EXPECT_EQ(rig.ctx.TNAM.upper(), 20);
}

TEST(LibraryFile, MissingLibraryLoadsNothing) {
  testing::Rig rig("");
  EXPECT_FALSE(load_library(rig.ctx));
}

TEST(LibraryFile, CommentsBlanksAndTableEnds) {
  testing::Rig rig("");
  ASSERT_EQ(load_failure(rig, library({
      {3, "; a comment\n"
          "\n"
          "1=EVENT   \n"
          "3=ITEM ;remark\n"
          "4= ACTION\n"
          " ;not a comment\n"},
      {7, "5=a,b\n"
          "  ***\n"
          "6=c,d\n"},
      {8, "4=FIRST\n4=second\n"},
  })), 0);
  EXPECT_EQ(rig.ctx.KW[1], "EVENT");
  EXPECT_EQ(rig.ctx.KW[3], "ITEM");
  EXPECT_EQ(rig.ctx.KW[4], " ACTION");
  EXPECT_EQ(rig.ctx.KW[0], "");  // the blank-then-";" line stored index 0
  EXPECT_EQ(rig.ctx.HTXT[5], "a");
  EXPECT_EQ(rig.ctx.HNAM[5], "B");
  EXPECT_EQ(rig.ctx.HNAM[6], "D");  // "***" behind blanks did not end table 7
  EXPECT_EQ(rig.ctx.L8NAM[4], "SECOND");
  EXPECT_EQ(rig.ctx.DEFORDER, "");
}

TEST(LibraryFile, SectionSharesAndNameTables) {
  testing::Rig rig("");
  ASSERT_EQ(load_failure(rig, library({{2, "0=[A],3\n1=[B],5\n2=[Trigs],0\n"}})), 0);
  EXPECT_EQ(rig.ctx.SBEG[0], 1);
  EXPECT_EQ(rig.ctx.SBEG[1], 4);
  EXPECT_EQ(rig.ctx.SBEG[2], 9);
  EXPECT_EQ(rig.ctx.SBEG[3], 9);
  EXPECT_EQ(rig.ctx.SPOS[0], 0);
  EXPECT_EQ(rig.ctx.SPOS[1], 3);
  EXPECT_EQ(rig.ctx.SPOS[2], 8);
  EXPECT_EQ(rig.ctx.SPOS[3], 8);
  // "[Trigs]" has no records; "[Waypoints]" is not named, so it takes the
  // share of section 0.
  EXPECT_EQ(rig.ctx.TNAM.upper(), 0);
  EXPECT_EQ(rig.ctx.WP.upper(), 3);
}

TEST(LibraryFile, NumbersWrapAndRound) {
  testing::Rig rig("");
  ASSERT_EQ(load_failure(rig, library({
      {6, "0=-2,.5,n\n"},
      {9, "2=Hunt,hunt\n0=Sleep,sleep\n"},
      {16, "2.5=1,two\n3.5=1,four\n"},
  })), 0);
  EXPECT_FLOAT_EQ(rig.ctx.DROW[0], 254);
  EXPECT_FLOAT_EQ(rig.ctx.DCOL[0], 0.5f);
  EXPECT_EQ(rig.ctx.DNAM[0], "N");
  EXPECT_EQ(rig.ctx.DEFORDER, "SLEEP");  // the last line, not the highest index
  EXPECT_EQ(rig.ctx.MSG[2], "two");
  EXPECT_EQ(rig.ctx.MSG[4], "four");
}

TEST(LibraryFile, EndingEarlyIsInputPastEnd) {
  testing::Rig rig("");
  std::string text = library({});
  text.resize(text.size() - 4);  // drop the sixteenth "***"
  EXPECT_EQ(load_failure(rig, text), kInputPastEnd);
  EXPECT_EQ(rig.ctx.CURFILE, "");
}

TEST(LibraryFile, IndexOutsideItsTableEndsTheRun) {
  static const struct {
    int table;
    const char* line;
  } cases[] = {
      {8, "8=X\n"}, {8, "-1=X\n"}, {16, "-2=1,x\n"}, {1, "13=4\n"}, {15, "201=1,A,B\n"},
  };
  for (const auto& c : cases) {
    testing::Rig rig("");
    std::string detail;
    EXPECT_EQ(load_failure(rig, library({{c.table, std::string("; x\n") + c.line}}),
                           &detail),
              kSubscriptOutOfRange)
        << c.line;
    EXPECT_NE(detail.find("TOLK.LIB line " + std::to_string(c.table + 1)),
              std::string::npos)
        << detail;
  }
}

TEST(LibraryFile, WidthsAndCountsThatWouldOverflowEndTheRun) {
  static const struct {
    int table;
    const char* line;
    const char* detail;  // behind "TOLK.LIB line <n>: "
  } cases[] = {
      {1, "1=1e30\n", "width 1e30 is outside 0 to 1000"},
      {1, "1=-1\n", "width -1 is outside 0 to 1000"},
      {2, "0=[A],1e30\n", "count 1e30 is outside 0 to 16777216"},
      {2, "0=[A],-1\n", "count -1 is outside 0 to 16777216"},
      {2, "0=[A],16777216\n1=[B],1\n",
       "the sections up to 1 take more than 16777216 records"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    testing::Rig rig("");
    std::string detail;
    std::string body = std::string("; x\n") + c.line;
    EXPECT_EQ(load_failure(rig, library({{c.table, body}}), &detail), kOverflow);
    long line = c.table + std::count(body.begin(), body.end(), '\n') - 1;
    EXPECT_EQ(detail, "TOLK.LIB line " + std::to_string(line) + ": " + c.detail);
  }
  // The largest values are taken.
  testing::Rig rig("");
  EXPECT_EQ(load_failure(rig, library({{1, "1=1000\n"},
                                       {2, "0=[A],0\n1=[B],16777216\n"}})),
            0);
  EXPECT_EQ(rig.ctx.COLS[2], 1001);
  EXPECT_EQ(rig.ctx.SPOS[2], 16777216);
}

}  // namespace
}  // namespace tolk

namespace tolk {
namespace {

TEST(LibraryFile, TheGameChecksFollowTheSixteenthTable) {
  static const struct {
    const char* after;  // the text behind the sixteenth "***"
    bool checks;
  } cases[] = {
      {"", false},                            // a library of sixteen tables
      {"; only a remark\n\n", false},         // a table 17 without a row
      {"***\n", false},
      {"2=0,79\n9=0,16383\n***\n", true},
      {"2=0,79\n9=0,16383\n", true},          // the file may end the table
      {"2=0,79\n***\nignored\n", true},     // nothing is read after it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    testing::Rig rig("");
    ASSERT_EQ(load_failure(rig, library({}) + c.after), 0);
    EXPECT_EQ(rig.ctx.game_checks, c.checks);
    EXPECT_EQ(rig.ctx.GAMEON[2], c.checks ? 1 : 0);
  }
  testing::Rig rig("");
  ASSERT_EQ(load_failure(rig, library({}) + "2=0,79\n20=-2147483648,2147483647\n701=1\n"), 0);
  EXPECT_EQ(rig.ctx.GAMEHI[2], 79);
  // Kept in double precision: the bounds of a 32-bit number stay exact.
  EXPECT_EQ(rig.ctx.GAMELO[20], -2147483648.0);
  EXPECT_EQ(rig.ctx.GAMEHI[20], 2147483647.0);
  EXPECT_EQ(rig.ctx.GAMEON[701], 1);
  EXPECT_EQ(rig.ctx.GAMEON[700], 0);

  std::string detail;
  EXPECT_EQ(load_failure(rig, library({}) + "800=1,2\n", &detail), kSubscriptOutOfRange);
  EXPECT_EQ(detail, "TOLK.LIB line 17: index 800 is outside table 17 (0 to 799)");
}

}  // namespace
}  // namespace tolk
