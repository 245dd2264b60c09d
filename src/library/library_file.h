// The library file TOLK.LIB: sixteen tables in fixed order, each ended by a
// line "***". Within a table an empty line and a line whose first character is
// ";" are skipped; every other line is a data line "index=field,field,field"
// cut by SPLIT.
#pragma once

#include <string>

namespace tolk {

struct Context;

// Loads the library from the current folder into `ctx`: the sixteen tables,
// COLS, SBEG, SPOS, the sizes of WP, TNAM and TTNAM, and DEFORDER. Gives
// false, with nothing loaded, when TOLK.LIB cannot be opened. The file ending
// before its sixteenth "***" is failure 62; a data line whose index lies
// outside its table is failure 9 with a line that names TOLK.LIB and the line.
bool load_library(Context& ctx);

// The first of SNAM(1) to SNAM(36) that equals `name` exactly, 0 when none.
long FIND_SECTION(const Context& ctx, const std::string& name);

}  // namespace tolk
