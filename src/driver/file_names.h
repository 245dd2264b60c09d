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

// The folder gets a separator when it does not end in one: the one that it
// uses already, else "/"; a Windows drive alone ("C:") gets none, and an
// empty folder becomes "/". An extension typed with the name (from the first
// "." of the name, not
// of the folder) is replaced.
RunFiles derive_file_names(const std::string& folder, const std::string& name);

// Sets the file names of `ctx` from its FOLDER and MNAME.
void derive_file_names(Context& ctx);

// The names for a mission given as a path on the command line
// ("missions/SCEN.DEF" or "missions/SCEN"): the folder is the path up to its
// last separator ("/", on Windows "\" too, or a drive's colon; none: the
// current folder, and the names stay relative, so
// "SCEN" gives "SCEN.DEF" and "TUTORIAL.INI"); the name is the rest, its
// extension replaced as for an answered name.
RunFiles mission_file_names(const std::string& path);

// Sets FOLDER and MNAME of `ctx` from a mission path and the file names from
// mission_file_names.
void name_mission(Context& ctx, const std::string& path);

// Refuses the mission of `ctx` before any of its files is written: a
// mission named like the texts file (TUTORIAL, in any case) with failure
// 64; unless `check_only`, also a file that the run writes or replaces (the
// mission file, the listing, the source, TUTORIAL.INI) that is one file with
// another file of the run (the source, the map, the library, TUTORIAL.INI,
// each other; compared as files, links followed), failure 64, and one of
// them that is a device, a FIFO or a socket (the mission file and the
// listing also a folder), failure 75. The failure names the file refused.
void refuse_unsafe_mission(Context& ctx, bool check_only);
// name_mission for a batch run, with the mission found as on the file
// systems of the game's designers: when the source does not exist under its
// exact name and one file alone of its folder matches it regardless of case
// (name and extension), that file is the source and the other files take its
// case (its name; the extensions lower case when its extension is, else upper
// case); the map and TUTORIAL.INI are found the same way.
void find_mission(Context& ctx, const std::string& path);

}  // namespace tolk
