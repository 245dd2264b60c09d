// tolk new: a starting mission that compiles with "No errors." under the
// shipped library, made from the loaded library (its section headers,
// houses, keywords, names and columns), text out and no file touched: the
// source NAME.DEF, the map NAME.MPR and a TUTORIAL.INI for a folder that
// has none.
#pragma once

#include <string>
#include <vector>

namespace tolk {

struct Context;

struct StartingMission {
  std::vector<std::string> source;  // NAME.DEF
  std::vector<std::string> map;     // NAME.MPR
  std::vector<std::string> texts;   // TUTORIAL.INI
};

// The starting mission `name` (the file name without folder or extension)
// under the library loaded into `ctx`.
StartingMission starting_mission(const Context& ctx, const std::string& name);

}  // namespace tolk
