#include "platform/disk_record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string>
#include <vector>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

#include "platform/failure.h"
#include "platform/os_errors.h"

namespace tolk {

namespace {

constexpr off_t kLength = static_cast<off_t>(RecordFile::kRecordLength);
constexpr off_t kBlockBytes = kRecordBlock * kLength;
// Blocks that one write of a run takes at most (4 MiB).
constexpr int kBlocksAWrite = 64;

// Whether `data` holds no byte other than code 0 (an empty text holds none).
bool all_zero(const std::string& data) {
  return data.find_first_not_of('\0') == std::string::npos;
}

// The blocks of the file that the caller has touched, by block number; the
// blocks written to are marked dirty.
class DiskRecordFile : public RecordFile {
 public:
  explicit DiskRecordFile(int fd);
  ~DiskRecordFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  DiskRecordFile(const DiskRecordFile&) = delete;
  DiskRecordFile& operator=(const DiskRecordFile&) = delete;

  std::string read(long number) override;
  std::string read_run(long first, long count) override;
  void write(long number, const std::string& data) override;
  void write_text(long number, const char* text, size_t length, size_t width,
                  char flag) override;
  void close() override;

 private:
  // The byte offset of record `number`, which must be 1 or above, in a file
  // still open.
  off_t offset(long number) const;
  // Whether block `b` is in memory.
  bool held(size_t b) const { return b < blocks_.size() && blocks_[b]; }
  // Block `b` in memory, read from the file when it is not yet: the bytes
  // the file holds, zero beyond its end.
  char* block(size_t b);
  // Writes the blocks written to, each run of neighbouring blocks in as few
  // writes as it takes, none beyond `end_`; gives the end of the last byte
  // written.
  off_t write_back();

  int fd_;
  off_t size_ = 0;  // the file's length when it was opened
  off_t end_ = 0;   // its length at the close: size_, or the end of the
                    // last record written beyond it
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::vector<bool> dirty_;
};

DiskRecordFile::DiskRecordFile(int fd) : fd_(fd) {
  errno = 0;
  off_t size = ::lseek(fd_, 0, SEEK_END);
  if (size < 0) {
    int error = errno;
    ::close(fd_);
    fd_ = -1;
    fail(failure_for_errno(error));
  }
  size_ = end_ = size;
}

off_t DiskRecordFile::offset(long number) const {
  if (fd_ < 0) fail(kFileNotOpen);
  if (number < 1) fail(kBadRecordNumber);
  if (number - 1 > std::numeric_limits<off_t>::max() / kLength - 1) fail(kOverflow);
  return static_cast<off_t>(number - 1) * kLength;
}

char* DiskRecordFile::block(size_t b) {
  if (held(b)) return blocks_[b].get();
  if (b >= blocks_.size()) {
    blocks_.resize(b + 1);
    dirty_.resize(b + 1, false);
  }
  std::unique_ptr<char[]> data(new char[kBlockBytes]);
  off_t start = static_cast<off_t>(b) * kBlockBytes;
  off_t got = 0;
  off_t wanted = std::clamp<off_t>(size_ - start, 0, kBlockBytes);
  while (got < wanted) {
    errno = 0;
    ssize_t n = ::pread(fd_, data.get() + got, static_cast<size_t>(wanted - got),
                        start + got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) fail_with_errno(kDeviceIoError);
    if (n == 0) break;  // the file got shorter: the rest reads as zero
    got += n;
  }
  std::memset(data.get() + got, 0, static_cast<size_t>(kBlockBytes - got));
  blocks_[b] = std::move(data);
  return blocks_[b].get();
}

std::string DiskRecordFile::read(long number) {
  off_t at = offset(number);
  size_t b = static_cast<size_t>(at / kBlockBytes);
  // A block beyond the file that was never written holds zero bytes.
  if (!held(b) && at >= size_) return std::string(kRecordLength, '\0');
  return std::string(block(b) + at % kBlockBytes, kRecordLength);
}

std::string DiskRecordFile::read_run(long first, long count) {
  if (count <= 0) return std::string();
  offset(first + count - 1);  // the last record must be one too
  off_t at = offset(first);
  off_t stop = at + static_cast<off_t>(count) * kLength;
  std::string run(static_cast<size_t>(stop - at), '\0');
  for (char* out = &run[0]; at < stop;) {
    size_t b = static_cast<size_t>(at / kBlockBytes);
    off_t take = std::min(kBlockBytes - at % kBlockBytes, stop - at);
    // A block beyond the file that was never written holds zero bytes.
    if (held(b) || at < size_)
      std::memcpy(out, block(b) + at % kBlockBytes, static_cast<size_t>(take));
    out += take;
    at += take;
  }
  return run;
}

void DiskRecordFile::write(long number, const std::string& data) {
  off_t at = offset(number);
  size_t b = static_cast<size_t>(at / kBlockBytes);
  end_ = std::max(end_, at + kLength);
  // Zero bytes beyond the file's old end need no block: the file grows by
  // zero bytes at the close.
  if (!held(b) && at >= size_ && all_zero(data)) return;
  char* record = block(b) + at % kBlockBytes;
  size_t length = std::min(data.size(), kRecordLength);
  std::memcpy(record, data.data(), length);
  std::memset(record + length, 0, kRecordLength - length);
  dirty_[b] = true;
}

void DiskRecordFile::write_text(long number, const char* text, size_t length,
                                size_t width, char flag) {
  if (width >= kRecordLength) {
    RecordFile::write_text(number, text, length, width, flag);
    return;
  }
  off_t at = offset(number);
  size_t b = static_cast<size_t>(at / kBlockBytes);
  end_ = std::max(end_, at + kLength);
  char* record = block(b) + at % kBlockBytes;
  length = std::min(length, width);
  std::memcpy(record, text, length);
  std::memset(record + length, ' ', width - length);
  record[width] = flag;
  std::memset(record + width + 1, 0, kRecordLength - width - 1);
  dirty_[b] = true;
}

off_t DiskRecordFile::write_back() {
  off_t written = 0;
  size_t b = 0;
  while (b < blocks_.size()) {
    if (!dirty_[b]) {
      b++;
      continue;
    }
    size_t last = b;
    while (last + 1 < blocks_.size() && dirty_[last + 1]) last++;
    off_t at = static_cast<off_t>(b) * kBlockBytes;
    off_t stop = std::min(end_, static_cast<off_t>(last + 1) * kBlockBytes);
    while (at < stop) {
      iovec parts[kBlocksAWrite];
      int count = 0;
      for (off_t from = at; from < stop && count < kBlocksAWrite; count++) {
        size_t in = static_cast<size_t>(from / kBlockBytes);
        off_t within = from % kBlockBytes;
        off_t take = std::min(kBlockBytes - within, stop - from);
        parts[count] = {blocks_[in].get() + within, static_cast<size_t>(take)};
        from += take;
      }
      errno = 0;
      ssize_t n = ::pwritev(fd_, parts, count, at);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) fail_with_errno(kDiskFull);
      at += n;
    }
    written = std::max(written, stop);
    b = last + 1;
  }
  return written;
}

void DiskRecordFile::close() {
  if (fd_ < 0) return;
  try {
    off_t written = write_back();
    errno = 0;
    if (end_ > std::max(size_, written) && ::ftruncate(fd_, end_) != 0)
      fail_with_errno(kDiskFull);
  } catch (...) {
    ::close(fd_);
    fd_ = -1;
    throw;
  }
  int fd = fd_;
  fd_ = -1;
  blocks_.clear();
  dirty_.clear();
  errno = 0;
  if (::close(fd) != 0 && errno != EINTR) fail_with_errno(kDeviceIoError);
}

}  // namespace

std::unique_ptr<RecordFile> make_disk_record_file(int fd) {
  return std::make_unique<DiskRecordFile>(fd);
}

}  // namespace tolk
