// The operating system's error numbers (errno) as failure numbers, for the
// files on disk.
#pragma once

namespace tolk {

// The failure number that an errno value of a failed file operation stands
// for.
int failure_for_errno(int error);

// Ends the operation with the failure of the current errno, or `fallback`
// when errno is 0 (a short write that set none).
[[noreturn]] void fail_with_errno(int fallback);

// Writes all `size` bytes of `data` to the descriptor `fd` at its position
// (a write interrupted or short goes on where it stopped); the failure of
// errno when it cannot.
void write_all(int fd, const char* data, unsigned long size);

}  // namespace tolk
