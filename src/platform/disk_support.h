// What the parts of the real file system share: full paths, the failures
// that name the system's reason, and the openings that never follow a link.
// For platform/disk_*.cc only.
#pragma once

#include <cstdio>
#include <string>

#include "platform/failure.h"

namespace tolk {
namespace disk {

// `path` from the root: relative paths are taken from the current folder.
std::string full_path(const std::string& path);

// The detail line of a failure on `path`: its full path and the system's
// reason for `error`.
std::string reason(const std::string& path, int error);

// Ends the run with the failure that `error` stands for on `path` (`fallback`
// when the system gave no error number), the reason as its detail line.
[[noreturn]] void fail_on(const std::string& path, int error,
                          int fallback = kDeviceIoError);

// The same for the errno of the call that just failed.
[[noreturn]] void fail_errno(const std::string& path, int fallback = kDeviceIoError);

// Creating a file in a folder that does not exist: "Path not found".
[[noreturn]] void fail_creating(const std::string& path);

// An empty name or one holding a NUL byte is failure 64.
void check_name(const std::string& name);

bool is_folder(const std::string& path);

// A folder where a file is wanted: failure 75 with the system's reason.
void refuse_folder(const std::string& path);

// Removes what a killed run left at `path`: a file or a link (never what it
// points to). Nothing there is fine.
void remove_stale(const std::string& path);

// Opens `path` with `flags` (mode 0666 less the umask when it creates) as a
// stream of `stream_mode`; null with errno set when it cannot.
std::FILE* open_stream(const std::string& path, int flags, const char* stream_mode);

}  // namespace disk
}  // namespace tolk
