// The compiler's rule for the names of missions, which the compile, the
// import and the picture share: the mission that a file name stands for is
// the text of its file part (after the last folder separator) before its first ".", and
// its files are that name with .DEF, .MPR, .INI and .XRF.
#pragma once

#include <string>

namespace tolk {

// The texts file of a mission's folder (TUTORIAL.INI) is named like a
// mission file: no mission may take its name, in any case.
inline const char kTextsFileMission[] = "TUTORIAL";

// The mission's name that `path` stands for: its file part up to its first
// "." ("m/SCEN.v2.INI" gives "SCEN").
std::string mission_name(const std::string& path);

// Whether `name` (a mission's name) is the texts file's, in any case.
bool is_texts_file_mission(const std::string& name);

// Why the file `path` (a mission file of the game, read by the import or
// the picture) cannot stand for a mission of the compiler's: "" when it
// can. Its name must be the compiler's reading of it (no second "."), not
// empty, and not the texts file's.
std::string mission_file_name_problem(const std::string& path);

}  // namespace tolk
