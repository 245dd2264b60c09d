/*
 * Turns names into paths under one base folder and opens, reads, creates, finds and deletes files
 * there through the helpers of disk. Calls that report failures check the name, then resolve it,
 * and end the run with the full path in the report; the lookups and quiet calls answer a bad name
 * with null, false or nothing. A descriptor opened here goes to a text reader or writer, or is
 * closed before the call is over.
 */
#include "platform/disk_files.h"

#include <cerrno>
#include <unistd.h>

#include "platform/disk_support.h"
#include "platform/disk_text_files.h"
#include "platform/failure.h"
#include "platform/os_errors.h"
#include "platform/paths.h"

namespace tolk {

using namespace disk;

namespace {

// Reads `fd` into `text` from its start until the end of the file, the
// text growing by blocks when `grow` (else until it is full), cut to what
// was read; closes `fd`, and names `path` in a failure.
void read_to_end(int fd, const std::string& path, std::string& text, bool grow) {
  size_t got = 0;
  for (;;) {
    // Without `grow` the size `text` came with is the limit, and reaching it ends the reading even
    // if the file goes on.
    if (got == text.size()) {
      if (!grow) break;
      text.resize(text.size() + kTextBlockBytes);
    }
    long long n = read_at(fd, &text[got], text.size() - got, static_cast<Offset>(got));
    // An interrupted read leaves `got` unchanged, so the same offset is asked for again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // Saved before the close, which may change errno; the close comes first because fail_on does
      // not return.
      int error = errno;
      ::close(fd);
      fail_on(path, error);
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  text.resize(got);
}

}  // namespace

// --------------------------------------------------------------------- Files

std::string DiskFiles::resolve(const std::string& name) const {
  if (has_root(name)) return name;
  // A base that is empty or "." adds nothing, so the name stays as the caller wrote it.
  if (base_.empty() || base_ == ".") return name;
  return with_separator(base_) + name;
}

std::unique_ptr<TextReader> DiskFiles::try_open_read(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return nullptr;
  std::string path = resolve(name);
  // On POSIX systems a folder can be opened for reading and fails only at the first read, so it is
  // ruled out before.
  if (is_folder(path)) return nullptr;
  int fd = open_file(path, Opening::kRead);
  if (fd < 0) return nullptr;
  return make_disk_text_reader(fd, path);
}

std::unique_ptr<TextReader> DiskFiles::open_read(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  int fd = open_file(path, Opening::kRead);
  // Reads errno, so no other call may come between the opening and this line; kFileNotFound serves
  // only when errno is 0.
  if (fd < 0) fail_errno(path, kFileNotFound);
  return make_disk_text_reader(fd, path);
}

// Read in one piece of the file's length where the system gives it so, and
// on until the end for a file that grows meanwhile.
std::string DiskFiles::read_whole(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  int fd = open_file(path, Opening::kRead);
  if (fd < 0) fail_errno(path, kFileNotFound);
  // A length of 0, or -1 on failure, starts with one block instead; a file of 1000 bytes gets
  // 1001, filled by one read if the system gives it all, and the next read returns 0.
  Offset length = file_length(fd);
  // A byte more than the length, so that the read that finds the end needs
  // no more room.
  std::string text(length > 0 ? static_cast<size_t>(length) + 1 : kTextBlockBytes, '\0');
  read_to_end(fd, path, text, true);
  return text;
}

std::unique_ptr<TextWriter> DiskFiles::create(const std::string& name,
                                              bool crlf) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  int fd = open_file(path, Opening::kWrite);
  if (fd < 0) fail_creating(path);
  return make_disk_text_writer(fd, path, crlf);
}

std::unique_ptr<TextWriter> DiskFiles::create_new(const std::string& name,
                                                  bool crlf) {
  check_name(name);
  std::string path = resolve(name);
  refuse_folder(path);
  // kWriteNew refuses a name already taken, so what an earlier run left there must go first.
  remove_stale(path);
  int fd = open_file(path, Opening::kWriteNew);
  if (fd < 0) fail_creating(path);
  return make_disk_text_writer(fd, path, crlf, true);
}

bool DiskFiles::exists(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  return path_exists(resolve(name));
}

std::vector<std::string> DiskFiles::find_ignoring_case(const std::string& name) {
  std::vector<std::string> found;
  if (name.empty() || name.find('\0') != std::string::npos) return found;
  size_t start = name_start(name);
  // The folder part is kept as given and only the leaf is compared without case: "maps/one.txt"
  // finds "maps/ONE.TXT". Several entries may match.
  std::string folder = name.substr(0, start), leaf = name.substr(start);
  for (const std::string& entry : folder_entries(resolve(folder.empty() ? "." : folder)))
    if (same_name_ignoring_case(entry, leaf)) found.push_back(folder + entry);
  return found;
}

void DiskFiles::remove(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  int error = delete_file(path);
  if (error != 0) fail_on(path, error);
}

// Drops the result of the deletion, so a missing file or a refusal passes silently, unlike
// remove().
void DiskFiles::remove_quietly(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return;
  delete_file(resolve(name));
}

void DiskFiles::check_writable(const std::string& name) {
  check_name(name);
  std::string path = resolve(name);
  // Also 0 when nothing is at the path, so a file yet to be created passes.
  int error = write_refusal(path);
  if (error != 0) fail_on(path, error);
}

// An empty result means the file opened, is missing or has a bad name; callers cannot tell these
// apart.
std::string DiskFiles::unreadable_reason(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return std::string();
  std::string path = resolve(name);
  if (is_folder(path)) return reason(path, EISDIR);
  int fd = open_file(path, Opening::kRead);
  if (fd >= 0) {
    ::close(fd);
    return std::string();
  }
  return errno == ENOENT ? std::string() : reason(path, errno);
}

FileIdentity DiskFiles::identify(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return FileIdentity();
  return identify_path(resolve(name));
}

bool DiskFiles::read_head(const std::string& name, size_t limit, std::string& text) {
  text.clear();
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  std::string path = resolve(name);
  int fd = open_regular(path);
  if (fd < 0) return false;
  // The buffer's size is the limit: with 16, a file of 10 bytes gives 10 and a longer one its
  // first 16. A read error here ends the run instead of returning false.
  std::string head(limit, '\0');
  read_to_end(fd, path, head, false);
  text = std::move(head);
  return true;
}

}  // namespace tolk
