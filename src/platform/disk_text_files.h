// Text files on disk, read and written through a buffer of their own: a
// read or a write of the operating system takes a block of many lines, never
// one a line.
#pragma once

#include <memory>

#include "platform/files.h"

namespace tolk {

// The size of a read or a write of a text file.
constexpr unsigned long kTextBlockBytes = 64 * 1024;

// A reader of the open descriptor `fd` (read from its position on), which
// it closes.
std::unique_ptr<TextReader> make_disk_text_reader(int fd);

// A writer to the open, empty descriptor `fd`, each line ended by LF or
// (with `crlf`) CR LF. The lines reach the file block by block and at the
// close, which also puts them on the disk (fsync).
std::unique_ptr<TextWriter> make_disk_text_writer(int fd, bool crlf);

// Puts what `fd` has written on the disk (fsync; a file system that cannot
// is passed over) and closes it; a failure of either is fatal.
void sync_and_close(int fd);

}  // namespace tolk
