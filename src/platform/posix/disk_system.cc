// The file system's operations on a POSIX system.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/disk_support.h"

namespace tolk {
namespace disk {

namespace {

int flags_for(Opening how) {
  switch (how) {
    case Opening::kRead: return O_RDONLY;
    case Opening::kWrite: return O_WRONLY | O_CREAT | O_TRUNC;
    // O_EXCL makes the open fail with EEXIST when the name is taken, so an existing file is not
    // emptied.
    case Opening::kWriteNew: return O_WRONLY | O_CREAT | O_EXCL;
  }
  return O_RDONLY;
}

}  // namespace

std::string full_path(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char buffer[4096];
  if (!::getcwd(buffer, sizeof buffer)) return path;
  // In /home/x both "./a" and "a" give "/home/x/a"; further dots and links stay as they are.
  std::string relative = path.compare(0, 2, "./") == 0 ? path.substr(2) : path;
  std::string folder = buffer;
  return folder + (folder == "/" ? "" : "/") + relative;
}

std::string error_text(int error) { return std::strerror(error); }

bool is_folder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool path_exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

std::vector<std::string> folder_entries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  // A folder that cannot be opened gives the same empty list as an empty one.
  if (!dir) return names;
  while (const struct dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

void remove_stale(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return;
  fail_errno(path);
}

int open_file(const std::string& path, Opening how) {
  int fd;
  do {
    errno = 0;
    fd = ::open(path.c_str(), flags_for(how) | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

// A link gets the identity of what it points to, since stat follows it. When stat fails, the
// identity stays as constructed.
FileIdentity identify_path(const std::string& path) {
  FileIdentity identity;
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return identity;
  identity.kind = S_ISREG(info.st_mode)   ? FileIdentity::kRegular
                  : S_ISDIR(info.st_mode) ? FileIdentity::kFolder
                                          : FileIdentity::kSpecial;
  identity.device = static_cast<unsigned long long>(info.st_dev);
  identity.inode = static_cast<unsigned long long>(info.st_ino);
  return identity;
}

int open_regular(const std::string& path) {
  int fd;
  do {
    // O_NONBLOCK keeps the open from hanging on a FIFO, and O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return -1;
  struct stat info;
  // Tested on the open descriptor, so the file checked is the file read even if the name is given
  // to another file meanwhile.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

int delete_file(const std::string& path) {
  errno = 0;
  if (std::remove(path.c_str()) == 0) return 0;
  // 0 means success to the caller, so a failure that left no errno becomes EIO.
  return errno != 0 ? errno : EIO;
}

int write_refusal(const std::string& path) {
  // AT_EACCESS checks with the effective user and group, as open does. A missing file is no
  // refusal.
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT)
    return 0;
  return errno;
}

// Only a hint to begin writing early: a failure is ignored, and it does not replace an fsync.
void start_writing_out(int fd) {
#ifdef SYNC_FILE_RANGE_WRITE
  (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
  (void)fd;
#endif
}

// Leaves the descriptor's position at the end of the file; gives -1 on failure.
Offset file_length(int fd) { return ::lseek(fd, 0, SEEK_END); }

// Leaves the descriptor's position alone. It may give fewer than size bytes, 0 at the end of the
// file, and -1 with errno set on failure.
long long read_at(int fd, char* out, size_t size, Offset at) {
  return ::pread(fd, out, size, static_cast<off_t>(at));
}

}  // namespace disk
}  // namespace tolk
