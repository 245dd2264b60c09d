#include "platform/disk_files.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    case EDQUOT:
    case EFBIG: return kDiskFull;
    case ENOMEM: return kOutOfMemory;
    case EMFILE:
    case ENFILE: return 67;  // too many files: no message line
    default: return kDeviceIoError;
  }
}

namespace {

[[noreturn]] void fail_errno(int fallback = kDeviceIoError) {
  int error = errno;
  fail(error == 0 ? fallback : failure_for_errno(error));
}

void check_name(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) fail(kBadFileName);
}

bool is_folder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Flushes `file` (to the disk too when `sync`) and closes it; `file` is null
// afterwards, also when that fails, which is fatal.
void close_file(std::FILE*& file, bool sync) {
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
  if (!ok) fail(error == 0 ? kDeviceIoError : failure_for_errno(error));
}


// ---------------------------------------------------------------- TextReader

class DiskTextReader : public TextReader {
 public:
  explicit DiskTextReader(std::FILE* file) : file_(file) {}
  ~DiskTextReader() override { std::fclose(file_); }
  DiskTextReader(const DiskTextReader&) = delete;
  DiskTextReader& operator=(const DiskTextReader&) = delete;

  bool has_line() override;
  std::string next_line() override;
  bool first_line_crlf() const override { return first_crlf_; }

 private:
  std::FILE* file_;
  bool at_end_ = false;
  bool first_read_ = false;
  bool first_crlf_ = false;
};

bool DiskTextReader::has_line() {
  if (at_end_) return false;
  int c = std::getc(file_);
  if (c == EOF) {
    if (std::ferror(file_)) fail_errno();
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
  if (c == EOF && std::ferror(file_)) fail_errno();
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
  DiskTextWriter(std::FILE* file, bool crlf) : file_(file), crlf_(crlf) {}
  ~DiskTextWriter() override {
    if (file_) std::fclose(file_);
  }
  DiskTextWriter(const DiskTextWriter&) = delete;
  DiskTextWriter& operator=(const DiskTextWriter&) = delete;

  void write_line(const std::string& text) override;
  void close() override;

 private:
  std::FILE* file_;
  bool crlf_;
};

void DiskTextWriter::write_line(const std::string& text) {
  if (!file_) fail(kFileNotOpen);
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size())
    fail_errno();
  const char* end = crlf_ ? "\r\n" : "\n";
  size_t length = crlf_ ? 2 : 1;
  if (std::fwrite(end, 1, length, file_) != length) fail_errno();
}

void DiskTextWriter::close() { close_file(file_, true); }

// ---------------------------------------------------------------- RecordFile

class DiskRecordFile : public RecordFile {
 public:
  explicit DiskRecordFile(std::FILE* file) : file_(file) {}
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
  if (std::fseek(file_, at, SEEK_SET) != 0) fail_errno();
  size_t got = std::fread(&data[0], 1, kRecordLength, file_);
  if (got < kRecordLength && std::ferror(file_)) fail_errno();
  std::clearerr(file_);
  return data;
}

void DiskRecordFile::write(long number, const std::string& data) {
  long at = offset(number);
  std::string record = data.substr(0, kRecordLength);
  record.resize(kRecordLength, '\0');
  errno = 0;
  if (std::fseek(file_, at, SEEK_SET) != 0) fail_errno();
  if (std::fwrite(record.data(), 1, kRecordLength, file_) != kRecordLength)
    fail_errno();
}

void DiskRecordFile::close() { close_file(file_, false); }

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
  return std::make_unique<DiskTextReader>(file);
}

std::unique_ptr<TextReader> DiskFiles::open_read(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  if (is_folder(path)) fail(kPathFileAccessError);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) fail_errno(kFileNotFound);
  return std::make_unique<DiskTextReader>(file);
}

std::unique_ptr<TextWriter> DiskFiles::create(const std::string& name,
                                              bool crlf) {
  check_name(name);
  std::string path = resolve(name);
  if (is_folder(path)) fail(kPathFileAccessError);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    if (errno == ENOENT) fail(kPathNotFound);
    fail_errno();
  }
  return std::make_unique<DiskTextWriter>(file, crlf);
}

std::unique_ptr<RecordFile> DiskFiles::open_records(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  if (is_folder(path)) fail(kPathFileAccessError);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (!file && errno == ENOENT) file = std::fopen(path.c_str(), "w+b");
  if (!file) {
    if (errno == ENOENT) fail(kPathNotFound);
    fail_errno();
  }
  return std::make_unique<DiskRecordFile>(file);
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
