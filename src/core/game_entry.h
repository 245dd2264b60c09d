// An entry line of an INI file as the game reads it (library/game_ini.h
// reads it): its key and its value, and whether the line is an entry at all.
#pragma once

#include <string>

namespace tolk {

struct GameEntry {
  bool is_entry = false;
  std::string key;
  std::string value;
};

}  // namespace tolk
