// The mission file as an import reads it: the game's INI form (through
// library/game_ini.h), the sections that the compiler builds found by their
// rows of the library's table 2, and their lines split into values the way
// the game splits them (at "," and, in team type lines, ":" too; empty
// fields skipped; numbers read as C's atoi reads them).
#pragma once

#include <string>
#include <vector>

#include "library/game_ini.h"

namespace tolk {

struct Context;

// One line of a section that the compiler builds.
struct MissionLine {
  std::string key;
  std::vector<std::string> values;  // as split, untrimmed (names keep blanks)
  long line = 0;                    // in the mission file, from 1
  std::string raw;                  // the line as read
};

// The mission file of an import.
struct Mission {
  GameIni ini;
  // The name of the section of library table 2 row `row` (its header
  // without the brackets).
  std::string section_name(const Context& ctx, long row) const;
  // The first section of row `row`, or nullptr.
  const GameIniSection* section(const Context& ctx, long row) const;
  // The entries of the section of row `row`, split at `delimiters`.
  std::vector<MissionLine> lines(const Context& ctx, long row,
                                 const char* delimiters = ",") const;
};

// `value` split at any of `delimiters`, empty fields skipped (strtok).
std::vector<std::string> game_fields(const std::string& value, const char* delimiters);


// Whether `text` is a whole number written plainly: digits with a minus
// sign at most, no leading zeros ("7", "-1", not "07" or "+7").
bool plain_number(const std::string& text);

// The line of `section` that `entry` was read from.
std::string raw_line(const GameIniSection& section, const GameIniEntry& entry);

// The text of a raw line behind its first ";", trimmed; empty without one.
std::string line_comment(const std::string& raw);

// NewINIFormat of [Basic] (row 1 of library table 2), the layout of the
// trigger and team type lines, as the game reads it: its first entry read
// by the game's integer reader ("$3" is 3), 0 when it is absent.
struct MissionFormat {
  long value = 0;
  std::string text = "0";  // as written
  long line = 0;           // of the entry, else of [Basic], else 0
};
MissionFormat mission_format(const Context& ctx, const Mission& mission);

// The index of the first trigger line of `triggers` whose key is `name` in
// any letter case (the game finds triggers by name so); -1 when none is.
long trigger_of_name(const std::vector<MissionLine>& triggers, const std::string& name);

}  // namespace tolk
