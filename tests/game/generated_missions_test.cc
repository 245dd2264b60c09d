// Varied missions compiled with the shipped library: every one that
// compiles with "No errors." passes the checker of the game's reading rules
// (test code written from the game's facts alone). The missions come from a
// fixed seed, so every run compiles the same ones.
#include <gtest/gtest.h>

#include "game/game_reader.h"
#include "game/mission_generator.h"
#include "game/mission_run.h"
#include "test_support.h"

namespace tolk {
namespace {

std::string listed(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += p + "\n";
  return text;
}

TEST(GeneratedMissions, TheExampleReadsAsTheGameReadsIt) {
  std::string mission = testing::source_tree_file("examples/expected/DEMO.INI");
  std::string texts = testing::source_tree_file("examples/expected/TUTORIAL.INI");
  EXPECT_EQ(listed(testing::game_reading_problems(mission, texts)), "");
}

TEST(GeneratedMissions, EveryMissionWithoutErrorsReadsAsTheGameReadsIt) {
  const int kMissions = 300;
  std::string library = testing::quick_shipped_library();
  testing::Rig names(library);
  int clean = 0;
  for (int seed = 1; seed <= kMissions; seed++) {
    testing::GeneratedMission m = testing::generate_mission(names.ctx, static_cast<std::uint64_t>(seed));
    testing::MissionRun run(library, m.source, m.map, m.tutorial);
    if (!run.no_errors()) continue;
    clean++;
    std::optional<std::string> texts;
    if (m.tutorial) texts = run.texts;
    std::vector<std::string> problems = testing::game_reading_problems(run.mission, texts);
    EXPECT_EQ(listed(problems), "") << "mission " << seed << ":\n" << m.source << "\n" << m.map
                                   << "\n" << run.mission;
  }
  // The missions hold mistakes, and yet enough of them compile.
  EXPECT_GT(clean, kMissions / 5);
  EXPECT_LT(clean, kMissions);
}

// The same missions compiled with the library cut after its sixteenth
// table: many compile with "No errors." and still hold what the game
// misreads, which the checks of table 17 find.
TEST(GeneratedMissions, WithoutTheGameChecksManyAreMisread) {
  const int kMissions = 100;
  std::string library = testing::quick_shipped_library();
  std::string plain = testing::without_game_checks(library);
  testing::Rig names(library);
  int clean = 0;
  int misread = 0;
  for (int seed = 1; seed <= kMissions; seed++) {
    testing::GeneratedMission m = testing::generate_mission(names.ctx, static_cast<std::uint64_t>(seed));
    testing::MissionRun run(plain, m.source, m.map, m.tutorial);
    if (!run.no_errors()) continue;
    clean++;
    std::optional<std::string> texts;
    if (m.tutorial) texts = run.texts;
    if (!testing::game_reading_problems(run.mission, texts).empty()) misread++;
  }
  EXPECT_GT(misread, clean / 10) << misread << " of " << clean;
}

}  // namespace
}  // namespace tolk
