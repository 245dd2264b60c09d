// A checker of the game's reading rules, for the tests: a mission file and
// its TUTORIAL.INI read the way the game reads them (its INI reader, its
// mission loader, its trigger, team type and object lines), listing what
// the game cannot load or would misread. Written from the facts of the
// game alone; it shares nothing with the compiler.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolk {
namespace testing {

// The problems of `mission` (with `tutorial`, the TUTORIAL.INI beside it,
// when there is one); none when the game loads it and reads every value as
// written.
std::vector<std::string> game_reading_problems(const std::string& mission,
                                               const std::optional<std::string>& tutorial);

}  // namespace testing
}  // namespace tolk
