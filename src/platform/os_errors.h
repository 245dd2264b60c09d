// The operating system's error numbers (errno) as failure numbers, for the
// files on disk.
#pragma once

#include <string>

namespace tolk {

// The failure number that an errno value of a failed file operation stands
// for.
int failure_for_errno(int error);

// Writes all `size` bytes of `data` to the descriptor `fd` of the file
// `path` at its position (a write interrupted or short goes on where it
// stopped); the failure of errno, naming `path`, when it cannot.
void write_all(int fd, const char* data, unsigned long size, const std::string& path);

}  // namespace tolk
