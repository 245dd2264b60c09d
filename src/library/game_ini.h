// A file of the game's own INI form (a mission file, a map file) read the
// way the game reads it: a line ends at LF and loses every CR and what
// follows a NUL byte; it is trimmed of blanks, tabs and form feeds; a line
// whose first character is "[" and that holds a "]" opens the section named
// by the text between them (trimmed, anything behind the "]" ignored); in
// other lines everything from the first ";" on is a comment; an entry is
// split at the first "=" into key and value, both trimmed, and a line
// without "=", with an empty key or an empty value is no entry. Lines before
// the first section belong to none. Section names and keys keep their case.
#pragma once

#include <string>
#include <vector>

namespace tolk {

class Files;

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
