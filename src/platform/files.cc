/*
 * Reads and writes text files and fixed-length record files through C streams, and opens, deletes
 * and replaces files by name. Files joins a relative name to its base folder, turns away folders,
 * and hands the opened stream to a reader, writer or record file, whose destructor closes it if
 * close() has not. System errors pass from errno through failure_for_errno into a thrown failure
 * number. A destructor reports nothing, so a caller that must know its data was written calls
 * close() first.
 */
#include "platform/files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/failure.h"

namespace tolk {

// A reason not listed counts as an I/O error. ENOENT becomes kFileNotFound, so the operations that
// create a file test for it themselves first: there it tells of a missing folder.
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

// `fallback` counts only while errno is 0, when the failed call left no reason; hence the resets
// of errno ahead of such calls.
[[noreturn]] void fail_errno(int fallback = kDeviceIoError) {
  int error = errno;
  fail(error == 0 ? fallback : failure_for_errno(error));
}

// A NUL inside the name would end it early at c_str(), and a file other than the one named would
// be touched.
void check_name(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) fail(kBadFileName);
}

// stat follows links, so a link to a folder counts as a folder. A path that cannot be looked at
// gives false, and the operation that follows meets the reason itself.
bool is_folder(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

// ---------------------------------------------------------------- TextReader

TextReader::~TextReader() {
  if (file_) std::fclose(file_);
}

// Looks one character ahead and puts it back; C guarantees room for one such character. The end is
// remembered, so the stream is not asked again.
bool TextReader::has_line() {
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

std::string TextReader::next_line() {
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
  // EOF also comes from a failed read, and the characters gathered so far must not pass for a last
  // line.
  if (c == EOF && std::ferror(file_)) fail_errno();
  bool crlf = !line.empty() && line.back() == '\r';
  if (crlf) line.pop_back();
  if (!first_read_) {
    first_read_ = true;
    // A last line "ab\r" without LF loses its CR too, but does not count as ended by CR LF;
    // "ab\r\n" does.
    first_crlf_ = crlf && ended;
  }
  return line;
}

// ---------------------------------------------------------------- TextWriter

TextWriter::~TextWriter() {
  if (file_) std::fclose(file_);
}

void TextWriter::write_line(const std::string& text) {
  if (!file_) fail(kDeviceIoError);
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size())
    fail_errno();
  const char* end = crlf_ ? "\r\n" : "\n";
  size_t length = crlf_ ? 2 : 1;
  if (std::fwrite(end, 1, length, file_) != length) fail_errno();
}

void TextWriter::close() {
  if (!file_) return;
  std::FILE* file = file_;
  // Cleared before anything can fail: a second close() then does nothing, and the destructor does
  // not close the stream again.
  file_ = nullptr;
  errno = 0;
  bool ok = std::fflush(file) == 0;
  int error = errno;
  // With EINVAL or EROFS the descriptor does not support syncing (a pipe, for example), which is
  // no loss of data. The fclose below runs even after a failure, and the first error is the one
  // reported.
  if (ok && ::fsync(::fileno(file)) != 0 && errno != EINVAL && errno != EROFS) {
    ok = false;
    error = errno;
  }
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) fail(error == 0 ? kDeviceIoError : failure_for_errno(error));
}

// ---------------------------------------------------------------- RecordFile

RecordFile::~RecordFile() {
  if (file_) std::fclose(file_);
}

// Records count from 1, so record 3 starts at 2 * kRecordLength. The string starts as zeros: a
// record beyond the end comes back all zeros, and one cut short by the end keeps zeros at its
// tail.
std::string RecordFile::read(long number) {
  if (number < 1) fail(kBadRecordNumber);
  std::string data(kRecordLength, '\0');
  errno = 0;
  if (std::fseek(file_, (number - 1) * static_cast<long>(kRecordLength),
                 SEEK_SET) != 0)
    fail_errno();
  size_t got = std::fread(&data[0], 1, kRecordLength, file_);
  if (got < kRecordLength && std::ferror(file_)) fail_errno();
  std::clearerr(file_);
  return data;
}

// Longer data is cut and shorter data filled with zeros, so that the records after it keep their
// places. The fseek is also the positioning that C requires between a read and a write on one
// stream.
void RecordFile::write(long number, const std::string& data) {
  if (number < 1) fail(kBadRecordNumber);
  std::string record = data.substr(0, kRecordLength);
  record.resize(kRecordLength, '\0');
  errno = 0;
  if (std::fseek(file_, (number - 1) * static_cast<long>(kRecordLength),
                 SEEK_SET) != 0)
    fail_errno();
  if (std::fwrite(record.data(), 1, kRecordLength, file_) != kRecordLength)
    fail_errno();
}

void RecordFile::close() {
  if (!file_) return;
  std::FILE* file = file_;
  file_ = nullptr;
  errno = 0;
  bool ok = std::fflush(file) == 0;
  int error = errno;
  if (std::fclose(file) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) fail(error == 0 ? kDeviceIoError : failure_for_errno(error));
}

// --------------------------------------------------------------------- Files

std::string Files::resolve(const std::string& name) const {
  // With the base "/w", "a.txt" becomes "/w/a.txt", while "/tmp/a.txt" stays as it is.
  if (!name.empty() && name[0] == '/') return name;
  if (base_.empty() || base_ == ".") return name;
  return base_ + "/" + name;
}

std::unique_ptr<TextReader> Files::try_open_read(const std::string& name) const {
  if (name.empty() || name.find('\0') != std::string::npos) return nullptr;
  std::string path = resolve(name);
  if (is_folder(path)) return nullptr;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return nullptr;
  return std::unique_ptr<TextReader>(new TextReader(file));
}

std::unique_ptr<TextReader> Files::open_read(const std::string& name) const {
  check_name(name);
  std::string path = resolve(name);
  if (is_folder(path)) fail(kPathFileAccessError);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) fail_errno(kFileNotFound);
  return std::unique_ptr<TextReader>(new TextReader(file));
}

std::unique_ptr<TextWriter> Files::create(const std::string& name,
                                          bool crlf) const {
  check_name(name);
  std::string path = resolve(name);
  if (is_folder(path)) fail(kPathFileAccessError);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    if (errno == ENOENT) fail(kPathNotFound);
    fail_errno();
  }
  return std::unique_ptr<TextWriter>(new TextWriter(file, crlf));
}

std::unique_ptr<RecordFile> Files::open_records(const std::string& name) const {
  check_name(name);
  std::string path = resolve(name);
  if (is_folder(path)) fail(kPathFileAccessError);
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  // "w+b" empties a file that exists, so it is tried only once "r+b" has found none.
  if (!file && errno == ENOENT) file = std::fopen(path.c_str(), "w+b");
  if (!file) {
    if (errno == ENOENT) fail(kPathNotFound);
    fail_errno();
  }
  return std::unique_ptr<RecordFile>(new RecordFile(file));
}

bool Files::exists(const std::string& name) const {
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  struct stat info;
  return ::stat(resolve(name).c_str(), &info) == 0;
}

void Files::remove(const std::string& name) const {
  check_name(name);
  errno = 0;
  if (std::remove(resolve(name).c_str()) != 0) fail_errno();
}

void Files::remove_quietly(const std::string& name) const {
  if (exists(name)) std::remove(resolve(name).c_str());
}

void Files::replace(const std::string& from, const std::string& to) const {
  check_name(from);
  check_name(to);
  std::string source = resolve(from);
  std::string target = resolve(to);
  if (is_folder(target)) fail(kPathFileAccessError);
  errno = 0;
  if (std::rename(source.c_str(), target.c_str()) == 0) return;
  // Only a rename across file systems goes on to the copy; any other failure ends here with both
  // files untouched.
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
  // The copy has to be on the disk before the rename, or a crash could leave the target's name
  // with incomplete content. EIO stands in where errno is 0, so that a failure cannot leave
  // `error` at 0.
  if (!error && (std::fflush(out) != 0 || ::fsync(::fileno(out)) != 0))
    error = errno ? errno : EIO;
  if (std::fclose(out) != 0 && !error) error = errno ? errno : EIO;
  if (!error && std::rename(beside.c_str(), target.c_str()) != 0)
    error = errno ? errno : EIO;
  if (error) {
    std::remove(beside.c_str());
    fail(failure_for_errno(error));
  }
  // The source goes last, once the target is in place; a failure to delete it is passed over.
  std::remove(source.c_str());
}

}  // namespace tolk
