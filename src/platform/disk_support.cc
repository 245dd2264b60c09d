/*
 * Builds the failures of the disk code from a path and an errno value, joining the full path with
 * the system's text. The fail functions do not return, so callers need no exit after them.
 */
#include "platform/disk_support.h"

#include <cerrno>

#include "platform/os_errors.h"

namespace tolk {
namespace disk {

std::string reason(const std::string& path, int error) {
  return full_path(path) + ": " + error_text(error);
}

[[noreturn]] void fail_on(const std::string& path, int error, int fallback) {
  // Without an error number there is no reason to quote, so the detail is the path alone.
  if (error == 0) fail(fallback, full_path(path));
  fail(failure_for_errno(error), reason(path, error));
}

[[noreturn]] void fail_errno(const std::string& path, int fallback) {
  fail_on(path, errno, fallback);
}

[[noreturn]] void fail_creating(const std::string& path) {
  int error = errno;
  if (error == ENOENT) fail(kPathNotFound, reason(path, error));
  fail_on(path, error);
}

void check_name(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) fail(kBadFileName);
}

void refuse_folder(const std::string& path) {
  if (is_folder(path)) fail(kPathFileAccessError, reason(path, EISDIR));
}

}  // namespace disk
}  // namespace tolk
