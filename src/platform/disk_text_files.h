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
// close. (A file that is to replace another is put on the disk by the
// replacing, Files::replace.)
std::unique_ptr<TextWriter> make_disk_text_writer(int fd, bool crlf);

}  // namespace tolk
