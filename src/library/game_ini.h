// How the game reads a line of its INI files (the mission file, TUTORIAL.INI
// and the map): trimmed of white space, a section header from "[" to the
// first "]", an entry split at its first "=", names told apart by a 32-bit
// index of their bytes.
#pragma once

#include <cstdint>
#include <string>

namespace tolk {

// The game's names that the checks read: the section of the mission's
// settings with its keys of the player's house and of the layout of the
// trigger and team type lines, and the section of a digest.
inline const char kGameBasicSection[] = "Basic";
inline const char kGamePlayerKey[] = "Player";
inline const char kGameFormatKey[] = "NewINIFormat";
inline const char kGameDigestSection[] = "Digest";

// `text` without the white space the game trims at either end (blank, TAB,
// VT, FF, CR, LF).
std::string game_trim(const std::string& text);

// Whether the game reads `line` as a section header (trimmed, it starts
// with "[" and holds a "]"); `name` is then the text between the "[" and
// the first "]", trimmed.
bool game_section_name(const std::string& line, std::string& name);

// An entry line as the game reads it: cut before its first ";", split at
// the first "=", key and value trimmed. A line without "=", or with an empty
// key or value, is no entry.
struct GameEntry {
  bool is_entry = false;
  std::string key;
  std::string value;
};
GameEntry game_entry(const std::string& line);

// The game's index of a section or key name: a 32-bit sum over the name's
// 4-byte words (little-endian, the last one filled with zero bytes), each
// step rotating the sum one bit left before adding. Names with one index
// are one name to the game.
std::uint32_t game_name_index(const std::string& name);

// A whole value as the game's integer reader takes it: "$1F" and "1Fh" in
// hexadecimal, anything else as the decimal number it begins with (0 when
// none).
long game_integer(const std::string& value);

// `a` and `b` equal without regard to the case of letters.
bool equal_ignoring_case(const std::string& a, const std::string& b);

}  // namespace tolk
