#include "platform/disk_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/disk_record_file.h"
#include "platform/disk_support.h"
#include "platform/disk_text_files.h"
#include "platform/failure.h"
#include "platform/os_errors.h"

namespace tolk {

using namespace disk;

namespace {

// Opens `path` with `flags` (new files with the permissions that the umask
// leaves), retrying when a signal interrupts; -1 with errno set when it
// cannot.
int open_path(const std::string& path, int flags) {
  int fd;
  do {
    errno = 0;
    fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

// --------------------------------------------------------------------- Files

std::string DiskFiles::resolve(const std::string& name) const {
  if (!name.empty() && name[0] == '/') return name;
  if (base_.empty() || base_ == ".") return name;
  return base_ + "/" + name;
}

std::unique_ptr<TextReader> DiskFiles::try_open_read(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return nullptr;
  std::string path = resolve(name);
  if (is_folder(path)) return nullptr;
  int fd = open_path(path, O_RDONLY);
  if (fd < 0) return nullptr;
  return make_disk_text_reader(fd, path);
}

std::unique_ptr<TextReader> DiskFiles::open_read(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  int fd = open_path(path, O_RDONLY);
  if (fd < 0) fail_errno(path, kFileNotFound);
  return make_disk_text_reader(fd, path);
}

std::unique_ptr<TextWriter> DiskFiles::create(const std::string& name,
                                              bool crlf) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  int fd = open_path(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (fd < 0) fail_creating(path);
  return make_disk_text_writer(fd, path, crlf);
}

std::unique_ptr<TextWriter> DiskFiles::create_new(const std::string& name,
                                                  bool crlf) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  remove_stale(path);
  int fd = open_path(path, O_WRONLY | O_CREAT | O_EXCL);
  if (fd < 0) fail_creating(path);
  return make_disk_text_writer(fd, path, crlf);
}

std::unique_ptr<RecordFile> DiskFiles::open_records(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  int fd = open_path(path, O_RDWR | O_CREAT | O_NOFOLLOW);
  if (fd < 0) fail_creating(path);
  return make_disk_record_file(fd, path);
}

std::unique_ptr<RecordFile> DiskFiles::create_records(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  remove_stale(path);
  int fd = open_path(path, O_RDWR | O_CREAT | O_EXCL);
  if (fd < 0) fail_creating(path);
  return make_disk_record_file(fd, path);
}

bool DiskFiles::exists(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  struct stat info;
  return ::stat(resolve(name).c_str(), &info) == 0;
}

void DiskFiles::remove(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  errno = 0;
  if (std::remove(path.c_str()) != 0) fail_errno(path);
}

void DiskFiles::remove_quietly(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return;
  ::unlink(resolve(name).c_str());
}

void DiskFiles::check_writable(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT)
    return;
  fail_errno(path);
}

std::string DiskFiles::unreadable_reason(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return std::string();
  std::string path = resolve(name);
  if (is_folder(path)) return reason(path, EISDIR);
  int fd = open_path(path, O_RDONLY);
  if (fd >= 0) {
    ::close(fd);
    return std::string();
  }
  return errno == ENOENT ? std::string() : reason(path, errno);
}

FileIdentity DiskFiles::identify(const std::string& name) {
  FileIdentity identity;
  if (name.empty() || name.find('\0') != std::string::npos) return identity;
  struct stat info;
  if (::stat(resolve(name).c_str(), &info) != 0) return identity;
  identity.kind = S_ISREG(info.st_mode)   ? FileIdentity::kRegular
                  : S_ISDIR(info.st_mode) ? FileIdentity::kFolder
                                          : FileIdentity::kSpecial;
  identity.device = static_cast<unsigned long long>(info.st_dev);
  identity.inode = static_cast<unsigned long long>(info.st_ino);
  return identity;
}

bool DiskFiles::read_head(const std::string& name, size_t limit, std::string& text) {
  text.clear();
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  // Without waiting: a FIFO opens at once, and is passed over below.
  int fd = open_path(resolve(name), O_RDONLY | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat info;
  bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  std::string head(regular ? limit : 0, '\0');
  size_t got = 0;
  while (regular && got < limit) {
    ssize_t n = ::read(fd, &head[got], limit - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(fd);
      fail_on(resolve(name), error);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  if (!regular) return false;
  head.resize(got);
  text = std::move(head);
  return true;
}

}  // namespace tolk
