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

// At most this much of LAST.DAT is read: its one line is short, and a file
// put there by mistake (a huge one, a link to a device) is never read whole.
constexpr size_t kLastFileHead = 4096;

// What the previous run left: its values, and whether LAST.DAT was there
// but did not hold them (fewer than five values).
struct LastAnswers {
  LastValues values;
  bool unreadable = false;
};

// Reads the head of LAST.DAT from the current folder: five empty values
// when there is no regular file to read (nothing, a folder, a device, a
// FIFO: never waited for); a failure names it.
LastAnswers read_last_dat(Context& ctx);

// The detail line of failure 62 for a LAST.DAT that does not hold the five
// values, when the answers needed one of them.
extern const char kLastFileUnreadable[];

// Writes LAST.DAT with FOLDER, MNAME and the three further values; a device
// or a FIFO standing there is left alone (nothing is written into it).
void write_last_dat(Context& ctx);

}  // namespace tolk
