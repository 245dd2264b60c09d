// Round trips of tolk import: a mission file imported, the source compiled
// with the shipped library, and the compiled mission file compared with the
// original under the comparison of the game's reading (mission_comparison):
// the example's mission file and a few hundred generated ones.
#include <gtest/gtest.h>

#include "import/import_support.h"
#include "import/mission_comparison.h"
#include "import/mission_generator.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::ImportRun;

std::string shipped_library() { return testing::source_tree_file("lib/TOLK.LIB"); }

// The round trip of `mission`: no warnings, no errors, the same mission.
void expect_round_trip(const std::string& mission) {
  ImportRun run = testing::import_and_compile(shipped_library(), mission);
  EXPECT_EQ(run.import_status, 0) << run.warnings;
  ASSERT_EQ(run.compile_status, 0) << run.diagnostics << "\n" << run.source;
  std::string difference = testing::mission_difference(mission, run.mission);
  EXPECT_EQ(difference, "") << "source:\n" << run.source << "\ncompiled:\n" << run.mission;
}

TEST(RoundTrip, TheExampleMissionComesBackTheSame) {
  expect_round_trip(testing::source_tree_file("examples/expected/DEMO.INI"));
}

// The missions of seeds `first` to `last`; the first that fails is shown.
void expect_generated_round_trips(uint64_t first, uint64_t last) {
  testing::Rig rig(shipped_library());
  for (uint64_t seed = first; seed <= last; seed++) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::string mission = testing::generate_mission(rig.ctx, seed);
    expect_round_trip(mission);
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "the mission:\n" << mission;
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
