#include "platform/disk_support.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/os_errors.h"

namespace tolk {
namespace disk {

// `path` from the root: relative paths are taken from the current folder.
std::string full_path(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char buffer[4096];
  if (!::getcwd(buffer, sizeof buffer)) return path;
  std::string relative = path.compare(0, 2, "./") == 0 ? path.substr(2) : path;
  std::string folder = buffer;
  return folder + (folder == "/" ? "" : "/") + relative;
}

// The detail line of a failure on `path`: its full path and the system's
// reason for `error`.
std::string reason(const std::string& path, int error) {
  return full_path(path) + ": " + std::strerror(error);
}

// Ends the run with the failure that `error` stands for on `path` (`fallback`
// when the system gave no error number), the reason as its detail line.
[[noreturn]] void fail_on(const std::string& path, int error, int fallback) {
  if (error == 0) fail(fallback, full_path(path));
  fail(failure_for_errno(error), reason(path, error));
}

// The same for the errno of the call that just failed.
[[noreturn]] void fail_errno(const std::string& path, int fallback) {
  fail_on(path, errno, fallback);
}

// Creating a file in a folder that does not exist: "Path not found".
[[noreturn]] void fail_creating(const std::string& path) {
  int error = errno;
  if (error == ENOENT) fail(kPathNotFound, reason(path, error));
  fail_on(path, error);
}

void check_name(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) fail(kBadFileName);
}

bool is_folder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder where a file is wanted: failure 75 with the system's reason.
void refuse_folder(const std::string& path) {
  if (is_folder(path)) fail(kPathFileAccessError, reason(path, EISDIR));
}

// Removes what a killed run left at `path`: a file or a link (never what it
// points to). Nothing there is fine.
void remove_stale(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return;
  fail_errno(path);
}

// Opens `path` with `flags` (and `mode` when it creates) as a stream of
// `stream_mode`; null with errno set when it cannot.
std::FILE* open_stream(const std::string& path, int flags, const char* stream_mode) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* file = ::fdopen(fd, stream_mode);
  if (!file) {
    int error = errno;
    ::close(fd);
    errno = error;
  }
  return file;
}

}  // namespace disk
}  // namespace tolk
