// The mission file always says the layout of its trigger and team type
// lines: with the game's table 17, a "[Basic]" without NewINIFormat gets
// "NewINIFormat=3" as its last line, a source without "[Basic]" a section
// of that one line; a value the source gives stays as it is.
#include <gtest/gtest.h>

#include <string>

#include "game/mission_run.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::MissionRun;

// A trigger group followed directly by `tail`: "[TOLK]" first.
const char kStatements[] =
    "[TOLK]\n"
    "GREECE  TRIG   START      O\n"
    "        EVENT  TIME       0\n"
    "        ACTION WIN\n";

// The trigger line of kStatements with the shipped library: flag O (0),
// GREECE row 1, TIME row 13 of kind 3 (0 x 10), WIN row 1 of kind 1 with
// the trigger's own house (1), no second action.
const char kTriggerSection[] =
    "\n[Trigs]\ng000=0,1,0,0,13,-1,0,0,-1,-1,1,-1,-1,1,0,-1,-1,-1\n\n[Map]\n";

std::string map() { return testing::source_tree_file("examples/DEMO.MPR"); }

TEST(FormatLine, ABasicWithoutTheKeyGetsItAsItsLastLine) {
  static const struct {
    const char* basic;     // the source's [Basic] after kStatements
    const char* expected;  // the mission file's [Basic] section
  } cases[] = {
      {"[Basic]\nName=Test\nPlayer=Greece\n",
       "\n[Basic]\nName=Test\nPlayer=Greece\nNewINIFormat=3\n"},
      {"[Basic]\nNewINIFormat=3\nName=Test\nPlayer=Greece\n",
       "\n[Basic]\nNewINIFormat=3\nName=Test\nPlayer=Greece\n"},
      {"[Basic]\nName=Test\nNewINIFormat=2\nPlayer=Greece\n",  // kept, and
       ""},                                                     // an error
  };
  for (const auto& c : cases) {
    MissionRun run(testing::shipped_library(), kStatements + std::string(c.basic), map());
    if (*c.expected == '\0') {
      EXPECT_FALSE(run.no_errors()) << c.basic;
      continue;
    }
    EXPECT_TRUE(run.no_errors()) << run.transcript;
    EXPECT_EQ(run.mission.substr(0, run.mission.find("\n[Map]\n") + 7),
              c.expected + std::string(kTriggerSection))
        << c.basic;
  }
}

TEST(FormatLine, ASourceWithoutBasicGetsTheSectionOfThatLine) {
  // The check of a mission without [Basic] switched off, as a library may.
  std::string library = testing::with_library_line(
      testing::shipped_library(), 16, 35, "35=0,No [Basic] section in the mission");
  MissionRun run(library, kStatements, map());
  EXPECT_TRUE(run.no_errors()) << run.transcript;
  EXPECT_EQ(run.mission.substr(0, run.mission.find("\n[Map]\n") + 7),
            "\n[Basic]\nNewINIFormat=3\n" + std::string(kTriggerSection));
}

TEST(FormatLine, WithoutTheGameChecksNothingIsAdded) {
  MissionRun run(testing::without_game_checks(testing::shipped_library()),
                 kStatements + std::string("[Basic]\nName=Test\n"), map());
  EXPECT_TRUE(run.no_errors()) << run.transcript;
  EXPECT_EQ(run.mission.substr(0, run.mission.find("\n[Map]\n") + 7),
            "\n[Basic]\nName=Test\n" + std::string(kTriggerSection));
}

}  // namespace
}  // namespace tolk
