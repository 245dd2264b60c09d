// Round trips of tolk import: a mission file imported, the source compiled
// with the whole shipped library (the game's checks of table 17 included)
// beside the TUTORIAL.INI that holds the texts the mission shows, and the
// compiled mission file compared with the original under the comparison of
// the game's reading (mission_comparison): the example's mission file (with
// its listing and texts also: then line for line, with the designer's names
// and texts) and a few hundred generated ones, all missions that the game
// loads and plays; and the cases of what the compiler numbers otherwise.
#include <gtest/gtest.h>

#include <sstream>

#include "import/import_support.h"
#include "import/mission_comparison.h"
#include "import/mission_generator.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::ImportRun;

std::string shipped_library() { return testing::source_tree_file("lib/TOLK.LIB"); }

// The example's TUTORIAL.INI as its compilation leaves it: the texts of
// the example's mission file.
std::string example_texts() { return testing::source_tree_file("examples/expected/TUTORIAL.INI"); }

// The round trip of `mission` beside `tutorial`: no warnings, no errors
// (not one of the game's checks either), the same mission.
void expect_round_trip(const std::string& mission, const std::string& tutorial) {
  ImportRun run = testing::import_and_compile(shipped_library(), mission, tutorial);
  EXPECT_EQ(run.import_status, 0) << run.warnings;
  ASSERT_EQ(run.compile_status, 0) << run.diagnostics << "\n" << run.source;
  std::string difference = testing::mission_difference(mission, run.mission);
  EXPECT_EQ(difference, "") << "source:\n" << run.source << "\ncompiled:\n" << run.mission;
}

TEST(RoundTrip, TheExampleMissionComesBackTheSame) {
  expect_round_trip(testing::source_tree_file("examples/expected/DEMO.INI"), example_texts());
}

// The listing from its list of triggers on: the symbols and the globals.
std::string symbol_lists(const std::string& listing) {
  size_t at = listing.find("Symbol     Trigger Name");
  return at == std::string::npos ? std::string() : listing.substr(at);
}

// With its listing and TUTORIAL.INI beside it, the example comes back line
// for line with the names and texts of examples/DEMO.DEF, compiled beside a
// TUTORIAL.INI that has none of its texts.
TEST(RoundTrip, TheExampleComesBackWithItsNamesAndTexts) {
  std::string mission = testing::source_tree_file("examples/expected/DEMO.INI");
  std::string listing = testing::source_tree_file("examples/expected/DEMO.XRF");
  testing::ImportInputs inputs;
  inputs.listing = listing;
  inputs.texts = example_texts();
  inputs.tutorial = "[Tutorial]\n1=Build a power plant first.\n";
  ImportRun run = testing::import_and_compile(shipped_library(), mission, inputs);
  EXPECT_EQ(run.warnings, "wrote GEN.DEF, GEN.MPR\n");
  ASSERT_EQ(run.compile_status, 0) << run.diagnostics << "\n" << run.source;
  EXPECT_EQ(testing::ordered_difference(mission, run.mission), "") << run.source;
  EXPECT_EQ(testing::mission_difference(mission, run.mission), "") << run.source;
  EXPECT_EQ(symbol_lists(run.listing), symbol_lists(listing));
  for (const char* line : {"        CELL   98         HOME      10160\n",
                           "        CELL   10         CROSSING  8256\n",
                           "        ACTION KILLTRIG   AMBUSH\n",
                           "        ACTION FORCETRIG  HELP\n",
                           "        STEP   SETGLOBAL  RAIDED\n",
                           "        ACTION TEXT       25        ; `The tesla coils are gone: a "
                           "parachute bomb is ready.`\n"})
    EXPECT_NE(run.source.find(line), std::string::npos) << line << run.source;
  for (const char* text : {"21=Destroy the Soviet radar dome in the north-east.\n",
                           "22=The radar is down. Well done.\n",
                           "23=Reinforcements are on their way.\n",
                           "24=The convoy got away: five minutes less.\n",
                           "25=The tesla coils are gone: a parachute bomb is ready.\n"})
    EXPECT_NE(run.texts.find(text), std::string::npos) << text << run.texts;
}

// Without a listing, the cells of the waypoints whose role the game gives
// are named after it.
TEST(RoundTrip, WaypointsOfARoleAreNamedAfterIt) {
  ImportRun run = testing::import_and_compile(
      shipped_library(), "[Basic]\nNewINIFormat=3\n[Waypoints]\n3=600\n98=700\n99=800\n", "[Tutorial]\n");
  EXPECT_EQ(run.compile_status, 0) << run.diagnostics;
  for (const char* line : {"        CELL   3          WP3       600\n",
                           "        CELL   98         HOME      700\n",
                           "        CELL   99         REINF     800\n"})
    EXPECT_NE(run.source.find(line), std::string::npos) << line << run.source;
}

// A name of the listing that the source cannot use: the made-up name, and
// a warning naming the listing's entry.
TEST(RoundTrip, AListingNameThatIsNoNameGivesWayWithAWarning) {
  std::string mission = "[Basic]\nNewINIFormat=3\n[Waypoints]\n0=600\n[Trigs]\n"
                        "g000=0,1,0,0,13,-1,20,0,-1,-1,17,-1,-1,0,0,-1,-1,-1\n"
                        "g001=0,1,0,0,13,-1,30,0,-1,-1,12,-1,0,-1,0,-1,-1,-1\n";
  std::string listing =
      "Cell#      Cell Name      Formula                   Waypoint\n"
      "-----      ---------      --------------------      --------\n"
      "  600      9LIVES         600          +0   +0        0\n"
      "\n"
      "Symbol     Trigger Name\n"
      "------     ------------\n"
      "g000       BAD-NAME\n"
      "g001       KILLER\n"
      "\n";
  testing::ImportInputs inputs;
  inputs.listing = listing;
  inputs.tutorial = "[Tutorial]\n";
  ImportRun run = testing::import_and_compile(shipped_library(), mission, inputs);
  EXPECT_EQ(run.import_status, 1);
  EXPECT_EQ(run.warnings,
            "orig/GEN.INI:4:1: warning: the listing's name \"9LIVES\" of waypoint 0 is no name "
            "the source can use\n"
            "orig/GEN.INI:6:1: warning: the listing's name \"BAD-NAME\" of g000 is no name the "
            "source can use\n"
            "wrote GEN.DEF, GEN.MPR\n");
  for (const char* line : {"        CELL   0          WP0       600\n", "TRIG   G000\n",
                           "TRIG   KILLER\n", "        ACTION KILLTRIG   G000\n"})
    EXPECT_NE(run.source.find(line), std::string::npos) << line << run.source;
  EXPECT_EQ(run.compile_status, 0) << run.diagnostics;
  EXPECT_EQ(testing::ordered_difference(mission, run.mission), "") << run.source;
}

// Global 5 alone: the compiler numbers the globals from 1 in the order the
// source first names them and the language names none without a statement
// that the mission file holds, so it becomes global 1 (all globals are
// clear at the start: the same mission for the game); its triggers stay.
TEST(RoundTrip, AGlobalNumberedFiveAloneKeepsItsTriggers) {
  std::string mission = "[Basic]\nNewINIFormat=3\n[Trigs]\n"
                        "set=0,1,0,0,13,-1,20,0,-1,-1,28,-1,-1,5,0,-1,-1,-1\n"
                        "test=0,1,0,0,27,-1,5,0,-1,-1,19,-1,-1,7,0,-1,-1,-1\n"
                        "[CellTriggers]\n600=test\n";
  ImportRun run = testing::import_and_compile(shipped_library(), mission, "[Tutorial]\n");
  EXPECT_EQ(run.import_status, 1);
  EXPECT_EQ(run.warnings,
            "orig/GEN.INI:4:1: warning: global 5 is global 1 of the source (the compiler "
            "numbers globals in the order the source first names them)\n"
            "wrote GEN.DEF, GEN.MPR\n");
  ASSERT_EQ(run.compile_status, 0) << run.diagnostics << run.source;
  EXPECT_EQ(testing::section_lines(run.mission, "Trigs"),
            (std::vector<std::string>{"g000=0,1,0,0,13,-1,20,0,-1,-1,28,-1,-1,1,0,-1,-1,-1",
                                      "g001=0,1,0,0,27,-1,1,0,-1,-1,19,-1,-1,7,0,-1,-1,-1"}));
  EXPECT_EQ(testing::section_lines(run.mission, "CellTriggers"),
            (std::vector<std::string>{"600=g001"}));
}

// A facing between two of the sixteen directions is rounded to the nearer.
TEST(RoundTrip, AFacingOfAHundredIsRoundedToTheNearerDirection) {
  ImportRun run = testing::import_and_compile(
      shipped_library(), "[Basic]\nNewINIFormat=3\n[UNITS]\n0=USSR,3TNK,256,500,100,Guard,None\n",
      "[Tutorial]\n");
  EXPECT_EQ(run.import_status, 1);
  EXPECT_EQ(run.warnings,
            "orig/GEN.INI:4:1: warning: the facing 100 is written as 96, SE (the nearest of the "
            "sixteen directions)\n"
            "wrote GEN.DEF, GEN.MPR\n");
  ASSERT_EQ(run.compile_status, 0) << run.diagnostics;
  EXPECT_EQ(testing::section_lines(run.mission, "UNITS", false),
            (std::vector<std::string>{"USSR,3TNK,256,500,96,Guard,None"}));
}

// The number of trigger headers with a name in the source `source`.
long headers(const std::string& source) {
  long count = 0;
  std::istringstream lines(source);
  for (std::string line; std::getline(lines, line);)
    if (line.size() > 15 && line.compare(8, 7, "TRIG   ") == 0) count++;
  return count;
}

// Only what the compiler makes of a group of more than two actions is
// joined: a hand-over to the very next line of the shape of a chain line
// that nothing else names. Every other FORCETRIG stays a trigger of its
// own, and "[Trigs]" comes back line for line.
TEST(RoundTrip, ChainsAreJoinedWhereNothingElseNamesTheirLines) {
  const std::string basic = "[Basic]\nNewINIFormat=3\n[Trigs]\n";
  // The text that action 11 of the first lines below shows.
  const std::string texts = "[Tutorial]\n5=The convoy is late.\n";
  const struct {
    const char* what;
    std::string mission;
    long headers;
  } cases[] = {
      {"a chain line moved to the end",
       basic + "a=0,1,0,1,13,-1,20,0,-1,-1,11,-1,-1,5,22,-1,2,-1\n"
               "b=0,2,0,0,13,-1,30,0,-1,-1,16,-1,-1,-1,0,-1,-1,-1\n"
               "a1=0,3,0,1,0,-1,-1,0,-1,-1,19,-1,-1,7,21,-1,-1,8\n",
       3},
      {"a FORCETRIG to an earlier trigger",
       basic + "a=0,1,0,0,13,-1,20,0,-1,-1,11,-1,-1,5,0,-1,-1,-1\n"
               "b=0,1,0,1,0,-1,-1,0,-1,-1,19,-1,-1,7,22,-1,0,-1\n",
       2},
      {"a FORCETRIG to the next trigger, which has an event",
       basic + "a=0,1,0,1,13,-1,20,0,-1,-1,11,-1,-1,5,22,-1,1,-1\n"
               "b=0,1,0,1,13,-1,40,0,-1,-1,19,-1,-1,7,21,-1,-1,8\n",
       2},
      {"linked events and three actions",
       basic + "a=0,1,3,0,13,-1,20,13,-1,40,11,-1,-1,5,22,-1,1,-1\n"
               "a1=0,1,0,1,0,-1,-1,0,-1,-1,19,-1,-1,7,21,-1,-1,8\n",
       1},
      {"a chain line that an object carries stays a trigger",
       basic + "a=0,1,0,1,13,-1,20,0,-1,-1,11,-1,-1,5,22,-1,1,-1\n"
               "a1=0,1,0,1,0,-1,-1,0,-1,-1,19,-1,-1,7,21,-1,-1,8\n"
               "[UNITS]\n0=USSR,3TNK,256,500,0,Guard,a1\n",
       2},
      {"a chain line that another trigger names stays a trigger",
       basic + "a=0,1,0,1,13,-1,20,0,-1,-1,11,-1,-1,5,22,-1,1,-1\n"
               "a1=0,1,0,1,0,-1,-1,0,-1,-1,19,-1,-1,7,21,-1,-1,8\n"
               "k=0,1,0,0,13,-1,50,0,-1,-1,12,-1,1,-1,0,-1,-1,-1\n",
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    expect_round_trip(c.mission, texts);
    ImportRun run = testing::import_and_compile(shipped_library(), c.mission, texts);
    EXPECT_EQ(headers(run.source), c.headers) << run.source;
    EXPECT_EQ(testing::section_lines(run.mission, "Trigs", false),
              testing::section_lines(c.mission, "Trigs", false))
        << run.source;
  }
}

TEST(RoundTrip, AMissionWithCarriageReturnsComesBackTheSame) {
  std::string mission = testing::source_tree_file("examples/expected/DEMO.INI");
  std::string crlf;
  for (char c : mission) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  expect_round_trip(crlf, example_texts());
}

// The game reads NewINIFormat with its integer reader, which takes "$3"
// and "3h" for 3: the lines are in the layout of 3 and come back.
TEST(RoundTrip, TheLayoutNumberIsReadAsTheGameReadsIt) {
  for (const char* format : {"$3", "3h"}) {
    SCOPED_TRACE(format);
    expect_round_trip(std::string("[Basic]\nNewINIFormat=") + format +
                          "\n[Trigs]\na=0,1,0,0,13,-1,20,0,-1,-1,19,-1,-1,7,0,-1,-1,-1\n",
                      "[Tutorial]\n");
  }
}

// The missions of seeds `first` to `last`; the first that fails is shown.
void expect_generated_round_trips(uint64_t first, uint64_t last) {
  testing::Rig rig(shipped_library());
  for (uint64_t seed = first; seed <= last; seed++) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    testing::MissionFiles files = testing::generate_mission(rig.ctx, seed);
    expect_round_trip(files.mission, files.tutorial);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "the mission:\n" << files.mission << "\nits TUTORIAL.INI:\n" << files.tutorial;
      return;
    }
  }
}

// 240 missions in four parts, which the test run can run side by side.
TEST(RoundTrip, GeneratedMissionsComeBackTheSame1) { expect_generated_round_trips(1, 60); }
TEST(RoundTrip, GeneratedMissionsComeBackTheSame2) { expect_generated_round_trips(61, 120); }
TEST(RoundTrip, GeneratedMissionsComeBackTheSame3) { expect_generated_round_trips(121, 180); }
TEST(RoundTrip, GeneratedMissionsComeBackTheSame4) { expect_generated_round_trips(181, 240); }

}  // namespace
}  // namespace tolk
