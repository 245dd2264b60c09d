#include "platform/disk_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/disk_record_file.h"
#include "platform/disk_text_files.h"
#include "platform/failure.h"
#include "platform/os_errors.h"

namespace tolk {

namespace {

[[noreturn]] void fail_errno(int fallback = kDeviceIoError) { fail_with_errno(fallback); }

void check_name(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) fail(kBadFileName);
}

bool is_folder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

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

// Puts the file `path` on the disk (fsync; a file system that cannot is
// passed over); a failure is fatal.
void sync_file(const std::string& path) {
  int fd = open_path(path, O_RDONLY);
  if (fd < 0) fail_errno();
  errno = 0;
  int error = 0;
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  ::close(fd);
  if (error != 0) fail(failure_for_errno(error));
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
  return make_disk_text_reader(fd);
}

std::unique_ptr<TextReader> DiskFiles::open_read(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  if (is_folder(path)) fail(kPathFileAccessError);
  int fd = open_path(path, O_RDONLY);
  if (fd < 0) fail_errno(kFileNotFound);
  return make_disk_text_reader(fd);
}

std::unique_ptr<TextWriter> DiskFiles::create(const std::string& name,
                                              bool crlf) {
  check_name(name);
  std::string path = resolve(name);
  if (is_folder(path)) fail(kPathFileAccessError);
  int fd = open_path(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (fd < 0) {
    if (errno == ENOENT) fail(kPathNotFound);
    fail_errno();
  }
  return make_disk_text_writer(fd, crlf);
}

std::unique_ptr<RecordFile> DiskFiles::open_records(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  if (is_folder(path)) fail(kPathFileAccessError);
  int fd = open_path(path, O_RDWR | O_CREAT);
  if (fd < 0) {
    if (errno == ENOENT) fail(kPathNotFound);
    fail_errno();
  }
  return make_disk_record_file(fd);
}

bool DiskFiles::exists(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  struct stat info;
  return ::stat(resolve(name).c_str(), &info) == 0;
}

void DiskFiles::remove(const std::string& name) {
  check_name(name);
  errno = 0;
  if (std::remove(resolve(name).c_str()) != 0) fail_errno();
}

void DiskFiles::remove_quietly(const std::string& name) {
  if (exists(name)) std::remove(resolve(name).c_str());
}

void DiskFiles::replace(const std::string& from, const std::string& to) {
  check_name(from);
  check_name(to);
  std::string source = resolve(from);
  std::string target = resolve(to);
  if (is_folder(target)) fail(kPathFileAccessError);
  // The new content is on the disk before it takes the old one's place.
  sync_file(source);
  errno = 0;
  if (std::rename(source.c_str(), target.c_str()) == 0) return;
  if (errno != EXDEV) fail_errno();

  // Another file system: copy beside the target, then rename over it.
  std::string beside = target + ".$$$";
  std::FILE* in = std::fopen(source.c_str(), "rb");
  if (!in) fail_errno();
  std::FILE* out = std::fopen(beside.c_str(), "wb");
  if (!out) {
    int error = errno;
    std::fclose(in);
    fail(error == ENOENT ? kPathNotFound : failure_for_errno(error));
  }
  char buffer[65536];
  size_t got;
  int error = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
    if (std::fwrite(buffer, 1, got, out) != got) {
      error = errno ? errno : EIO;
      break;
    }
  }
  if (!error && std::ferror(in)) error = errno ? errno : EIO;
  std::fclose(in);
  if (!error && (std::fflush(out) != 0 || ::fsync(::fileno(out)) != 0))
    error = errno ? errno : EIO;
  if (std::fclose(out) != 0 && !error) error = errno ? errno : EIO;
  if (!error && std::rename(beside.c_str(), target.c_str()) != 0)
    error = errno ? errno : EIO;
  if (error) {
    std::remove(beside.c_str());
    fail(failure_for_errno(error));
  }
  std::remove(source.c_str());
}

}  // namespace tolk
