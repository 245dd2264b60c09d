#include "platform/disk_files.h"

#include <cerrno>
#include <cstring>
#include <limits>
#include <fcntl.h>
#include <sys/file.h>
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
    case EEXIST: return kFileInTheWay;
    default: return kDeviceIoError;
  }
}

namespace {

// `path` from the root: relative paths are taken from the current folder.
std::string full_path(const std::string& path) {
  if (!path.empty() && path[0] == '/') return path;
  char buffer[4096];
  if (!::getcwd(buffer, sizeof buffer)) return path;
  std::string relative = path.compare(0, 2, "./") == 0 ? path.substr(2) : path;
  std::string folder = buffer;
  return folder + (folder == "/" ? "" : "/") + relative;
}

// The detail line of a failure on `path`: its full path and the system's
// reason for `error`.
std::string reason(const std::string& path, int error) {
  return full_path(path) + ": " + std::strerror(error);
}

// Ends the run with the failure that `error` stands for on `path` (`fallback`
// when the system gave no error number), the reason as its detail line.
[[noreturn]] void fail_on(const std::string& path, int error,
                          int fallback = kDeviceIoError) {
  if (error == 0) fail(fallback, full_path(path));
  fail(failure_for_errno(error), reason(path, error));
}

// The same for the errno of the call that just failed.
[[noreturn]] void fail_errno(const std::string& path, int fallback = kDeviceIoError) {
  fail_on(path, errno, fallback);
}

// Creating a file in a folder that does not exist: "Path not found".
[[noreturn]] void fail_creating(const std::string& path) {
  int error = errno;
  if (error == ENOENT) fail(kPathNotFound, reason(path, error));
  fail_on(path, error);
}

void check_name(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) fail(kBadFileName);
}

bool is_folder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder where a file is wanted: failure 75 with the system's reason.
void refuse_folder(const std::string& path) {
  if (is_folder(path)) fail(kPathFileAccessError, reason(path, EISDIR));
}

// Removes what a killed run left at `path`: a file or a link (never what it
// points to). Nothing there is fine.
void remove_stale(const std::string& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return;
  fail_errno(path);
}

// Opens `path` with `flags` (and `mode` when it creates) as a stream of
// `stream_mode`; null with errno set when it cannot.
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

namespace {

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

// Gives `copy` the permission bits of `original` when that exists.
void keep_mode(const std::string& original, const std::string& copy) {
  struct stat info;
  if (::stat(original.c_str(), &info) != 0) return;
  if (::chmod(copy.c_str(), info.st_mode & 07777) != 0) fail_errno(copy);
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

}  // namespace

void DiskFiles::replace(const std::string& from, const std::string& to) {
  check_name(from);
  check_name(to);
  std::string source = resolve(from);
  std::string target = follow_links(resolve(to));
  refuse_folder(target);
  keep_mode(target, source);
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
