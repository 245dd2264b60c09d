// Holding a folder for one run: flock on the open folder.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/disk_files.h"

namespace tolk {

namespace {

class DiskFolderLock : public FolderLock {
 public:
  explicit DiskFolderLock(int fd) : fd_(fd) {}
  ~DiskFolderLock() override {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
  }
  DiskFolderLock(const DiskFolderLock&) = delete;
  DiskFolderLock& operator=(const DiskFolderLock&) = delete;

 private:
  int fd_;
};

// flock() on `fd` with `operation`, again when a signal interrupts it.
int lock_retrying(int fd, int operation) {
  int result;
  do {
    result = ::flock(fd, operation);
  } while (result != 0 && errno == EINTR);
  return result;
}

}  // namespace

// The folder itself is locked (flock on the open folder), so that no lock
// file is left in it and a run that is killed releases its hold at once.
std::unique_ptr<FolderLock> DiskFiles::lock_folder(
    const std::string& folder, const std::function<void()>& waiting) {
  std::string path = folder.empty() ? resolve(".") : resolve(folder);
  int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::make_unique<DiskFolderLock>(-1);
  if (lock_retrying(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK || (waiting(), lock_retrying(fd, LOCK_EX) != 0)) {
      // No lock to be had on this file system: unguarded.
      ::close(fd);
      fd = -1;
    }
  }
  return std::make_unique<DiskFolderLock>(fd);
}

}  // namespace tolk
