/*
 * Turns errno values into the program's failure numbers and writes whole buffers to a descriptor,
 * going on after short or interrupted writes.
 */
#include "platform/os_errors.h"

#include <cerrno>
#include <unistd.h>

#include "platform/disk_support.h"
#include "platform/failure.h"

namespace tolk {

int failure_for_errno(int error) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return kPermissionDenied;
    case EISDIR: return kPathFileAccessError;
    case ENOTDIR:
    case ELOOP: return kPathNotFound;
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return kBadFileName;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
    case EFBIG: return kDiskFull;
    case ENOMEM: return kOutOfMemory;
    case EMFILE:
    case ENFILE: return kTooManyFiles;
    case EEXIST: return kFileInTheWay;
    // Whatever has no case of its own, EIO for one, counts as a device error.
    default: return kDeviceIoError;
  }
}

void write_all(int fd, const char* data, unsigned long size, const std::string& path) {
  while (size > 0) {
    // Cleared so that a write returning 0 is not blamed on an older error.
    errno = 0;
    ssize_t done = ::write(fd, data, size);
    if (done < 0 && errno == EINTR) continue;
    // A write that takes nothing without an error is a full disk.
    if (done <= 0) disk::fail_errno(path, kDiskFull);
    // If 4 of 10 bytes were taken, the next turn writes the remaining 6.
    data += done;
    size -= static_cast<unsigned long>(done);
  }
}

}  // namespace tolk
