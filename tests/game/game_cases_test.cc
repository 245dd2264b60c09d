// The end-to-end cases of the game's checks (tests/e2e/game/) read by the
// checker of the game's reading rules: a case that compiles writes a mission
// file the game reads as written (or, for the aircraft outside the frame,
// one whose problem the compiler warns of); a case that the checks refuse,
// compiled without them, writes a mission file in which the checker finds
// what the check told.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "game/game_reader.h"
#include "game/mission_run.h"
#include "test_support.h"

namespace tolk {
namespace {

std::optional<std::string> case_texts(const std::string& name) {
  std::ifstream in(std::string(TOLK_SOURCE_DIR) + "/tests/e2e/game/" + name + "/TUTORIAL.INI");
  if (!in) return std::nullopt;
  return testing::source_tree_file("tests/e2e/game/" + name + "/TUTORIAL.INI");
}

std::string listed(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += p + "\n";
  return text;
}

// The problems the checker finds in the mission that `library` compiles of
// the case `name`, with the TUTORIAL.INI after the run.
std::string problems_of(const std::string& library, const std::string& name) {
  std::string folder = "tests/e2e/game/" + name + "/";
  std::optional<std::string> texts = case_texts(name);
  testing::MissionRun run(library, testing::source_tree_file(folder + "SCEN.DEF"),
                          testing::source_tree_file(folder + "SCEN.MPR"), texts);
  EXPECT_FALSE(run.mission.empty()) << name << ": " << run.transcript;
  std::optional<std::string> after;
  if (texts) after = run.texts;
  return listed(testing::game_reading_problems(run.mission, after));
}

TEST(GameCases, TheMissionsThatCompileReadAsWritten) {
  std::string library = testing::shipped_library();
  for (const char* name : {"text_zero", "areas", "ini_format", "priority"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(problems_of(library, name), "");
  }
  // The one finding of a warning: the game deletes the aircraft.
  std::string aircraft = problems_of(library, "aircraft");
  EXPECT_EQ(aircraft, "mission line 3: 0: an aircraft outside the frame is deleted\n");
}

TEST(GameCases, WithoutTheChecksTheGameMisreadsWhatTheyTell) {
  std::string plain = testing::without_game_checks(testing::shipped_library());
  static const struct {
    const char* name;
    const char* problem;  // a part of what the checker finds
  } cases[] = {
      {"areas", "key 2571"},  // each shared cell twice
      {"allowwin", "never wins"},
      {"theater", "no theater"},
      {"movies", "no movie"},
      {"key_case", "no key of [Basic]"},
      {"tutorial_line", "text 7 is cut"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string problems = problems_of(plain, c.name);
    EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
  }
  EXPECT_NE(problems_of(plain, "key_case").find("no key of a house"), std::string::npos);
  // A named cell that lies elsewhere is the source's own disagreement: the
  // game reads the mission as it is written.
  EXPECT_EQ(problems_of(plain, "named_place"), "");
}

}  // namespace
}  // namespace tolk
