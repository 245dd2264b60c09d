#include "platform/disk_record_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <string>
#include <vector>
#include <unistd.h>

#include "platform/disk_support.h"
#include "platform/failure.h"
#include "platform/os_errors.h"

namespace tolk {

namespace {

using disk::Offset;

constexpr Offset kLength = static_cast<Offset>(RecordFile::kRecordLength);
constexpr Offset kBlockBytes = kRecordBlock * kLength;
// The last record number less one whose end an offset still holds.
constexpr Offset kLastOffsetRecord = std::numeric_limits<Offset>::max() / kLength - 1;
// Blocks that one write of a run takes at most (4 MiB).
constexpr int kBlocksAWrite = 64;

// Whether `data` holds no byte other than code 0 (an empty text holds none).
bool all_zero(const std::string& data) {
  return data.find_first_not_of('\0') == std::string::npos;
}

// The blocks of the file that the caller has touched, by block number. A
// record written is kept in its block and marked; the file's bytes of a
// block are read only when a record that was not written is read from it,
// and at the close only the records written go back to the file, each run
// of neighbouring ones in one write. So a stage that only files records
// reads nothing, and a stage that reads the store reads each block once.
// A block whose every record has been written goes to the file at once and
// its memory serves the next block, so that filing a long section keeps
// little memory.
class DiskRecordFile final : public RecordFile {
 public:
  DiskRecordFile(int fd, std::string path);
  ~DiskRecordFile() override {
    if (fd_ >= 0) ::close(fd_);
  }
  DiskRecordFile(const DiskRecordFile&) = delete;
  DiskRecordFile& operator=(const DiskRecordFile&) = delete;

  std::string read(long number) override;
  void read_run_into(long first, long count, char* out) override;
  void write(long number, const std::string& data) override;
  void write_zeros(long first, long count) override;
  void write_text(long number, const char* text, size_t length, size_t width,
                  char flag) override;
  void close() override;

 private:
  struct Block {
    std::unique_ptr<char[]> data;
    // 1 for each record written since the open (or since the block went to
    // the file whole), and how many are.
    std::unique_ptr<unsigned char[]> written;
    long count = 0;
    // The file's bytes of the records not written are in data.
    bool loaded = false;
  };

  // The byte offset of record `number`, which must be 1 or above, in a file
  // still open. (Inline: every record written asks for it.)
  Offset offset(long number) const {
    if (fd_ < 0 || number < 1 || number - 1 > kLastOffsetRecord) refuse(number);
    return static_cast<Offset>(number - 1) * kLength;
  }
  // The failure of offset() for `number`.
  [[noreturn]] void refuse(long number) const;
  // Whether block `b` is in memory.
  bool held(size_t b) const { return b < blocks_.size() && blocks_[b].data; }
  // Block `b` in memory, to write records into: nothing is read for it.
  // (The block in memory already, the common case, is found inline.)
  Block& hold(size_t b) { return held(b) ? blocks_[b] : hold_new(b); }
  // The same for a block not in memory yet.
  Block& hold_new(size_t b);
  // The `bytes` of the file from `start` into `out`: what the file holds,
  // zero beyond its end.
  void read_file(Offset start, char* out, Offset bytes);
  // Block `b` in memory with every record as the caller sees it: those not
  // written read from the file.
  const char* loaded(size_t b);
  // The record at byte offset `at` (in block `b`) as written now.
  char* record_at(size_t b, Offset at);
  // After a record of block `b` was written: the block goes to the file
  // when every record of it is written.
  void settle(size_t b);
  // Writes the `bytes` at `data` to the file at `at`.
  void write_file(const char* data, Offset at, Offset bytes);
  // Writes the records written, each run of neighbouring ones in as few
  // writes as it takes; gives the end of the last byte written.
  Offset write_back();

  int fd_;
  std::string path_;
  Offset size_ = 0;  // the file's length: when it was opened, or the end
                    // of a block written whole beyond it
  Offset end_ = 0;   // its length at the close: size_, or the end of the
                    // last record written beyond it
  std::vector<Block> blocks_;
  std::unique_ptr<char[]> spare_;  // the memory of a block that went out
};

DiskRecordFile::DiskRecordFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {
  errno = 0;
  Offset size = disk::file_length(fd_);
  if (size < 0) {
    int error = errno;
    ::close(fd_);
    fd_ = -1;
    disk::fail_on(path_, error);
  }
  size_ = end_ = size;
}

void DiskRecordFile::refuse(long number) const {
  if (fd_ < 0) fail(kFileNotOpen);
  if (number < 1) fail(kBadRecordNumber);
  fail(kOverflow);
}

DiskRecordFile::Block& DiskRecordFile::hold_new(size_t b) {
  if (b >= blocks_.size()) blocks_.resize(b + 1);
  Block& block = blocks_[b];
  if (!block.data) {
    // The bytes stay unset: a record is written before it is read, or read
    // in from the file (loaded), and only the records written go back.
    block.data = spare_ ? std::move(spare_) : std::unique_ptr<char[]>(new char[kBlockBytes]);
    if (!block.written) block.written.reset(new unsigned char[kRecordBlock]());
  }
  return block;
}

void DiskRecordFile::read_file(Offset start, char* out, Offset bytes) {
  Offset got = 0;
  Offset wanted = std::clamp<Offset>(size_ - start, 0, bytes);
  while (got < wanted) {
    errno = 0;
    long long n = disk::read_at(fd_, out + got, static_cast<size_t>(wanted - got), start + got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) disk::fail_errno(path_);
    if (n == 0) break;  // the file got shorter: the rest reads as zero
    got += n;
  }
  std::memset(out + got, 0, static_cast<size_t>(bytes - got));
}

const char* DiskRecordFile::loaded(size_t b) {
  Block& block = hold(b);
  if (block.loaded) return block.data.get();
  std::unique_ptr<char[]> file(new char[kBlockBytes]);
  read_file(static_cast<Offset>(b) * kBlockBytes, file.get(), kBlockBytes);
  for (long r = 0; r < kRecordBlock; r++) {
    if (block.written[r]) continue;
    size_t at = static_cast<size_t>(r) * RecordFile::kRecordLength;
    std::memcpy(block.data.get() + at, file.get() + at, RecordFile::kRecordLength);
  }
  block.loaded = true;
  return block.data.get();
}

char* DiskRecordFile::record_at(size_t b, Offset at) {
  Block& block = hold(b);
  unsigned char& written = block.written[(at % kBlockBytes) / kLength];
  if (!written) block.count++;
  written = 1;
  end_ = std::max(end_, at + kLength);
  return block.data.get() + at % kBlockBytes;
}

void DiskRecordFile::write_file(const char* data, Offset at, Offset bytes) {
  Offset done = 0;
  while (done < bytes) {
    errno = 0;
    long long n = disk::write_at(fd_, data + done, static_cast<size_t>(bytes - done), at + done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) disk::fail_errno(path_, kDiskFull);
    done += n;
  }
}

void DiskRecordFile::settle(size_t b) {
  Block& block = blocks_[b];
  if (block.count < kRecordBlock) return;
  Offset at = static_cast<Offset>(b) * kBlockBytes;
  write_file(block.data.get(), at, kBlockBytes);
  // The file is as long as the block now: its bytes are read from it, and
  // a record of code 0 written there must go to it.
  size_ = std::max(size_, at + kBlockBytes);
  // The file holds the block now: later reads go to it.
  spare_ = std::move(block.data);
  std::memset(block.written.get(), 0, kRecordBlock);
  block.count = 0;
  block.loaded = false;
}

std::string DiskRecordFile::read(long number) {
  return read_run(number, 1);
}

void DiskRecordFile::read_run_into(long first, long count, char* out) {
  if (count <= 0) return;
  offset(first + count - 1);  // the last record must be one too
  Offset at = offset(first);
  Offset stop = at + static_cast<Offset>(count) * kLength;
  while (at < stop) {
    size_t b = static_cast<size_t>(at / kBlockBytes);
    Offset take = std::min(kBlockBytes - at % kBlockBytes, stop - at);
    // A block in memory gives its records; the blocks that are not are read
    // from the file straight into the run (zero beyond the file's end), as
    // many neighbouring ones in one read as the run takes.
    if (held(b)) {
      std::memcpy(out, loaded(b) + at % kBlockBytes, static_cast<size_t>(take));
    } else {
      while (at + take < stop && !held(b + 1)) {
        b++;
        take = std::min(take + kBlockBytes, stop - at);
      }
      read_file(at, out, take);
    }
    out += take;
    at += take;
  }
}

void DiskRecordFile::write(long number, const std::string& data) {
  Offset at = offset(number);
  size_t b = static_cast<size_t>(at / kBlockBytes);
  // Zero bytes beyond the file's old end need no block: the file grows by
  // zero bytes at the close.
  if (!held(b) && at >= size_ && (data.empty() || all_zero(data))) {
    end_ = std::max(end_, at + kLength);
    return;
  }
  char* record = record_at(b, at);
  size_t length = std::min(data.size(), kRecordLength);
  std::memcpy(record, data.data(), length);
  std::memset(record + length, 0, kRecordLength - length);
  settle(b);
}

void DiskRecordFile::write_zeros(long first, long count) {
  if (count <= 0) return;
  Offset stop = offset(first + count - 1) + kLength;
  Offset at = offset(first);
  // Zero records beyond the file's old end, in no block held, need no
  // block: the file grows by zero bytes at the close.
  bool none_held = true;
  for (Offset b = at / kBlockBytes; b <= (stop - 1) / kBlockBytes && none_held; b++)
    none_held = !held(static_cast<size_t>(b));
  if (at >= size_ && none_held) {
    end_ = std::max(end_, stop);
    return;
  }
  RecordFile::write_zeros(first, count);
}

void DiskRecordFile::write_text(long number, const char* text, size_t length,
                                size_t width, char flag) {
  if (width >= kRecordLength) {
    RecordFile::write_text(number, text, length, width, flag);
    return;
  }
  Offset at = offset(number);
  size_t b = static_cast<size_t>(at / kBlockBytes);
  char* record = record_at(b, at);
  length = std::min(length, width);
  std::memcpy(record, text, length);
  std::memset(record + length, ' ', width - length);
  record[width] = flag;
  std::memset(record + width + 1, 0, kRecordLength - width - 1);
  settle(b);
}

Offset DiskRecordFile::write_back() {
  Offset written = 0;
  long total = static_cast<long>(blocks_.size()) * kRecordBlock;
  // Whether record r (from 0) was written.
  auto is_written = [this](long r) {
    const Block& block = blocks_[static_cast<size_t>(r / kRecordBlock)];
    return block.data && block.written[r % kRecordBlock] != 0;
  };
  long r = 0;
  while (r < total) {
    if (!is_written(r)) {
      // A block that holds no record written is passed over whole.
      const Block& block = blocks_[static_cast<size_t>(r / kRecordBlock)];
      bool none = !block.data || block.count == 0;
      r = none ? (r / kRecordBlock + 1) * kRecordBlock : r + 1;
      continue;
    }
    long last = r;
    while (last + 1 < total && is_written(last + 1)) last++;
    Offset at = static_cast<Offset>(r) * kLength;
    Offset stop = static_cast<Offset>(last + 1) * kLength;
    while (at < stop) {
      disk::Piece parts[kBlocksAWrite];
      int count = 0;
      for (Offset from = at; from < stop && count < kBlocksAWrite; count++) {
        size_t in = static_cast<size_t>(from / kBlockBytes);
        Offset within = from % kBlockBytes;
        Offset take = std::min(kBlockBytes - within, stop - from);
        parts[count] = {blocks_[in].data.get() + within, static_cast<size_t>(take)};
        from += take;
      }
      errno = 0;
      long long n = disk::write_pieces_at(fd_, parts, count, at);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) disk::fail_errno(path_, kDiskFull);
      at += n;
    }
    written = std::max(written, stop);
    r = last + 1;
  }
  return written;
}

void DiskRecordFile::close() {
  if (fd_ < 0) return;
  try {
    Offset written = write_back();
    errno = 0;
    if (end_ > std::max(size_, written) && disk::set_length(fd_, end_) != 0)
      disk::fail_errno(path_, kDiskFull);
  } catch (...) {
    ::close(fd_);
    fd_ = -1;
    throw;
  }
  int fd = fd_;
  fd_ = -1;
  blocks_.clear();
  errno = 0;
  if (::close(fd) != 0 && errno != EINTR) disk::fail_errno(path_);
}

}  // namespace

std::unique_ptr<RecordFile> make_disk_record_file(int fd, const std::string& path) {
  return std::make_unique<DiskRecordFile>(fd, path);
}

}  // namespace tolk
