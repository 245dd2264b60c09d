// Numbers in values of the game's INI files (a mission file, a map file),
// read the way the game reads them.
#pragma once

#include <string>
#include <vector>

namespace tolk {

// C `atoi`: leading blanks, an optional sign, then digits up to the first
// other character; no digits is 0. A number beyond the game's 32-bit range
// is held at its end (the game's value would wrap; such a cell lies far off
// the map either way), so sums of two such numbers stay within a long.
long game_atoi(const std::string& text);

// The game's whole-value integer (the keys of [Map], the waypoint values,
// [Base] Count): as `game_atoi`, but "$1F" and "1Fh" (also "1FH") are
// hexadecimal.
long game_integer(const std::string& text);

// The fields of a value split at "," the way the game splits them (C
// `strtok`): empty fields are skipped, so "1,,2" has the two fields 1 and 2.
std::vector<std::string> game_fields(const std::string& value);

}  // namespace tolk
