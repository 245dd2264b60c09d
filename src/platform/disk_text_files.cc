#include "platform/disk_text_files.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/disk_support.h"
#include "platform/failure.h"
#include "platform/os_errors.h"

namespace tolk {

namespace {

// ---------------------------------------------------------------- TextReader

// Lines cut out of a buffer that holds the next block of the file.
class DiskTextReader final : public TextReader {
 public:
  DiskTextReader(int fd, std::string path)
      : fd_(fd), path_(std::move(path)), buffer_(new char[kTextBlockBytes]) {}
  ~DiskTextReader() override { ::close(fd_); }
  DiskTextReader(const DiskTextReader&) = delete;
  DiskTextReader& operator=(const DiskTextReader&) = delete;

  bool has_line() override;
  std::string next_line() override;
  void read_line(std::string& line) override;
  bool first_line_crlf() const override { return first_crlf_; }

 private:
  // Reads the next block into the buffer; none is left at the end.
  void fill();

  int fd_;
  std::string path_;
  std::unique_ptr<char[]> buffer_;  // unset until a block is read into it
  size_t at_ = 0;      // the next byte of the buffer
  size_t length_ = 0;  // the bytes that the buffer holds
  bool at_end_ = false;
  bool first_read_ = false;
  bool first_crlf_ = false;
};

void DiskTextReader::fill() {
  at_ = length_ = 0;
  for (;;) {
    errno = 0;
    ssize_t got = ::read(fd_, buffer_.get(), kTextBlockBytes);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) disk::fail_errno(path_);
    length_ = static_cast<size_t>(got);
    at_end_ = got == 0;
    return;
  }
}

bool DiskTextReader::has_line() {
  if (at_ < length_) return true;
  if (at_end_) return false;
  fill();
  return at_ < length_;
}

std::string DiskTextReader::next_line() {
  std::string line;
  read_line(line);
  return line;
}

void DiskTextReader::read_line(std::string& line) {
  if (!has_line()) fail(kInputPastEnd);
  line.clear();
  bool ended = false;
  while (has_line()) {
    const char* from = buffer_.get() + at_;
    size_t left = length_ - at_;
    const void* end = std::memchr(from, '\n', left);
    size_t taken = end ? static_cast<size_t>(static_cast<const char*>(end) - from) : left;
    line.append(from, taken);
    at_ += taken;
    if (end) {
      at_++;
      ended = true;
      break;
    }
  }
  bool crlf = !line.empty() && line.back() == '\r';
  if (crlf) line.pop_back();
  if (!first_read_) {
    first_read_ = true;
    first_crlf_ = crlf && ended;
  }
}

// ---------------------------------------------------------------- TextWriter

// Lines gathered in a buffer that goes to the file when it holds a block.
class DiskTextWriter final : public TextWriter {
 public:
  DiskTextWriter(int fd, std::string path, bool crlf, bool write_out)
      : fd_(fd), path_(std::move(path)), end_length_(crlf ? 2 : 1), write_out_(write_out) {
    buffer_.reserve(kTextBlockBytes + 256);
  }
  // A writer left without its close (a run that failed) writes out what it
  // holds and closes, as the close of a stream would; errors go unheard.
  ~DiskTextWriter() override;
  DiskTextWriter(const DiskTextWriter&) = delete;
  DiskTextWriter& operator=(const DiskTextWriter&) = delete;

  void write_line(std::string_view text) override;
  void write_lines(std::string_view lines) override;
  void close() override;

 private:
  // Writes the buffer to the file and empties it.
  void flush();

  int fd_;
  std::string path_;
  size_t end_length_;  // 2 for CR LF, 1 for LF
  bool write_out_;     // the close starts the writing out to the disk
  std::string buffer_;
};

DiskTextWriter::~DiskTextWriter() {
  if (fd_ < 0) return;
  try {
    flush();
  } catch (...) {
  }
  ::close(fd_);
}

void DiskTextWriter::flush() {
  write_all(fd_, buffer_.data(), buffer_.size(), path_);
  buffer_.clear();
}

void DiskTextWriter::write_line(std::string_view text) {
  if (fd_ < 0) fail(kFileNotOpen);
  buffer_.append(text.data(), text.size());
  // The ending's one or two characters added one by one (no call). A line
  // that itself ends in CR gets CR LF, or reading it back would take its CR
  // for part of the line end.
  if (end_length_ == 2 || (!text.empty() && text.back() == '\r')) buffer_.push_back('\r');
  buffer_.push_back('\n');
  if (buffer_.size() >= kTextBlockBytes) flush();
}

// Lines of a block or more go to the file from where they stand, after what
// the buffer holds.
void DiskTextWriter::write_lines(std::string_view lines) {
  if (fd_ < 0) fail(kFileNotOpen);
  if (buffer_.size() + lines.size() < kTextBlockBytes) {
    buffer_.append(lines.data(), lines.size());
    return;
  }
  flush();
  write_all(fd_, lines.data(), lines.size(), path_);
}

void DiskTextWriter::close() {
  if (fd_ < 0) return;
  int fd = fd_;
  try {
    flush();
  } catch (...) {
    fd_ = -1;
    ::close(fd);
    throw;
  }
  fd_ = -1;
  if (write_out_) disk::start_writing_out(fd);
  errno = 0;
  if (::close(fd) != 0 && errno != EINTR) disk::fail_errno(path_);
}

}  // namespace

std::unique_ptr<TextReader> make_disk_text_reader(int fd, const std::string& path) {
  return std::make_unique<DiskTextReader>(fd, path);
}

std::unique_ptr<TextWriter> make_disk_text_writer(int fd, const std::string& path,
                                                  bool crlf, bool write_out) {
  return std::make_unique<DiskTextWriter>(fd, path, crlf, write_out);
}

}  // namespace tolk
