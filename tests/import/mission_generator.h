// Mission files made up for the round trip of tolk import: random but
// repeatable (one seed, one mission), within the game's formats and within
// what the loaded library can express: triggers of one to four actions
// (more than two chained through action 22, the chain lines in place or
// moved to the end of [Trigs]) with every event control, team types with
// loops, objects of the four placed classes with and without triggers,
// a base list, cell trigger areas of random shapes, waypoints. Within the
// game's rules as table 17 of the library gives them (when it has one), so
// that the game loads every mission: each event and action argument in the
// game's range for its field, no wall placed as a structure, and a
// TUTORIAL.INI holding every text that a text action shows. Globals are
// numbered 1, 2, ... in the order in which the imported source names them
// first (the triggers in order, each followed by the team types that carry
// it, then the team types that carry none), as the compiler numbers them.
#pragma once

#include <cstdint>
#include <string>

namespace tolk {

struct Context;

namespace testing {

// A mission file and the TUTORIAL.INI that the game reads beside it.
struct MissionFiles {
  std::string mission;
  std::string tutorial;  // "[Tutorial]" with every text the mission shows
};

// The mission file of `seed` for the library loaded into `ctx`.
MissionFiles generate_mission(Context& ctx, uint64_t seed);

}  // namespace testing
}  // namespace tolk
