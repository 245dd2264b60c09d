// tolk fmt [--check] [--ruler] SOURCE...: the sources read, formatted
// (format/source_format.h) and, where they change, replaced safely: the new
// text is written beside the source, put on the disk and renamed over it,
// so that either the old or the new source exists whole at every moment.
// With --check nothing is written: a unified diff shows what would change.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tolk {

struct Context;

struct FormatSettings {
  std::vector<std::string> sources;  // paths, with or without .DEF
  bool check = false;                // --check: write nothing, show a diff
  bool ruler = false;                // --ruler
};

// Formats every source on ctx.files with the library loaded into `ctx`:
// warnings on `err` as SOURCE:LINE:COLUMN: warning: ..., a line on `out`
// for each source replaced (with --check the diff instead). Gives the
// highest status of the sources: 0 unchanged or replaced, 1 with --check a
// source that would change, 2 a source that could not be read or written
// (one "tolk: error: ..." line; the source stays as it was, and the sources
// after it are formatted all the same).
int run_format(Context& ctx, const FormatSettings& settings, std::ostream& out,
               std::ostream& err);

}  // namespace tolk
