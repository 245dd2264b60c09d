#include "platform/folders.h"

#include <climits>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace tolk {

namespace {

// The folder part of `path` (which names a file), without the last "/".
std::string folder_of(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return std::string();
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string program_folder(const std::string& argv0) {
  char buffer[PATH_MAX + 1];
  ssize_t length = ::readlink("/proc/self/exe", buffer, PATH_MAX);
  if (length > 0) return folder_of(std::string(buffer, static_cast<size_t>(length)));
  if (argv0.find('/') == std::string::npos) return std::string();
  char* real = ::realpath(argv0.c_str(), nullptr);
  if (!real) return std::string();
  std::string path = real;
  std::free(real);
  return folder_of(path);
}

PrivateFolder::PrivateFolder() {
  const char* tmp = std::getenv("TMPDIR");
  std::string parent = tmp && *tmp ? tmp : "/tmp";
  std::string pattern = parent + "/tolk-run-XXXXXX";
  // mkdtemp makes the folder with mode 0700: no other user can reach in.
  if (::mkdtemp(&pattern[0])) {
    path_ = pattern + "/";
  } else {
    error_ = "cannot make a work folder in " + parent + ": " + std::strerror(errno);
  }
}

PrivateFolder::~PrivateFolder() {
  if (path_.empty()) return;
  // Only this run has used the folder; remove_all removes links, never what
  // they point to.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tolk
