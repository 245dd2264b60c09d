// The names of the run's files, derived once from FOLDER and MNAME.
#pragma once

#include <string>

namespace tolk {

struct Context;

struct RunFiles {
  std::string mission;   // <name>.INI
  std::string map;       // <name>.MPR
  std::string source;    // <name>.DEF
  std::string listing;   // <name>.XRF
  std::string tutorial;  // FOLDER/TUTORIAL.INI
};

// The folder gets a "/" when it does not end in one (an empty folder becomes
// "/"); an extension typed with the name (from the first "." of the name, not
// of the folder) is replaced.
RunFiles derive_file_names(const std::string& folder, const std::string& name);

// Sets the file names of `ctx` from its FOLDER and MNAME.
void derive_file_names(Context& ctx);

}  // namespace tolk
