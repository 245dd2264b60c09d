// A generator of varied missions for the tests: sources with the game's
// own sections (sometimes mistaken), statements of every keyword with names
// drawn from a loaded library's lists, places of every kind, pasted object
// lines, now and then a column out of place or a statement out of order,
// with a map and a TUTORIAL.INI. The same seed always gives the same
// mission.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tolk {

struct Context;

namespace testing {

struct GeneratedMission {
  std::string source;
  std::string map;
  std::optional<std::string> tutorial;
};

// The mission of `seed`, its statements laid out and named by the library
// loaded into `library` (its column layout, keywords and name lists). The
// team types stand after the triggers, behind a header alone; with
// `teams_among_triggers` they stand anywhere among the triggers instead (at
// the start, carrying the trigger before them, or behind a header alone),
// in their order.
GeneratedMission generate_mission(const Context& library, std::uint64_t seed,
                                  bool teams_among_triggers = false);

}  // namespace testing
}  // namespace tolk
