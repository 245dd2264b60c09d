// The library file TOLK.LIB: sixteen tables in fixed order, each ended by a
// line "***", and the optional table 17 of the game's checks after them
// (ended by "***" or by the end of the file). Within a table an empty line and a line whose first character is
// ";" are skipped; every other line is a data line "index=field,field,field"
// cut by the key/value splitter.
#pragma once

#include <memory>
#include <string>

namespace tolk {

struct Context;
struct Library;
class Files;

// Reads the library `path`: the sixteen tables, COLS, SBEG and DEFORDER;
// table 17 (GAMEON, GAMELO, GAMEHI) when lines follow the sixteenth "***",
// setting game.present when it holds a row. Gives nothing when the file
// cannot be opened. The file ending before its sixteenth
// "***" is failure 62. A data line whose index lies outside its table, or
// rows of tables 1 and 2 out of order or left out (table 1 must give
// columns 1 to 11, table 2 sections 0 to 36), is failure 9; a width outside
// 1 to 78 or a column ending beyond position 78, a count beyond its bound or
// a position fraction outside 0 to 1 is failure 6; each with a line
// that names the library file and the line.
std::shared_ptr<const Library> read_library(Files& files, const std::string& path);

// Builds the look-up indexes of `library` from its tables (read_library
// does; a test that changed the tables of its own copy does again).
void index_library(Library& library);

// Makes `library` the library of the compile `ctx`: SPOS from its SBEG and
// the sizes of WP, TNAM and TTNAM from its shares.
void use_library(Context& ctx, std::shared_ptr<const Library> library);

// read_library of ctx.library_file (TOLK.LIB in the current folder unless
// the driver found another), then use_library; false, with nothing loaded,
// when the file cannot be opened.
bool load_library(Context& ctx);

// The records of the share of section `header` in the record store.
long section_share(const Library& lib, const char* header);

// The most records that all sections together may take (a record store of
// 128 MiB; the name tables sized from them stay within memory too): a
// library line beyond it ends the run.
constexpr long kMostRecords = 1048576;

// FIND_SECTION: the first of SNAM(1) to SNAM(36) that equals `name`
// exactly, 0 when none.
long find_section(const Library& lib, const std::string& name);
long find_section(const Context& ctx, const std::string& name);

}  // namespace tolk
