#include "library/library_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

// Rows `first` to `last` of a table, each "k=" + `fields`.
std::string rows(int first, int last, const std::string& fields) {
  std::string text;
  for (int k = first; k <= last; k++) text += std::to_string(k) + "=" + fields + "\n";
  return text;
}

// A library text whose table t holds `bodies[t]` (each line ended by "\n");
// table 1 gives columns 1 to 11 one character wide and table 2 sections 0
// to 36 without records unless `bodies` gives them; every other table is
// empty.
std::string library(const std::map<int, std::string>& bodies) {
  std::map<int, std::string> tables = {{1, rows(1, 11, "1")}, {2, rows(0, 36, ",0")}};
  for (const auto& body : bodies) tables[body.first] = body.second;
  std::string text;
  for (int t = 1; t <= 16; t++) text += tables[t] + "***\n";
  return text;
}

// The number (from 1) of the first line of `text` that is `line`; 0 when
// there is none.
long line_number(const std::string& text, const std::string& line) {
  std::istringstream in(text);
  std::string read;
  for (long n = 1; std::getline(in, read); n++)
    if (read == line) return n;
  return 0;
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
  EXPECT_EQ(rig.ctx.lib->KW[8], "ITEM");
  EXPECT_EQ(rig.ctx.lib->SNAM[36], "[TOLK]");
  EXPECT_EQ(find_section(rig.ctx, "[Trigs]"), 23);
  EXPECT_EQ(find_section(rig.ctx, "[trigs]"), 0);
  EXPECT_EQ(rig.ctx.lib->DEFORDER, "GUARD");
  EXPECT_EQ(rig.ctx.lib->COLS[3], 13);
  EXPECT_EQ(rig.ctx.lib->COLS[12], 73);
  EXPECT_EQ(rig.ctx.names.WP.upper(), 30);
  EXPECT_EQ(rig.ctx.names.WP[30], -1);
  EXPECT_EQ(rig.ctx.names.TNAM.upper(), 20);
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
  EXPECT_EQ(rig.ctx.lib->KW[1], "EVENT");
  EXPECT_EQ(rig.ctx.lib->KW[3], "ITEM");
  EXPECT_EQ(rig.ctx.lib->KW[4], " ACTION");
  EXPECT_EQ(rig.ctx.lib->KW[0], "");  // the blank-then-";" line stored index 0
  EXPECT_EQ(rig.ctx.lib->HTXT[5], "a");
  EXPECT_EQ(rig.ctx.lib->HNAM[5], "B");
  EXPECT_EQ(rig.ctx.lib->HNAM[6], "D");  // "***" behind blanks did not end table 7
  EXPECT_EQ(rig.ctx.lib->L8NAM[4], "SECOND");
  EXPECT_EQ(rig.ctx.lib->DEFORDER, "");
}

TEST(LibraryFile, SectionSharesAndNameTables) {
  testing::Rig rig("");
  ASSERT_EQ(load_failure(rig, library({{2, "0=[A],3\n1=[B],5\n2=[Trigs],0\n" +
                                               rows(3, 36, ",0")}})),
            0);
  EXPECT_EQ(rig.ctx.lib->SBEG[0], 1);
  EXPECT_EQ(rig.ctx.lib->SBEG[1], 4);
  EXPECT_EQ(rig.ctx.lib->SBEG[2], 9);
  EXPECT_EQ(rig.ctx.lib->SBEG[3], 9);
  EXPECT_EQ(rig.ctx.store.SPOS[0], 0);
  EXPECT_EQ(rig.ctx.store.SPOS[1], 3);
  EXPECT_EQ(rig.ctx.store.SPOS[2], 8);
  EXPECT_EQ(rig.ctx.store.SPOS[3], 8);
  // "[Trigs]" has no records; "[Waypoints]" is not named, so it takes the
  // share of section 0.
  EXPECT_EQ(rig.ctx.names.TNAM.upper(), 0);
  EXPECT_EQ(rig.ctx.names.WP.upper(), 3);
}

TEST(LibraryFile, NumbersWrapAndRound) {
  testing::Rig rig("");
  ASSERT_EQ(load_failure(rig, library({
      {6, "0=0,.5,n\n"},
      {9, "2=Hunt,hunt\n0=Sleep,sleep\n"},
      {12, "0=-2,x\n"},
      {16, "2.5=1,two\n3.5=1,four\n"},
  })), 0);
  EXPECT_EQ(rig.ctx.lib->EKND[0], 254);
  EXPECT_FLOAT_EQ(rig.ctx.lib->DCOL[0], 0.5f);
  EXPECT_EQ(rig.ctx.lib->DNAM[0], "N");
  EXPECT_EQ(rig.ctx.lib->DEFORDER, "SLEEP");  // the last line, not the highest index
  EXPECT_EQ(rig.ctx.lib->MSG[2], "two");
  EXPECT_EQ(rig.ctx.lib->MSG[4], "four");
}

TEST(LibraryFile, EndingEarlyIsInputPastEnd) {
  testing::Rig rig("");
  std::string text = library({});
  text.resize(text.size() - 4);  // drop the sixteenth "***"
  EXPECT_EQ(load_failure(rig, text), kInputPastEnd);
}

TEST(LibraryFile, IndexOutsideItsTableEndsTheRun) {
  static const struct {
    int table;
    const char* line;
  } cases[] = {
      {8, "8=X\n"}, {8, "-1=X\n"}, {16, "-2=1,x\n"}, {1, "13=4\n"}, {15, "201=1,A,B\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    testing::Rig rig("");
    std::string detail;
    std::string text = library({{c.table, std::string("; x\n") + c.line}});
    EXPECT_EQ(load_failure(rig, text, &detail), kSubscriptOutOfRange);
    std::string line(c.line, std::string(c.line).size() - 1);
    EXPECT_EQ(detail.find("TOLK.LIB line " + std::to_string(line_number(text, line)) + ": "),
              0u)
        << detail;
  }
}

TEST(LibraryFile, ValuesThatMakeNoSenseEndTheRun) {
  const std::string columns = "1=70\n2=8\n" + rows(3, 11, "1");
  static const struct {
    int table;
    std::string body;
    const char* line;    // the line named
    const char* detail;  // behind "TOLK.LIB line <n>: "
  } cases[] = {
      {1, "1=1e30\n", "1=1e30", "width 1e30 is outside 1 to 78"},
      {1, "1=-1\n", "1=-1", "width -1 is outside 1 to 78"},
      {1, "1=0\n", "1=0", "width 0 is outside 1 to 78"},
      {1, "1=79\n", "1=79", "width 79 is outside 1 to 78"},
      {1, columns, "3=1", "column 3 ends at position 79, beyond position 78"},
      {2, "0=[A],1e30\n", "0=[A],1e30", "count 1e30 is outside 0 to 1048576"},
      {2, "0=[A],-1\n", "0=[A],-1", "count -1 is outside 0 to 1048576"},
      {2, "0=[A],1048576\n1=[B],1\n", "1=[B],1",
       "the sections up to 1 take more than 1048576 records"},
      {6, "0=1.5,0,N\n", "0=1.5,0,N", "row fraction 1.5 is outside 0 to 1"},
      {6, "0=0,-0.5,N\n", "0=0,-0.5,N", "column fraction -0.5 is outside 0 to 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    testing::Rig rig("");
    std::string detail;
    std::string text = library({{c.table, c.body}});
    EXPECT_EQ(load_failure(rig, text, &detail), kOverflow);
    EXPECT_EQ(detail, "TOLK.LIB line " + std::to_string(line_number(text, c.line)) +
                          ": " + c.detail);
  }
  // The largest values are taken: eleven columns ending at position 78, all
  // records in one section.
  testing::Rig rig("");
  EXPECT_EQ(load_failure(rig, library({{1, "1=68\n" + rows(2, 11, "1")},
                                       {2, "0=[A],0\n1=[B],1048576\n" +
                                               rows(2, 36, ",0")}})),
            0);
  EXPECT_EQ(rig.ctx.lib->COLS[12], 79);
  EXPECT_EQ(rig.ctx.store.SPOS[2], 1048576);
}

TEST(LibraryFile, ColumnsAndSectionsOutOfOrderOrLeftOutEndTheRun) {
  // Table 1 starts at line 1; table 2 at line 13, behind the eleven default
  // columns and their "***".
  static const struct {
    int table;
    std::string body;
    long line;  // the line named
    const char* detail;
  } cases[] = {
      {1, "1=1\n3=1\n", 2,
       "row 3 of table 1 stands where row 2 must: rows 1 to 11 in this order, "
       "none left out"},
      {1, "0=1\n", 1,
       "row 0 of table 1 stands where row 1 must: rows 1 to 11 in this order, "
       "none left out"},
      {1, rows(1, 9, "1"), 10,
       "table 1 ends before row 10: rows 1 to 11 in this order, none left out"},
      {2, "0=,0\n1=,0\n1=,0\n", 15,
       "row 1 of table 2 stands where row 2 must: rows 0 to 36 in this order, "
       "none left out"},
      {2, rows(0, 35, ",0"), 49,
       "table 2 ends before row 36: rows 0 to 36 in this order, none left out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    testing::Rig rig("");
    std::string detail;
    EXPECT_EQ(load_failure(rig, library({{c.table, c.body}}), &detail),
              kSubscriptOutOfRange);
    EXPECT_EQ(detail, "TOLK.LIB line " + std::to_string(c.line) + ": " + c.detail);
  }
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
    EXPECT_EQ(rig.ctx.lib->game.present, c.checks);
    EXPECT_EQ(rig.ctx.lib->game.GAMEON[2], c.checks ? 1 : 0);
  }
  testing::Rig rig("");
  ASSERT_EQ(load_failure(rig, library({}) + "2=0,79\n20=-2147483648,2147483647\n701=1\n"), 0);
  EXPECT_EQ(rig.ctx.lib->game.GAMEHI[2], 79);
  // Kept in double precision: the bounds of a 32-bit number stay exact.
  EXPECT_EQ(rig.ctx.lib->game.GAMELO[20], -2147483648.0);
  EXPECT_EQ(rig.ctx.lib->game.GAMEHI[20], 2147483647.0);
  EXPECT_EQ(rig.ctx.lib->game.GAMEON[701], 1);
  EXPECT_EQ(rig.ctx.lib->game.GAMEON[700], 0);

  std::string detail;
  std::string tables = library({});
  // The line after the sixteen tables.
  long line = static_cast<long>(std::count(tables.begin(), tables.end(), '\n')) + 1;
  EXPECT_EQ(load_failure(rig, tables + "800=1,2\n", &detail), kSubscriptOutOfRange);
  EXPECT_EQ(detail, "TOLK.LIB line " + std::to_string(line) +
                        ": index 800 is outside table 17 (0 to 799)");
}

// A row of table 17 that is no range of whole numbers ends the load with a
// line naming it, instead of checks that blame the missions.
TEST(LibraryFile, GameCheckRowsThatAreNoRangeEndTheRun) {
  static const struct {
    const char* row;
    const char* detail;
  } cases[] = {
      {"1=abc,def", "the low end \"abc\" is no whole number"},
      {"1=0x10,0x20", "the low end \"0x10\" is no whole number"},
      {"20=nan,nan", "the low end \"nan\" is no whole number"},
      {"2=0,7.5", "the high end \"7.5\" is no whole number"},
      {"2=,79", "the low end \"\" is no whole number"},
      {"2=0,1e3", "the high end \"1e3\" is no whole number"},
      {"2=0,-", "the high end \"-\" is no whole number"},
      {"2=0,1234567890123456", "the high end \"1234567890123456\" is no whole number"},
  };
  std::string tables = library({});
  long line = static_cast<long>(std::count(tables.begin(), tables.end(), '\n')) + 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    testing::Rig rig("");
    std::string detail;
    EXPECT_EQ(load_failure(rig, tables + "2=0,79\n" + c.row + "\n", &detail), kOverflow);
    EXPECT_EQ(detail, "TOLK.LIB line " + std::to_string(line) + ": " + c.detail +
                          " (digits, with \"-\" in front when below 0)");
  }
}

}  // namespace
}  // namespace tolk
