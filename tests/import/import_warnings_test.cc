// The warnings of tolk import, one case for each kind: the line of
// standard error, the same text as a comment in the source, the mission's
// own lines kept as comments there, exit status 1, and a source that still
// compiles without errors with the shipped library (the game's checks
// included) beside a TUTORIAL.INI with the text that the cases show. Where
// the original itself breaks a rule of the game that the checks enforce
// (an old layout, more trigger lines than the game holds), the import
// keeps what it can and the compilation reports that rule, and nothing
// else.
#include <gtest/gtest.h>

#include "import/import_support.h"
#include "test_support.h"

namespace tolk {
namespace {

const char kBasic[] = "[Basic]\nNewINIFormat=3\n";
// A trigger line whose values are all expressible, for the cases that
// need one to refer to: line 4 of each mission below that starts with
// kBasic and "[Trigs]".
const char kGood[] = "good=0,1,0,0,13,-1,20,0,-1,-1,11,-1,-1,5,0,-1,-1,-1\n";
// The game's TUTORIAL.INI with text 5, which kGood shows (action 11).
const char kTexts[] = "[Tutorial]\n5=Hold the bridge.\n";

std::string mission(const std::string& body) { return std::string(kBasic) + body; }

// `count` trigger lines like kGood, named t0, t1, ...
std::string many_triggers(int count) {
  std::string lines;
  for (int k = 0; k < count; k++)
    lines += "t" + std::to_string(k) + std::string(kGood).substr(4);
  return lines;
}

TEST(ImportWarnings, EachKindIsNamedAndKeptAsAComment) {
  const std::string good = kGood;
  const struct {
    const char* kind;
    std::string mission;
    long line;
    const char* text;
    // The game's check that the compilation reports at every error, when
    // the original breaks a rule of the game.
    const char* game_error = nullptr;
  } cases[] = {
      {"old layout",
       "[Basic]\nNewINIFormat=0\n[Trigs]\n" + good, 4,
       "the line is in the layout of NewINIFormat 0 (the source writes 2 and above only)",
       "[Basic] needs NewINIFormat=3"},
      {"format", "[Basic]\nNewINIFormat=2\n[Trigs]\n" + good, 2,
       "the game's checks refuse NewINIFormat 2 (kept: the layout of [MapPack] goes with it)",
       "[Basic] needs NewINIFormat=3"},
      {"bad line", mission("[Trigs]\nshort=0,1,0,0,13\n"), 4,
       "the line has 5 values: the game misreads it"},
      {"unknown event", mission("[Trigs]\nx=0,1,0,0,40,-1,-1,0,-1,-1,11,-1,-1,5,0,-1,-1,-1\n"), 4,
       "the library has no event 40"},
      {"unknown action", mission("[Trigs]\nx=0,1,0,0,13,-1,20,0,-1,-1,50,-1,-1,-1,0,-1,-1,-1\n"), 4,
       "the library has no action 50"},
      {"unknown team mission", mission("[TeamTypes]\nt=2,0,7,0,0,-1,-1,1,E1:1,1,17:0\n"), 4,
       "the library has no team mission 17"},
      {"outside the kind", mission("[Trigs]\nx=0,1,0,0,13,5,20,0,-1,-1,11,-1,-1,5,0,-1,-1,-1\n"), 4,
       "5 is not a value that its kind takes"},
      {"unknown house number",
       mission("[Trigs]\nx=0,25,0,0,13,-1,20,0,-1,-1,11,-1,-1,5,0,-1,-1,-1\n"), 4,
       "the library has no house 25"},
      {"unknown house name", mission("[UNITS]\n0=Atlantis,3TNK,256,500,0,Guard,None\n"), 4,
       "the library has no house Atlantis"},
      {"unknown object type", mission("[UNITS]\n0=USSR,ANT1,256,500,0,Guard,None\n"), 4,
       "the library has no object type ANT1 of this section"},
      {"unknown order", mission("[UNITS]\n0=USSR,3TNK,256,500,0,Dance,None\n"), 4,
       "the library has no order Dance"},
      {"strength", mission("[UNITS]\n0=USSR,3TNK,300,500,0,Guard,None\n"), 4,
       "no percentage gives the strength 300"},
      {"facing", mission("[UNITS]\n0=USSR,3TNK,256,500,100,Guard,None\n"), 4,
       "the facing 100 is written as 96, SE (the nearest of the sixteen directions)"},
      {"flags", mission("[Trigs]\nx=3,1,0,0,13,-1,20,0,-1,-1,11,-1,-1,5,0,-1,-1,-1\n"), 4,
       "no letters give the flags 3"},
      {"out of range", mission("[TeamTypes]\nt=2,0,40,0,0,-1,-1,1,E1:1,1,8:0\n"), 4,
       "40 lies outside what its column takes"},
      {"too long", mission("[STRUCTURES]\n0=USSR,FACT,256,500,0,None,1000,0\n"), 4,
       "1000 is longer than its column"},
      {"unknown trigger", mission("[UNITS]\n0=USSR,3TNK,256,500,0,Guard,nosuch\n"), 4,
       "nosuch names no trigger"},
      {"unknown team type",
       mission("[Trigs]\nx=0,1,0,0,13,-1,20,0,-1,-1,4,3,-1,-1,0,-1,-1,-1\n"), 4,
       "3 names no team type"},
      {"waypoint not set",
       mission("[Trigs]\nx=0,1,0,0,13,-1,20,0,-1,-1,17,-1,-1,5,0,-1,-1,-1\n"), 4,
       "waypoint 5 is not set"},
      {"shared waypoint",
       mission("[Waypoints]\n1=500\n2=500\n[Trigs]\nx=0,1,0,0,13,-1,20,0,-1,-1,17,-1,-1,2,0,-1,-1,-1\n"),
       7, "waypoint 2 stands at the cell of an earlier waypoint: a place gives the earlier one"},
      {"waypoint number", mission("[Waypoints]\n500=600\n"), 4,
       "waypoint 500 lies outside the compiler's waypoints"},
      {"bad cell", mission("[UNITS]\n0=USSR,3TNK,256,-5,0,Guard,None\n"), 4,
       "the cell -5 is no place"},
      {"global number",
       mission("[Trigs]\nx=0,1,0,0,13,-1,20,0,-1,-1,28,-1,-1,3,0,-1,-1,-1\n"), 4,
       "global 3 is global 1 of the source (the compiler numbers globals in the order the "
       "source first names them)"},
      {"missing part", mission("[UNITS]\n0=USSR,3TNK,256,500,0\n"), 4,
       "the order is missing: the source always writes one"},
      {"jump", mission("[TeamTypes]\nt=2,0,7,0,0,-1,-1,1,E1:1,2,6:0,8:0\n"), 4,
       "the jump step 6:0 is not the last step"},
      {"no members", mission("[TeamTypes]\nt=2,0,7,0,0,-1,-1,0,1,8:0\n"), 4,
       "the team type has no members"},
      {"too many values",
       mission("[TeamTypes]\nt=2,0,7,0,0,-1,-1,1,E1:1,26" + std::string(26, 'x') + "\n"), 4,
       "the line has 63 values: the compiler keeps 60"},
      {"depends on one left out",
       mission("[TeamTypes]\nempty=2,0,7,0,0,-1,-1,0,1,8:0\n"
               "[UNITS]\n0=USSR,3TNK,256,500,0,Guard,None\n1=USSR,3TNK,256,501,0,Guard,x\n"
               "[Trigs]\nx=0,1,0,0,13,-1,20,0,-1,-1,4,0,-1,-1,0,-1,-1,-1\n"),
       9, "team type EMPTY is left out of the source"},
      {"kept inert",
       mission("[Trigs]\nbad=0,25,0,0,13,-1,20,0,-1,-1,11,-1,-1,5,0,-1,-1,-1\n"
               "[UNITS]\n0=USSR,3TNK,256,500,0,Guard,bad\n"),
       4,
       "the trigger BAD is kept without its events and actions, so that the triggers after "
       "it keep their numbers"},
      {"ignored part", mission("[Trigs]\nx=0,1,0,0,13,-1,20,7,-1,-1,11,-1,-1,5,0,-1,-1,-1\n"), 4,
       "the game never reads the second event (left out)"},
      {"ignored line", mission("[Waypoints]\n07=500\n"), 4,
       "the game never reads this line: 07 (left out)"},
      {"waypoint beyond the game's", mission("[Waypoints]\n101=500\n"), 4,
       "the game never reads this line: 101 (left out)"},
      {"section in another case", mission("[units]\n0=USSR,3TNK,256,500,0,Guard,None\n"), 3,
       "the game never reads the section units (left out)"},
      {"duplicate section", mission("[Basic]\nName=again\n"), 3, "the section Basic stands twice"},
      {"own section", mission("[TOLK]\nGREECE  TRIG   X\n"), 3,
       "the section TOLK is the compiler's own (left out)"},
      {"digest", mission("[Digest]\n1=abcdef\n"), 3,
       "the game refuses a mission whose section Digest does not match it (left out)"},
      {"no room", mission("[Trigs]\n" + many_triggers(161)), 164,
       "the compiler has room for 160 trigger lines only", "More than the game holds [0,79]"},
      {"base list", mission("[Base]\nPlayer=USSR\nCount=2\n000=FACT,500\n"), 5,
       "the base list has no entry 001"},
      // A count far beyond the lines is one warning (it took 20 GB, one
      // warning for each number; a fuzz finding).
      {"base list far too short", mission("[Base]\nPlayer=USSR\nCount=2000000000\n000=FACT,500\n"),
       5, "the base list has no entries 001 to 1999999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    std::string m = c.mission;
    // The too-many-values case: 26 steps "8:0" in place of the x's: 7
    // header values, the member count, one member of 2, the step count and
    // 52 step values make 63.
    size_t xs = m.find(std::string(26, 'x'));
    if (xs != std::string::npos) {
      std::string steps;
      for (int k = 0; k < 26; k++) steps += ",8:0";
      m.replace(xs, 26, steps);
    }
    testing::ImportRun run =
        testing::import_and_compile(testing::source_tree_file("lib/TOLK.LIB"), m, kTexts);
    std::string line = "orig/GEN.INI:" + std::to_string(c.line) + ":1: warning: " + c.text;
    EXPECT_EQ(run.import_status, 1);
    EXPECT_NE(run.warnings.find(line + "\n"), std::string::npos) << run.warnings;
    EXPECT_NE(run.source.find("\n; " + line + "\n"), std::string::npos) << run.source;
    std::vector<std::string> errors = testing::error_messages(run.diagnostics);
    if (!c.game_error) {
      EXPECT_EQ(run.compile_status, 0) << run.diagnostics << run.source;
      EXPECT_TRUE(errors.empty()) << run.diagnostics;
      continue;
    }
    EXPECT_FALSE(errors.empty()) << run.source;
    for (const std::string& error : errors) EXPECT_EQ(error, c.game_error) << run.source;
  }
}

TEST(ImportWarnings, TheMissionsLinesStayInTheSourceAsComments) {
  std::string m = mission("[UNITS]\n0=USSR,3TNK,300,500,0,Guard,None ; why?\n");
  testing::ImportRun run = testing::import_and_compile(testing::source_tree_file("lib/TOLK.LIB"), m);
  EXPECT_EQ(run.warnings,
            "orig/GEN.INI:4:1: warning: no percentage gives the strength 300\n"
            "wrote GEN.DEF, GEN.MPR\n");
  // A comment with a "?" begins with a blank: the compiler would take it
  // for an annotation of its own and drop it.
  EXPECT_NE(run.source.find("\n ; 0=USSR,3TNK,300,500,0,Guard,None ; why?\n"), std::string::npos)
      << run.source;
  EXPECT_EQ(run.compile_status, 0);
  EXPECT_EQ(run.mission.find("[UNITS]"), std::string::npos);
}

}  // namespace
}  // namespace tolk
