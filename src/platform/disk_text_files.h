// Text files on disk, read and written through a buffer of their own: a
// read or a write of the operating system takes a block of many lines, never
// one a line.
#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

namespace tolk {

// The size of a read or a write of a text file.
constexpr unsigned long kTextBlockBytes = 64 * 1024;

// A reader of the open descriptor `fd` of the file `path` (read from its
// position on), which it closes. Its failures name `path`.
std::unique_ptr<TextReader> make_disk_text_reader(int fd, const std::string& path);

// A writer to the open, empty descriptor `fd` of the file `path`, each line
// ended by LF or (with `crlf`) CR LF; a line that itself ends in CR always
// by CR LF, so that it reads back as written. The lines reach the file block
// by block and at the close, which with `write_out` starts the file's
// writing out to the disk (a file that is to replace another, which
// Files::put_on_disk later waits for).
std::unique_ptr<TextWriter> make_disk_text_writer(int fd, const std::string& path,
                                                  bool crlf, bool write_out = false);

}  // namespace tolk
