// What the parts of the real file system share: full paths, the failures
// that name the system's reason, the openings that never follow a link, and
// reading and writing at an offset. For the file system's parts of
// platform/ only; the operations below the line are each system's own
// (platform/posix/disk_system.cc, platform/windows/disk_system.cc). Failures are told by errno values on every system
// (the Windows side turns the system's errors into them).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/files.h"

namespace tolk {
namespace disk {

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

// A folder where a file is wanted: failure 75 with the system's reason.
void refuse_folder(const std::string& path);

// ------------------------------------------------- the system's operations

// `path` from the root: relative paths are taken from the current folder.
std::string full_path(const std::string& path);

// The system's text for the errno value `error`.
std::string error_text(int error);

bool is_folder(const std::string& path);

// Whether anything is at `path` (a link is followed).
bool path_exists(const std::string& path);

// The names of the entries of the folder `folder` (its full path), "." and
// ".." left out; none when it cannot be read.
std::vector<std::string> folder_entries(const std::string& folder);

// Removes what a killed run left at `path`: a file or a link (never what it
// points to). Nothing there is fine.
void remove_stale(const std::string& path);

// How a file is opened. None follows a link at the name except kRead and
// kWrite, and a file that is created gets the permissions that the system
// gives new files.
enum class Opening {
  kRead,        // an existing file, to read
  kWrite,       // created or emptied, to write
  kWriteNew,    // created exclusively (nothing may be at the name), to write
};

// Opens `path` as `how` says (again when a signal interrupts); the
// descriptor, or -1 with errno set. Every file is opened in binary: what is
// written is what the file holds, on every system.
int open_file(const std::string& path, Opening how);

// What stands at `path` once every link is followed, and which file it is
// (Files::identify).
FileIdentity identify_path(const std::string& path);

// Opens `path` to read without waiting for it (a FIFO opens at once): the
// descriptor when it is a regular file, else -1.
int open_regular(const std::string& path);

// Deletes the file `path`; 0, or the errno value of the failure.
int delete_file(const std::string& path);

// Whether this program may write `path`: 0 when it may or when nothing is
// there, else the errno value that says why not.
int write_refusal(const std::string& path);

// A byte offset in a file.
using Offset = std::int64_t;

// Starts writing the open file `fd` out to the disk without waiting for it,
// where the system can (nothing where it cannot).
void start_writing_out(int fd);

// The length of the open file `fd`; -1 with errno set.
Offset file_length(int fd);
// Reads up to `size` bytes at `at` into `out`: the bytes read (0 at the
// end), -1 with errno set (EINTR: call again).
long long read_at(int fd, char* out, size_t size, Offset at);

}  // namespace disk
}  // namespace tolk
