// Replacing a file without losing it: a rename over the old file, or a copy
// beside it and a rename across file systems; through links, keeping the
// permission bits.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

#include "platform/disk_files.h"
#include "platform/disk_support.h"

namespace tolk {

using namespace disk;

namespace {

// Opens `path` with `flags` (mode 0666 less the umask when it creates) as a
// stream of `stream_mode`; null with errno set when it cannot.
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

// Links a link may pass through before it counts as a loop.
constexpr int kMostLinks = 40;

// Where `path` ends up when every symbolic link on its last step is
// followed; a link that points to nothing gives the path it points to.
std::string follow_links(std::string path) {
  for (int i = 0; i < kMostLinks; i++) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
    std::string target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
    ssize_t length = ::readlink(path.c_str(), &target[0], target.size());
    if (length < 0) fail_errno(path);
    target.resize(static_cast<size_t>(length));
    size_t slash = path.rfind('/');
    if (target.empty() || target[0] == '/' || slash == std::string::npos)
      path = target;
    else
      path = path.substr(0, slash + 1) + target;
  }
  fail_on(path, ELOOP);
}

// A device, a FIFO or a socket is never replaced by a regular file (as root
// a rename would put one in the place of /dev/null itself).
void refuse_special(const std::string& target) {
  struct stat info;
  if (::stat(target.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
    return;
  fail(kPathFileAccessError,
       full_path(target) + ": not a regular file (a device, a FIFO or a socket): not replaced");
}

// Gives `copy` the permission bits of `original` when that exists. A file
// system that keeps no permission bits refuses the change; the new file is
// whole all the same, so that is no failure.
void keep_mode(const std::string& original, const std::string& copy) {
  struct stat info;
  if (::stat(original.c_str(), &info) != 0) return;
  (void)::chmod(copy.c_str(), info.st_mode & 07777);
}

// Copies `source` to a new file `beside` (flushed to the disk); the error
// number of a failure, 0 when the copy is whole.
int copy_file(const std::string& source, const std::string& beside) {
  std::FILE* in = std::fopen(source.c_str(), "rb");
  if (!in) return errno ? errno : EIO;
  std::FILE* out = open_stream(beside, O_WRONLY | O_CREAT | O_EXCL, "wb");
  if (!out) {
    int error = errno;
    std::fclose(in);
    return error;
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
  return error;
}

// Puts the file `path` on the disk (fsync; a file system that cannot is
// passed over); a failure is fatal.
void sync_file(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) fail_errno(path);
  errno = 0;
  int error = 0;
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) error = errno;
  ::close(fd);
  if (error != 0) fail_on(path, error);
}

}  // namespace

void DiskFiles::replace(const std::string& from, const std::string& to) {
  check_name(from);
  check_name(to);
  std::string source = resolve(from);
  std::string target = follow_links(resolve(to));
  refuse_folder(target);
  refuse_special(target);
  keep_mode(target, source);
  // The new content is on the disk before it takes the old one's place.
  sync_file(source);
  errno = 0;
  if (std::rename(source.c_str(), target.c_str()) == 0) return;
  if (errno != EXDEV) fail_errno(target);

  // Another file system: copy beside the target, then rename over it.
  std::string beside = target + ".$$$";
  remove_stale(beside);
  int error = copy_file(source, beside);
  if (!error) {
    keep_mode(source, beside);
    if (std::rename(beside.c_str(), target.c_str()) != 0) error = errno ? errno : EIO;
  }
  if (error) {
    ::unlink(beside.c_str());
    // Nothing could be made beside the target: its folder is missing.
    if (error == ENOENT) fail(kPathNotFound, reason(target, error));
    fail_on(target, error);
  }
  std::remove(source.c_str());
}

}  // namespace tolk
