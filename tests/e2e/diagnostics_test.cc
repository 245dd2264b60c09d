// The command line's diagnostics for the mistakes a designer makes, through
// the real program with the shipped library: the message with the text read
// in quotes and its number, the source line with a caret under the column,
// the mend when one is certain and the notes. Every expected line is
// derived from the shipped library's columns (column 1 from position 1, 8
// wide; column 2 from 9, 7 wide; column 3 from 16, 11 wide; column 4 from
// 27, 10 wide; column 5 from 37, 10 wide) and its tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "test_support.h"

namespace tolk {
namespace {

using testing::CommandRun;
using testing::TempFolder;

// [Basic] and the header of [TOLK]: the statements start at line 6.
const char kHead[] = "[Basic]\nName=Cases\nPlayer=Greece\n\n[TOLK]\n";
const char kHome[] = "GREECE  CELL              HOME      @SW       -10  10\n";

// The caret line under `width` positions from `position`, and the line of
// the mend that starts at `position`.
std::string caret(long position, long width) {
  return "      | " + std::string(static_cast<size_t>(position - 1), ' ') + "^" +
         std::string(static_cast<size_t>(width - 1), '~') + "\n";
}
std::string mend(long position, const std::string& text) {
  return "      | " + std::string(static_cast<size_t>(position - 1), ' ') + text + "\n";
}

struct Case {
  const char* mistake;
  std::string statements;  // after kHead
  std::string err;         // standard error of tolk --check m/CASE
  bool texts = true;       // a TUTORIAL.INI beside the source
  int status = 1;          // 1: errors; 0: warnings alone
  std::string head = kHead;  // the lines before the statements
};

CommandRun check(const Case& c) {
  TempFolder top;
  top.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
  top.make_folder("m");
  top.write("m/CASE.DEF", c.head + c.statements);
  top.write("m/CASE.MPR", testing::source_tree_file("examples/DEMO.MPR"));
  if (c.texts) top.write("m/TUTORIAL.INI", "[Tutorial]\n1=Hold on.\n");
  return testing::run_with_args(top.path(), {"--check", "m/CASE"});
}

TEST(Diagnostics, EachMistakeIsToldByItsCause) {
  const Case cases[] = {
      {"a misspelt object type: the nearest type, and the mend",
       kHome + std::string("GREECE  ITEM   HEAVYTNAK            HOME\n"),
       "m/CASE.DEF:7:16: error: Unknown object type 'HEAVYTNAK' [message 16]\n"
       "    7 | GREECE  ITEM   HEAVYTNAK            HOME\n" +
       caret(16, 11) +
       mend(16, "HEAVYTANK") +
       "m/CASE.DEF:7:16: note: did you mean 'HEAVYTANK'?\n"},
      {"a misspelt keyword: no keyword, the keywords named; the statements after it "
       "draw nothing",
       "GREECE  TRIG   START\n"
       "        EVENT  TIME       5\n"
       "        ACTON  REVEALALL\n"
       "GREECE  TRIG   NEXT\n"
       "        EVENT  TIME       6\n"
       "        ACTION REVEALALL\n",
       "m/CASE.DEF:8:9: error: Statement out of order 'ACTON' [message 15]\n"
       "    8 |         ACTON  REVEALALL\n" +
       caret(9, 7) +
       mend(9, "ACTION") +
       "m/CASE.DEF:8:9: note: 'ACTON' is no keyword (TRIG, EVENT, AND, OR, ACTION, TEAM, "
       "MEMBER, STEP, ITEM, CELL)\n"
       "m/CASE.DEF:8:9: note: did you mean 'ACTION'?\n"},
      {"a misspelt action: the nearest actions, no mend (two are near)",
       "GREECE  TRIG   START\n"
       "        EVENT  TIME       5\n"
       "        ACTION REVEALAL\n",
       "m/CASE.DEF:8:16: error: Unknown action 'REVEALAL' [message 9]\n"
       "    8 |         ACTION REVEALAL\n" +
       caret(16, 11) +
       "m/CASE.DEF:8:16: note: did you mean 'REVEALALL' or 'REVEAL'?\n"},
      {"no owner at all: told once, at the first line that writes a house, not at every "
       "line that carries the blank column 1",
       "        CELL              HOME      @SW       -10  10\n"
       "        TRIG   START\n"
       "        EVENT  TIME       5\n"
       "        ACTION REVEALALL\n",
       "m/CASE.DEF:7:1: error: Not in the game's range [0,19] [message 42]\n"
       "    7 |         TRIG   START\n" +
       caret(1, 8)},
      {"a base that slipped one column left: the text that runs into column 5 named",
       kHome + std::string("GREECE  ITEM   JEEP                HOME\n"),
       "m/CASE.DEF:7:37: error: Unknown cell 'OME' [message 21]\n"
       "    7 | GREECE  ITEM   JEEP                HOME\n" +
       caret(37, 10) +
       "m/CASE.DEF:7:37: note: the text 'HOME' runs from column 4 into column 5 (column 5 "
       "starts at position 37)\n"},
      {"a misspelt cell: the nearest cell name, and the mend",
       kHome + std::string("GREECE  ITEM   JEEP                 HOMW\n"),
       "m/CASE.DEF:7:37: error: Unknown cell 'HOMW' [message 21]\n"
       "    7 | GREECE  ITEM   JEEP                 HOMW\n" +
       caret(37, 10) +
       mend(37, "HOME") +
       "m/CASE.DEF:7:37: note: did you mean 'HOME'?\n"},
      {"a misspelt global: a global of its own, set or tested nowhere else; each "
       "names the other",
       "GREECE  TRIG   START\n"
       "        EVENT  TIME       5\n"
       "        ACTION SETGLOBAL  ALARM\n"
       "GREECE  TRIG   WAKE\n"
       "        EVENT  GLOBALSET  ALRAM\n"
       "        ACTION REVEALALL\n",
       "m/CASE.DEF:8:27: warning: Global set but never tested 'ALARM' [message 49]\n"
       "    8 |         ACTION SETGLOBAL  ALARM\n" +
       caret(27, 10) +
       "m/CASE.DEF:8:27: note: did you mean 'ALRAM'?\n"
       "m/CASE.DEF:10:27: warning: Global tested but never set 'ALRAM' [message 50]\n"
       "   10 |         EVENT  GLOBALSET  ALRAM\n" +
       caret(27, 10) +
       "m/CASE.DEF:10:27: note: did you mean 'ALARM'?\n",
       true, 0},
      {"no TUTORIAL.INI beside a source that writes its texts: one diagnostic, at the "
       "first text",
       "GREECE  TRIG   START\n"
       "        EVENT  TIME       5\n"
       "        ACTION TEXT       1             ; `Hold on.`\n"
       "        ACTION TEXT       2             ; `Move on.`\n",
       "m/CASE.DEF:8:27: error: No such text in TUTORIAL.INI '1' [message 44]\n"
       "    8 |         ACTION TEXT       1             ; `Hold on.`\n" +
       caret(27, 10) +
       "m/CASE.DEF:8:27: note: no TUTORIAL.INI in m/: the mission's texts are not merged\n",
       false},
      {"a text that the game cuts: its own line, the text quoted and marked",
       "GREECE  TRIG   START\n"
       "        EVENT  TIME       5\n"
       "        ACTION REVEALALL\n"
       "        ACTION TEXT       1             ; `Hold; on.`\n",
       "m/CASE.DEF:9:27: error: The game cuts a text at a semicolon 'Hold; on.' [message 45]\n"
       "    9 |         ACTION TEXT       1             ; `Hold; on.`\n" +
       caret(44, 9) +
       "m/CASE.DEF:9:27: note: the game reads the text as far as the ';': 'Hold'\n"},
      {"a value of [Basic] the game does not know, a key it does not spell so: the value "
       "or key quoted, a value beyond column 1 marked itself",
       kHome,
       "m/CASE.DEF:3:1: error: Player is no house of the game 'Grece' [message 37]\n"
       "    3 | Player=Grece\n" +
       caret(8, 5) +
       "m/CASE.DEF:4:1: error: Key not as the game spells it 'brief' [message 41]\n"
       "    4 | brief=<none>\n" +
       caret(1, 8),
       true, 1, "[Basic]\nName=Cases\nPlayer=Grece\nbrief=<none>\n\n[TOLK]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mistake);
    CommandRun run = check(c);
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_EQ(run.err, c.err);
  }
}

// A batch run names a missing source before the map, and finds a mission
// regardless of case on the disk when its exact name is missing and one
// file matches; the outputs take the found file's name, their extensions
// lower case as the found one's.
TEST(Diagnostics, ABatchRunNamesTheSourceFirstAndFindsTheMissionRegardlessOfCase) {
  TempFolder top;
  top.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
  top.make_folder("m");
  CommandRun gone = testing::run_with_args(top.path(), {"m/GONE"});
  EXPECT_EQ(gone.status, 2);
  EXPECT_EQ(gone.err.rfind("tolk: error: m/GONE.DEF: File Not Found (failure 53)", 0), 0u)
      << gone.err;

  top.write("m/Quarry.def", testing::source_tree_file("examples/DEMO.DEF"));
  top.write("m/QUARRY.MPR", testing::source_tree_file("examples/DEMO.MPR"));
  top.write("m/TUTORIAL.INI", testing::source_tree_file("examples/TUTORIAL.INI"));
  CommandRun found = testing::run_with_args(top.path(), {"m/quarry"});
  EXPECT_EQ(found.status, 0) << found.err;
#ifndef _WIN32
  // (Windows' file system finds the name regardless of case itself.)
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(top.file("m")))
    names.insert(entry.path().filename().string());
  EXPECT_EQ(names, (std::set<std::string>{"QUARRY.MPR", "Quarry.def", "Quarry.ini",
                                          "Quarry.xrf", "TUTORIAL.INI"}));
#endif
}

// The annotations in the source keep their form; they stand directly under
// their statement, before the blank and remark lines that follow it.
TEST(Diagnostics, AnAnnotationStandsUnderItsStatement) {
  TempFolder top;
  top.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
  top.make_folder("m");
  top.write("m/CASE.DEF", kHead + std::string(kHome) +
                              "GREECE  ITEM   HEAVYTNAK            HOME\n"
                              "\n"
                              "; the next statement\n"
                              "GREECE  ITEM   JEEP                 HOME\n");
  top.write("m/CASE.MPR", testing::source_tree_file("examples/DEMO.MPR"));
  CommandRun run = testing::run_with_args(top.path(), {"m/CASE"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(top.read("m/CASE.DEF"),
            kHead + std::string(kHome) +
                "GREECE  ITEM   HEAVYTNAK            HOME\n"
                ";              ???????????  Unknown object type\n"
                "\n"
                "; the next statement\n"
                "GREECE  ITEM   JEEP                 HOME\n");
  // The rewritten source's line, as an editor reloads it.
  EXPECT_EQ(run.err.rfind("m/CASE.DEF:7:16: error: Unknown object type 'HEAVYTNAK'", 0), 0u);
  // The next run removes the annotation and puts it in the same place.
  std::string annotated = top.read("m/CASE.DEF");
  run = testing::run_with_args(top.path(), {"m/CASE"});
  EXPECT_EQ(top.read("m/CASE.DEF"), annotated);
}

// Colour on request (never in a pipe unless asked for), the message number
// explained, and the small ones: a check's warnings, map's own help.
TEST(Diagnostics, ColourExplainAndTheSmallOnes) {
  Case typo{"", kHome + std::string("GREECE  ITEM   HEAVYTNAK            HOME\n"), ""};
  TempFolder top;
  top.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
  top.make_folder("m");
  top.write("m/CASE.DEF", kHead + typo.statements);
  top.write("m/CASE.MPR", testing::source_tree_file("examples/DEMO.MPR"));
  CommandRun plain = testing::run_with_args(top.path(), {"--check", "m/CASE"});
  EXPECT_EQ(plain.err.find('\x1b'), std::string::npos);
  CommandRun colour = testing::run_with_args(top.path(), {"--check", "--color=always", "m/CASE"});
  EXPECT_EQ(colour.err.rfind("\x1b[1mm/CASE.DEF:7:16:\x1b[0m \x1b[1;31merror:\x1b[0m Unknown object "
                             "type '\x1b[1mHEAVYTNAK\x1b[0m' [message 16]\n",
                             0),
            0u)
      << colour.err;
  CommandRun never = testing::run_with_args(top.path(), {"--check", "--color=never", "m/CASE"});
  EXPECT_EQ(never.err, plain.err);
  CommandRun bad = testing::run_with_args(top.path(), {"--color=blue", "m/CASE"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("Try 'tolk --help' for more information.\n"), std::string::npos);

  CommandRun explain = testing::run_with_args(top.path(), {"explain", "16"});
  EXPECT_EQ(explain.status, 0);
  EXPECT_EQ(explain.out.rfind("[message 16] Unknown object type\nWhat is wrong: ", 0), 0u);
  CommandRun unknown = testing::run_with_args(top.path(), {"explain", "99"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err, "tolk: explain: no message '99' (the messages are 1 to 61 and 90)\n");
}

TEST(Diagnostics, ACheckCountsItsWarningsWithoutAnnotating) {
  TempFolder top;
  top.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
  top.make_folder("m");
  // A team type that nothing uses: a warning.
  top.write("m/CASE.DEF", kHead + std::string(kHome) +
                              "GREECE  TEAM   RAIDERS              HOME\n"
                              "        MEMBER RIFLEMAN   1\n"
                              "        STEP   GUARD\n");
  top.write("m/CASE.MPR", testing::source_tree_file("examples/DEMO.MPR"));
  CommandRun run = testing::run_with_args(top.path(), {"--check", "m/CASE"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "   9 lines compiled\n\nNo errors.\n1 warning(s).\n");
}

}  // namespace
}  // namespace tolk
