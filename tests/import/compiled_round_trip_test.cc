// Round trips of missions that the compiler made: generated sources
// (game/mission_generator, every other one with its team types among the
// triggers) compiled with the shipped library, the mission
// file imported beside the listing and the TUTORIAL.INI that the
// compilation wrote, and the source compiled again beside the TUTORIAL.INI
// that the first compilation read. The designer's mission must come back:
// "[Trigs]", "[TeamTypes]" and every object section line for line in their
// order (the keys of objects aside, which the game does not read), the
// same mission for the game in all else, the names of the listing and the
// texts of TUTORIAL.INI. Without the listing and the texts the sections
// come back all the same.
#include <gtest/gtest.h>

#include <map>

#include "game/mission_generator.h"
#include "game/mission_run.h"
#include "import/import_support.h"
#include "import/mission_comparison.h"
#include "output/listing_names.h"
#include "test_support.h"

namespace tolk {
namespace {

// The first named cell of each waypoint of a listing.
std::map<long, std::string> waypoint_names(const ListingNames& names) {
  std::map<long, std::string> result;
  for (const ListingNames::Cell& cell : names.cells)
    if (cell.waypoint >= 0) result.emplace(cell.waypoint, cell.name);
  return result;
}

// The listing from its list of triggers on: the symbols and the globals.
std::string symbol_lists(const std::string& listing) {
  size_t at = listing.find("Symbol     Trigger Name");
  return at == std::string::npos ? std::string() : listing.substr(at);
}

// What comes back of the compiled mission `first` (of the source `source`,
// compiled beside `tutorial`, which it left as `texts`) when it is
// imported with or without its listing and texts and compiled again.
void expect_the_mission_back(const testing::MissionRun& first,
                             const std::optional<std::string>& tutorial, bool with_listing) {
  testing::ImportInputs inputs;
  if (with_listing) {
    inputs.listing = first.listing;
    if (tutorial) inputs.texts = first.texts;
    inputs.tutorial = tutorial;
  } else if (tutorial) {
    inputs.tutorial = first.texts;
  }
  testing::ImportRun run =
      testing::import_and_compile(testing::quick_shipped_library(), first.mission, inputs);
  EXPECT_EQ(run.import_status, 0) << run.warnings << run.source;
  ASSERT_EQ(run.compile_status, 0) << run.diagnostics << "\n" << run.source;
  EXPECT_EQ(testing::ordered_difference(first.mission, run.mission), "")
      << "source:\n" << run.source;
  EXPECT_EQ(testing::mission_difference(first.mission, run.mission), "") << run.source;
  if (!with_listing) return;
  EXPECT_EQ(symbol_lists(run.listing), symbol_lists(first.listing)) << run.source;
  std::map<long, std::string> named = waypoint_names(parse_listing_names(first.listing));
  for (const auto& [waypoint, name] : waypoint_names(parse_listing_names(run.listing)))
    if (named.count(waypoint)) {
      EXPECT_EQ(name, named[waypoint]) << "waypoint " << waypoint;
    }
  if (tutorial) {
    EXPECT_EQ(run.texts, first.texts) << run.source;
  }
}

// The generated sources of seeds `first` to `last` that compile without
// errors, each imported with its listing and texts and without; the first
// that fails is shown. Gives how many compiled.
int expect_compiled_round_trips(std::uint64_t first, std::uint64_t last) {
  std::string library = testing::quick_shipped_library();
  testing::Rig names(library);
  int compiled = 0;
  for (std::uint64_t seed = first; seed <= last; seed++) {
    // Every other source with its team types among the triggers.
    testing::GeneratedMission m = testing::generate_mission(names.ctx, seed, seed % 2 == 0);
    testing::MissionRun run(library, m.source, m.map, m.tutorial);
    if (!run.no_errors()) continue;
    compiled++;
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (bool with_listing : {true, false}) {
      SCOPED_TRACE(with_listing ? "with the listing and the texts" : "without them");
      expect_the_mission_back(run, m.tutorial, with_listing);
    }
    if (::testing::Test::HasFailure()) {
      ADD_FAILURE() << "the source:\n" << m.source << "\nthe mission:\n" << run.mission;
      break;
    }
  }
  return compiled;
}

// About 300 missions that compile, of 1600 sources, in four parts that the
// test run can run side by side.
TEST(CompiledRoundTrip, GeneratedMissionsComeBack1) { EXPECT_GT(expect_compiled_round_trips(1, 400), 50); }
TEST(CompiledRoundTrip, GeneratedMissionsComeBack2) { EXPECT_GT(expect_compiled_round_trips(401, 800), 50); }
TEST(CompiledRoundTrip, GeneratedMissionsComeBack3) { EXPECT_GT(expect_compiled_round_trips(801, 1200), 50); }
TEST(CompiledRoundTrip, GeneratedMissionsComeBack4) { EXPECT_GT(expect_compiled_round_trips(1201, 1600), 50); }

}  // namespace
}  // namespace tolk
