// The check that tolk import makes of what it made: the source and the map
// compiled as a check on a file system in memory, so that the import warns
// of every mission its own compile would refuse.
#pragma once

#include <string>

#include "import/mission_import.h"

namespace tolk {

class Files;

// The trial of an import whose library is `library_file` on `files`: the
// source <name>.DEF and the map <name>.MPR of the result compiled with
// --check beside that library (in memory: nothing is written). A refusal
// names the compile's fatal line, the mission's section concerned ("Map"
// for a frame off the map, the section that is full) and the fix.
CompileTrial compile_trial(Files& files, const std::string& library_file);

}  // namespace tolk
