// tolk new [-o DIR] [--force] NAME: the starting mission NAME
// (format/starting_mission.h) written as NAME.DEF and NAME.MPR, and
// TUTORIAL.INI when the folder has none. A source or map that exists is
// never replaced without --force, and TUTORIAL.INI (which holds the texts
// of the folder's other missions) never; each file is written beside its
// place and renamed into it when complete.
#pragma once

#include <iosfwd>
#include <string>

namespace tolk {

struct Context;

struct NewSettings {
  std::string name;        // NAME, or a path to it; an extension is dropped
  std::string out_folder;  // -o DIR; empty for the folder of the name
  bool force = false;      // replace a source or map that exists
};

// Writes the starting mission on ctx.files with the library loaded into
// `ctx`; a line on `out` names what was written. Gives 0 when written, 2
// when a file exists (without --force), the name names no file or a file
// cannot be written (one "tolk: error: ..." line).
int run_new(Context& ctx, const NewSettings& settings, std::ostream& out, std::ostream& err);

}  // namespace tolk
