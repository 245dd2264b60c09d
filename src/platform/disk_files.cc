#include "platform/disk_files.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/disk_support.h"
#include "platform/failure.h"

namespace tolk {

using namespace disk;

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
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case ENOMEM: return kOutOfMemory;
    case EMFILE:
    case ENFILE: return 67;  // too many files: no message line
    case EEXIST: return kFileInTheWay;
    default: return kDeviceIoError;
  }
}

namespace {

// Flushes `file` (to the disk too when `sync`) and closes it; `file` is null
// afterwards, also when that fails, which is fatal and names `path`.
void close_file(std::FILE*& file, bool sync, const std::string& path) {
  if (!file) return;
  std::FILE* closing = file;
  file = nullptr;
  errno = 0;
  bool ok = std::fflush(closing) == 0;
  int error = errno;
  if (ok && sync && ::fsync(::fileno(closing)) != 0 && errno != EINVAL &&
      errno != EROFS) {
    ok = false;
    error = errno;
  }
  if (std::fclose(closing) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) fail_on(path, error);
}


// ---------------------------------------------------------------- TextReader

class DiskTextReader : public TextReader {
 public:
  DiskTextReader(std::FILE* file, std::string path)
      : file_(file), path_(std::move(path)) {}
  ~DiskTextReader() override { std::fclose(file_); }
  DiskTextReader(const DiskTextReader&) = delete;
  DiskTextReader& operator=(const DiskTextReader&) = delete;

  bool has_line() override;
  std::string next_line() override;
  bool first_line_crlf() const override { return first_crlf_; }

 private:
  std::FILE* file_;
  std::string path_;
  bool at_end_ = false;
  bool first_read_ = false;
  bool first_crlf_ = false;
};

bool DiskTextReader::has_line() {
  if (at_end_) return false;
  int c = std::getc(file_);
  if (c == EOF) {
    if (std::ferror(file_)) fail_errno(path_);
    at_end_ = true;
    return false;
  }
  std::ungetc(c, file_);
  return true;
}

std::string DiskTextReader::next_line() {
  if (!has_line()) fail(kInputPastEnd);
  std::string line;
  int c;
  bool ended = false;
  while ((c = std::getc(file_)) != EOF) {
    if (c == '\n') {
      ended = true;
      break;
    }
    line.push_back(static_cast<char>(c));
  }
  if (c == EOF && std::ferror(file_)) fail_errno(path_);
  bool crlf = !line.empty() && line.back() == '\r';
  if (crlf) line.pop_back();
  if (!first_read_) {
    first_read_ = true;
    first_crlf_ = crlf && ended;
  }
  return line;
}

// ---------------------------------------------------------------- TextWriter

class DiskTextWriter : public TextWriter {
 public:
  DiskTextWriter(std::FILE* file, std::string path, bool crlf)
      : file_(file), path_(std::move(path)), crlf_(crlf) {}
  ~DiskTextWriter() override {
    if (file_) std::fclose(file_);
  }
  DiskTextWriter(const DiskTextWriter&) = delete;
  DiskTextWriter& operator=(const DiskTextWriter&) = delete;

  void write_line(const std::string& text) override;
  void close() override;

 private:
  std::FILE* file_;
  std::string path_;
  bool crlf_;
};

void DiskTextWriter::write_line(const std::string& text) {
  if (!file_) fail(kFileNotOpen);
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size())
    fail_errno(path_);
  // A line that itself ends in CR gets CR LF, or reading it back would take
  // its CR for part of the line end.
  bool cr_lf = crlf_ || (!text.empty() && text.back() == '\r');
  const char* end = cr_lf ? "\r\n" : "\n";
  size_t length = cr_lf ? 2 : 1;
  if (std::fwrite(end, 1, length, file_) != length) fail_errno(path_);
}

void DiskTextWriter::close() { close_file(file_, true, path_); }

// ---------------------------------------------------------------- RecordFile

class DiskRecordFile : public RecordFile {
 public:
  DiskRecordFile(std::FILE* file, std::string path)
      : file_(file), path_(std::move(path)) {}
  ~DiskRecordFile() override {
    if (file_) std::fclose(file_);
  }
  DiskRecordFile(const DiskRecordFile&) = delete;
  DiskRecordFile& operator=(const DiskRecordFile&) = delete;

  std::string read(long number) override;
  void write(long number, const std::string& data) override;
  void close() override;

 private:
  // The byte offset of record `number`, which must be 1 or above.
  long offset(long number) const;
  std::FILE* file_;
  std::string path_;
};

long DiskRecordFile::offset(long number) const {
  if (!file_) fail(kFileNotOpen);
  if (number < 1) fail(kBadRecordNumber);
  constexpr long kLength = static_cast<long>(kRecordLength);
  if (number - 1 > std::numeric_limits<long>::max() / kLength) fail(kOverflow);
  return (number - 1) * kLength;
}

std::string DiskRecordFile::read(long number) {
  long at = offset(number);
  std::string data(kRecordLength, '\0');
  errno = 0;
  if (std::fseek(file_, at, SEEK_SET) != 0) fail_errno(path_);
  size_t got = std::fread(&data[0], 1, kRecordLength, file_);
  if (got < kRecordLength && std::ferror(file_)) fail_errno(path_);
  std::clearerr(file_);
  return data;
}

void DiskRecordFile::write(long number, const std::string& data) {
  long at = offset(number);
  std::string record = data.substr(0, kRecordLength);
  record.resize(kRecordLength, '\0');
  errno = 0;
  if (std::fseek(file_, at, SEEK_SET) != 0) fail_errno(path_);
  if (std::fwrite(record.data(), 1, kRecordLength, file_) != kRecordLength)
    fail_errno(path_);
}

void DiskRecordFile::close() { close_file(file_, false, path_); }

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
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return nullptr;
  return std::make_unique<DiskTextReader>(file, path);
}

std::unique_ptr<TextReader> DiskFiles::open_read(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) fail_errno(path, kFileNotFound);
  return std::make_unique<DiskTextReader>(file, path);
}

std::unique_ptr<TextWriter> DiskFiles::create(const std::string& name,
                                              bool crlf) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) fail_creating(path);
  return std::make_unique<DiskTextWriter>(file, path, crlf);
}

std::unique_ptr<TextWriter> DiskFiles::create_new(const std::string& name,
                                                  bool crlf) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  remove_stale(path);
  std::FILE* file = open_stream(path, O_WRONLY | O_CREAT | O_EXCL, "wb");
  if (!file) fail_creating(path);
  return std::make_unique<DiskTextWriter>(file, path, crlf);
}

std::unique_ptr<RecordFile> DiskFiles::open_records(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  std::FILE* file = open_stream(path, O_RDWR | O_CREAT | O_NOFOLLOW, "r+b");
  if (!file) fail_creating(path);
  return std::make_unique<DiskRecordFile>(file, path);
}

std::unique_ptr<RecordFile> DiskFiles::create_records(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  remove_stale(path);
  std::FILE* file = open_stream(path, O_RDWR | O_CREAT | O_EXCL, "w+b");
  if (!file) fail_creating(path);
  return std::make_unique<DiskRecordFile>(file, path);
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
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file) {
    std::fclose(file);
    return std::string();
  }
  return errno == ENOENT ? std::string() : reason(path, errno);
}

}  // namespace tolk
