// tolk map [-o FILE.svg] [--png FILE.png] [--scale N] MISSION.INI: draws a
// compiled mission as one SVG picture, or a PNG of it. Nothing but the
// picture is written.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tolk {

class Files;

// The files a picture is drawn from and written to.
struct MapFiles {
  std::string mission;  // as named; "<path>.INI" when the name has no "."
  std::string map;      // <name>.MPR beside it
  std::string listing;  // <name>.XRF beside it
  std::string source;   // <name>.DEF beside it (never written)
  std::string tutorial; // TUTORIAL.INI beside it (never written)
  std::string picture;  // `output`, else <name>.svg beside the mission file
};

// The names for the mission file `path` and the output `output` (empty: the
// default). <name> is the path up to the first "." of its file name (the
// compiler's rule for mission names).
MapFiles map_file_names(const std::string& path, const std::string& output);

// Draws the mission file `path` on `files` into `output` ("-": standard
// output `out`; empty: <name>.svg) and gives the exit status: 0 when the
// picture is written (a line on `out` names it and the marks outside the
// frame), 2 when the mission file cannot be read, the picture cannot be
// written, the mission file's name is not one the compiler reads as its
// own (mission_file_name_problem), or the picture would replace one of the
// mission's files (its mission file, map, listing, source, TUTORIAL.INI) or
// one of the libraries of MapExtras, compared as files (one "tolk: error:
// ..." line on `err`). The picture is written beside its place and renamed into it when
// complete; a device or a FIFO is written straight into.
int run_map(const std::string& path, const std::string& output, Files& files,
            std::ostream& out, std::ostream& err);

// What tolk map is asked for besides the mission and -o.
struct MapExtras {
  std::string png;          // --png FILE.png; empty: none
  double scale = 1;         // --scale N
  std::string png_program;  // the PNG writer tolk-png; empty: not built in
  // The libraries a compile would find: no picture is written over them.
  std::vector<std::string> libraries;
};

// run_map with --png and --scale: the PNG is drawn by the program
// `png_program` from the picture written beside it ("FILE.png.svg.$") into
// "FILE.png.$", which then replaces FILE.png; the SVG is written only when
// `output` is given. A PNG writer that is not built in or fails is an error
// (exit status 2), and no file is left behind.
int run_map(const std::string& path, const std::string& output, const MapExtras& extras,
            Files& files, std::ostream& out, std::ostream& err);

}  // namespace tolk
