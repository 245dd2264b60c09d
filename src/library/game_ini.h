// How the game reads its INI files (the mission file, TUTORIAL.INI and the
// map): a line ends at LF and loses every CR and what follows a NUL byte; it
// is trimmed of white space; a line whose first character is "[" and that
// holds a "]" opens the section named by the text between them (trimmed,
// anything behind the "]" ignored); in other lines everything from the first
// ";" on is a comment, and an entry is split at the first "=" into key and
// value, both trimmed (a line without "=", with an empty key or an empty
// value is no entry). Lines before the first section belong to none.
// Section names and keys keep their case; the game tells names apart by a
// 32-bit index of their bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_entry.h"

namespace tolk {

class Files;

// The game's names that the checks read: the section of the mission's
// settings with its keys of the player's house and of the layout of the
// trigger and team type lines, and the section of a digest.
inline const char kGameBasicSection[] = "Basic";
inline const char kGamePlayerKey[] = "Player";
inline const char kGameFormatKey[] = "NewINIFormat";
inline const char kGameDigestSection[] = "Digest";
// The section of aircraft, which a source carries in the game's own form.
inline const char kGameAircraftSection[] = "AIRCRAFT";
// The layout of the trigger and team type lines that the compiler writes:
// the value of NewINIFormat that the game needs to read them.
inline const char kWrittenFormat[] = "3";

// `text` without the white space the game trims at either end (blank, TAB,
// VT, FF, CR, LF).
std::string game_trim(const std::string& text);

// Whether the game reads `line` as a section header (trimmed, it starts
// with "[" and holds a "]"); `name` is then the text between the "[" and
// the first "]", trimmed.
bool game_section_name(const std::string& line, std::string& name);

// An entry line as the game reads it: cut before its first ";", split at
// the first "=", key and value trimmed (GameEntry, core/game_entry.h). A
// line without "=", or with an empty key or value, is no entry.
GameEntry game_entry(const std::string& line);
// The same into `entry`, whose room is kept for the next line.
void game_entry(const std::string& line, GameEntry& entry);

// The game's index of a section or key name: a 32-bit sum over the name's
// 4-byte words (little-endian, the last one filled with zero bytes), each
// step rotating the sum one bit left before adding. Names with one index
// are one name to the game.
std::uint32_t game_name_index(const std::string& name);

// `a` and `b` equal without regard to the case of letters.
bool equal_ignoring_case(const std::string& a, const std::string& b);

// ---- a whole file, as the game reads it ----

struct GameIniEntry {
  std::string key;
  std::string value;
  long line;  // its line in the file, from 1
};

struct GameIniSection {
  std::string name;              // without the brackets
  long line;                     // the header's line, from 1
  std::vector<GameIniEntry> entries;
  // Every line of the section after its header, as read (only the line end
  // removed), comments and blank lines included.
  std::vector<std::string> lines;
};

struct GameIni {
  std::vector<GameIniSection> sections;  // in the file's order
  // Lines before the first section, as read.
  std::vector<std::string> preamble;

  // The first section named `name` (exact, case kept), or nullptr.
  const GameIniSection* find(const std::string& name) const;
};

// The file's text in the game's form.
GameIni parse_game_ini(const std::string& text);

// Reads the file `name` (a failure of the file system is the fatal report's
// failure, as for every file of a run).
GameIni read_game_ini(Files& files, const std::string& name);

// The value of `key` in `section` (the first entry of that key), or
// `fallback` when there is none.
std::string game_ini_value(const GameIniSection& section, const std::string& key,
                           const std::string& fallback = std::string());

}  // namespace tolk
