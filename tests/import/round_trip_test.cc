// Round trips of tolk import: a mission file imported, the source compiled
// with the whole shipped library (the game's checks of table 17 included)
// beside the TUTORIAL.INI that holds the texts the mission shows, and the
// compiled mission file compared with the original under the comparison of
// the game's reading (mission_comparison): the example's mission file and a
// few hundred generated ones, all missions that the game loads and plays.
#include <gtest/gtest.h>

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

// The number of trigger headers in the source `source`.
long headers(const std::string& source) {
  long count = 0;
  for (size_t at = source.find("  TRIG "); at != std::string::npos;
       at = source.find("  TRIG ", at + 1))
    count++;
  return count;
}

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
    ImportRun run = testing::import_and_compile(shipped_library(), c.mission, texts, false);
    EXPECT_EQ(headers(run.source), c.headers) << run.source;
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
