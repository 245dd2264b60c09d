// tolk map [-o FILE.svg] MISSION.INI: draws a compiled mission as one SVG
// picture. Nothing but the picture is written.
#pragma once

#include <iosfwd>
#include <string>

namespace tolk {

class Files;

// The files a picture is drawn from and written to.
struct MapFiles {
  std::string mission;  // as named; "<path>.INI" when the name has no "."
  std::string map;      // <name>.MPR beside it
  std::string listing;  // <name>.XRF beside it
  std::string picture;  // `output`, else <name>.svg beside the mission file
};

// The names for the mission file `path` and the output `output` (empty: the
// default). <name> is the path up to the first "." of its file name.
MapFiles map_file_names(const std::string& path, const std::string& output);

// Draws the mission file `path` on `files` into `output` ("-": standard
// output `out`; empty: <name>.svg) and gives the exit status: 0 when the
// picture is written (a line on `out` names it and the marks outside the
// frame), 2 when the mission file cannot be read, the picture cannot be
// written, or the picture would replace one of the mission's own files
// (one "tolk: error: ..." line on `err`). The picture is written beside its
// place and renamed into it when complete.
int run_map(const std::string& path, const std::string& output, Files& files,
            std::ostream& out, std::ostream& err);

}  // namespace tolk
