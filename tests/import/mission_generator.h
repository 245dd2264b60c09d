// Mission files made up for the round trip of tolk import: random but
// repeatable (one seed, one mission), within the game's formats and within
// what the loaded library can express: triggers of one to four actions
// (more than two chained through action 22, the chain lines in place or
// moved to the end of [Trigs]) with every event control, team types with
// loops, objects of the four placed classes with and without triggers,
// a base list, cell trigger areas of random shapes, waypoints. Globals are
// numbered 1, 2, ... in the order in which the imported source names them
// first (the triggers in order, each followed by the team types that carry
// it, then the team types that carry none), as the compiler numbers them.
#pragma once

#include <cstdint>
#include <string>

namespace tolk {

struct Context;

namespace testing {

// The mission file of `seed` for the library loaded into `ctx`.
std::string generate_mission(Context& ctx, uint64_t seed);

}  // namespace testing
}  // namespace tolk
