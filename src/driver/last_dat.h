// LAST.DAT, the answers of the previous run: one line of five comma-separated
// values (folder, file name and three values kept for others).
#pragma once

#include <array>
#include <string>

namespace tolk {

struct Context;

using LastValues = std::array<std::string, 5>;

// The five values of a LAST.DAT text. An item skips its leading blanks, ends
// at "," or at the line end and loses its trailing blanks; an item in double
// quotes may hold ",". Fewer than five values is failure 62.
LastValues parse_last_dat(const std::string& content);

// The line written back: the five values without trailing blanks joined by
// ","; a value that holds "," is written in double quotes so that it reads
// back as one value.
std::string format_last_dat(const LastValues& values);

// Reads LAST.DAT from the current folder (five empty values when it cannot
// be opened); CURFILE names it.
LastValues read_last_dat(Context& ctx);

// Writes LAST.DAT with FOLDER, MNAME and the three further values.
void write_last_dat(Context& ctx);

}  // namespace tolk
