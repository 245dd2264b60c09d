// The library file TOLK.LIB: sixteen tables in fixed order, each ended by a
// line "***", and the optional table 17 of the game's checks after them
// (ended by "***" or by the end of the file). Within a table an empty line and a line whose first character is
// ";" are skipped; every other line is a data line "index=field,field,field"
// cut by the key/value splitter.
#pragma once

#include <string>

namespace tolk {

struct Context;

// Loads the library ctx.library_file (TOLK.LIB in the current folder unless
// the driver found another) into `ctx`: the sixteen tables, COLS, SBEG,
// SPOS, the sizes of WP, TNAM and TTNAM, and DEFORDER; table 17 (GAMEON,
// GAMELO, GAMEHI) when lines follow the sixteenth "***", setting
// ctx.game_checks when it holds a row. Gives false, with nothing loaded,
// when the file cannot be opened. The file ending before its sixteenth
// "***" is failure 62; a data line whose index lies outside its table is
// failure 9, a width or count outside its bounds failure 6, each with a line
// that names the library file and the line.
bool load_library(Context& ctx);

// The largest column width and the most records that all sections together
// may take (2 GiB of record store): a library line beyond them ends the run.
constexpr long kMostColumnWidth = 1000;
constexpr long kMostRecords = 16777216;

// FIND_SECTION: the first of SNAM(1) to SNAM(36) that equals `name`
// exactly, 0 when none.
long find_section(const Context& ctx, const std::string& name);

}  // namespace tolk
