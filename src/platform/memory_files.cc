/*
 * Keeps files as strings in a map from name to shared content, and can make a chosen operation
 * fail. Operations that would touch a disk first go through perform(), which logs and counts them
 * and returns the failure planned for that count, if there is one; setup and lookups such as put()
 * and exists() skip it. A reader works on a copy of the content taken at its opening, while a
 * writer shares the string with the map, so its lines show at once. Both hold a reference to the
 * MemoryFiles object, which must outlive them.
 */
#include "platform/memory_files.h"

#include <filesystem>

#include "platform/paths.h"

#include "platform/failure.h"

namespace tolk {

const char* operation_name(FileOperation op) {
  switch (op) {
    case FileOperation::kOpen: return "open";
    case FileOperation::kRead: return "read";
    case FileOperation::kWrite: return "write";
    case FileOperation::kClose: return "close";
    case FileOperation::kRename: return "rename";
    case FileOperation::kRemove: return "remove";
    case FileOperation::kSync: return "sync";
    case FileOperation::kCheck: return "check";
    case FileOperation::kLock: return "lock";
  }
  return "?";
}

namespace {

// Since the content is its own copy, writing, replacing or removing the file later does not change
// what this reader returns.
class MemoryTextReader : public TextReader {
 public:
  MemoryTextReader(MemoryFiles& files, std::string name, std::string content)
      : files_(files), name_(std::move(name)), content_(std::move(content)) {}

  bool has_line() override { return at_ < content_.size(); }

  std::string next_line() override {
    // Checked ahead of perform(), so an attempt to read past the end is neither logged nor
    // counted. A planned failure in turn leaves at_ where it was.
    if (!has_line()) fail(kInputPastEnd);
    if (int failure = files_.perform(FileOperation::kRead, name_)) fail(failure);
    // For "ab\r\ncd" the LF is found at 3: the line "ab\r" loses its CR and at_ becomes 4. The
    // next search finds none, so the line runs to the size, 6, and gives "cd".
    size_t end = content_.find('\n', at_);
    bool ended = end != std::string::npos;
    if (!ended) end = content_.size();
    std::string line = content_.substr(at_, end - at_);
    at_ = ended ? end + 1 : end;
    bool crlf = !line.empty() && line.back() == '\r';
    if (crlf) line.pop_back();
    if (!first_read_) {
      first_read_ = true;
      first_crlf_ = crlf && ended;
    }
    return line;
  }

  bool first_line_crlf() const override { return first_crlf_; }

 private:
  MemoryFiles& files_;
  std::string name_;
  std::string content_;
  size_t at_ = 0;
  bool first_read_ = false;
  bool first_crlf_ = false;
};

// The shared pointer keeps the string alive and in use whatever happens to its name: after a
// replace() the writer's lines land in the file under its new name.
class MemoryTextWriter : public TextWriter {
 public:
  MemoryTextWriter(MemoryFiles& files, std::string name,
                   std::shared_ptr<std::string> content, bool crlf)
      : files_(files), name_(std::move(name)), content_(std::move(content)),
        crlf_(crlf) {}

  void write_line(std::string_view text) override {
    if (!open_) fail(kFileNotOpen);
    if (int failure = files_.perform(FileOperation::kWrite, name_)) fail(failure);
    // The line "a\r" is stored as "a\r\r\n"; the reader takes one CR off the end and gives "a\r"
    // back.
    bool cr_lf = crlf_ || (!text.empty() && text.back() == '\r');
    *content_ += text;
    *content_ += cr_lf ? "\r\n" : "\n";
  }

  void write_lines(std::string_view lines) override {
    if (!open_) fail(kFileNotOpen);
    if (lines.empty()) return;
    if (int failure = files_.perform(FileOperation::kWrite, name_)) fail(failure);
    *content_ += lines;
  }

  void close() override {
    if (!open_) return;
    // Set before the planned failure is raised, so that even after a failed close a second close()
    // does nothing and a write fails with kFileNotOpen.
    open_ = false;
    if (int failure = files_.perform(FileOperation::kClose, name_)) fail(failure);
  }

 private:
  MemoryFiles& files_;
  std::string name_;
  std::shared_ptr<std::string> content_;
  bool crlf_;
  bool open_ = true;
};

}  // namespace

// Installs a new string instead of changing the old one; a writer still open on the old one no
// longer reaches this name.
void MemoryFiles::put(const std::string& name, const std::string& content) {
  files_[name] = std::make_shared<std::string>(content);
}

// A missing file and an empty one both give an empty string; exists() tells them apart.
std::string MemoryFiles::content(const std::string& name) const {
  auto found = files_.find(name);
  return found == files_.end() ? std::string() : *found->second;
}

std::vector<std::string> MemoryFiles::names() const {
  std::vector<std::string> names;
  for (const auto& file : files_) names.push_back(file.first);
  return names;
}

// `nth` counts from 1 and includes operations already performed. With 2, the second one fails,
// while the first and third pass. One fault is held for each pair of operation and name, so a
// later call replaces the earlier.
void MemoryFiles::fail_at(FileOperation op, const std::string& name, int nth,
                          int failure) {
  faults_[Done{op, name}] = Fault{nth, failure};
}

// Returns 0 to go on, or the failure number, leaving it to the caller whether that is fatal. With
// logging off nothing is counted either, so planned failures neither occur nor come closer.
int MemoryFiles::perform(FileOperation op, const std::string& name) {
  if (!logging_) return 0;
  Done done{op, name};
  log_.push_back(done);
  int count = ++counts_[done];
  auto fault = faults_.find(done);
  if (fault == faults_.end() || fault->second.nth != count) return 0;
  return fault->second.failure;
}

void MemoryFiles::perform_or_fail(FileOperation op, const std::string& name) {
  if (int failure = perform(op, name)) fail(failure);
}

std::unique_ptr<TextReader> MemoryFiles::open_read(const std::string& name) {
  perform_or_fail(FileOperation::kOpen, name);
  auto unreadable = unreadable_.find(name);
  if (unreadable != unreadable_.end()) fail(kPermissionDenied, unreadable->second);
  auto found = files_.find(name);
  if (found == files_.end()) fail(kFileNotFound);
  return std::make_unique<MemoryTextReader>(*this, name, *found->second);
}

// The whole content counts as one read, where a reader counts one for each line.
std::string MemoryFiles::read_whole(const std::string& name) {
  perform_or_fail(FileOperation::kOpen, name);
  auto unreadable = unreadable_.find(name);
  if (unreadable != unreadable_.end()) fail(kPermissionDenied, unreadable->second);
  auto found = files_.find(name);
  if (found == files_.end()) fail(kFileNotFound);
  perform_or_fail(FileOperation::kRead, name);
  return *found->second;
}

std::unique_ptr<TextReader> MemoryFiles::try_open_read(const std::string& name) {
  if (perform(FileOperation::kOpen, name)) return nullptr;
  if (unreadable_.count(name)) return nullptr;
  auto found = files_.find(name);
  if (found == files_.end()) return nullptr;
  return std::make_unique<MemoryTextReader>(*this, name, *found->second);
}

std::unique_ptr<TextWriter> MemoryFiles::create(const std::string& name,
                                                bool crlf) {
  perform_or_fail(FileOperation::kOpen, name);
  // A new string, so a writer still open on the replaced file cannot write into this one. A
  // planned failure of the opening comes before this and leaves the old file in place.
  Content content = std::make_shared<std::string>();
  files_[name] = content;
  return std::make_unique<MemoryTextWriter>(*this, name, content, crlf);
}

std::unique_ptr<TextWriter> MemoryFiles::create_new(const std::string& name,
                                                    bool crlf) {
  // A leftover file adds a remove to the log ahead of the open, and a planned failure of that
  // remove ends the call with nothing created.
  if (exists(name)) remove(name);
  return create(name, crlf);
}

bool MemoryFiles::exists(const std::string& name) {
  return files_.count(name) > 0;
}

std::vector<std::string> MemoryFiles::find_ignoring_case(const std::string& name) {
  std::vector<std::string> found;
  size_t start = name_start(name);
  std::string folder = name.substr(0, start), leaf = name.substr(start);
  for (const auto& file : files_) {
    const std::string& other = file.first;
    size_t other_start = name_start(other);
    // The folder part has to match exactly, letter case included; only the last part is compared
    // regardless of case.
    if (other.compare(0, other_start, folder) == 0 && other_start == start &&
        same_name_ignoring_case(other.substr(other_start), leaf))
      found.push_back(other);
  }
  return found;
}

void MemoryFiles::remove(const std::string& name) {
  perform_or_fail(FileOperation::kRemove, name);
  if (files_.erase(name) == 0) fail(kFileNotFound);
}

void MemoryFiles::remove_quietly(const std::string& name) {
  if (!exists(name)) return;
  // A planned failure leaves the file standing, and the caller is not told.
  if (perform(FileOperation::kRemove, name)) return;
  files_.erase(name);
}

// Logged under `to`, so a fault has to be planned for that name. The checks come before the first
// change, so a failure leaves both files as they were.
void MemoryFiles::replace(const std::string& from, const std::string& to) {
  perform_or_fail(FileOperation::kRename, to);
  if (special_.count(to)) fail(kPathFileAccessError, to + ": not a regular file");
  auto found = files_.find(from);
  if (found == files_.end()) fail(kFileNotFound);
  // Holds the string across the erase, which would otherwise free it; this also makes replacing a
  // file by itself harmless.
  Content content = found->second;
  files_.erase(found);
  files_[to] = content;
}

// There is no disk to wait for: the call only gives a planned failure its place, under `from`, and
// checks that the file exists.
void MemoryFiles::put_on_disk(const std::string& from, const std::string&) {
  perform_or_fail(FileOperation::kSync, from);
  if (!exists(from)) fail(kFileNotFound);
}

void MemoryFiles::check_writable(const std::string& name) {
  perform_or_fail(FileOperation::kCheck, name);
  if (exists(name) && read_only_.count(name)) fail(kPermissionDenied);
}

std::string MemoryFiles::unreadable_reason(const std::string& name) {
  auto unreadable = unreadable_.find(name);
  return unreadable == unreadable_.end() ? std::string() : unreadable->second;
}

FileIdentity MemoryFiles::identify(const std::string& name) {
  std::string file = std::filesystem::path(name).lexically_normal().string();
  // Follows links by name, normalizing each step so that "a/../b" and "b" are one file. The limit
  // of 40 ends a ring of links.
  for (int k = 0; k < 40 && links_.count(file); k++)
    file = std::filesystem::path(links_[file]).lexically_normal().string();
  FileIdentity identity;
  if (special_.count(file)) identity.kind = FileIdentity::kSpecial;
  else if (exists(file)) identity.kind = FileIdentity::kRegular;
  else return identity;
  // emplace leaves an existing entry alone, so a name keeps the number of its first lookup; the
  // first name asked about gets 1. Device stays 0 for all, so the inode alone tells files apart.
  auto known = inodes_.emplace(file, inodes_.size() + 1).first;
  identity.inode = known->second;
  return identity;
}

bool MemoryFiles::read_head(const std::string& name, size_t limit, std::string& text) {
  text.clear();
  if (special_.count(name) || unreadable_.count(name) || !exists(name)) return false;
  // A planned failure of the opening gives false, like a file that cannot be opened, while one of
  // the read is fatal.
  if (perform(FileOperation::kOpen, name)) return false;
  perform_or_fail(FileOperation::kRead, name);
  text = files_[name]->substr(0, limit);
  return true;
}

std::unique_ptr<FolderLock> MemoryFiles::lock_folder(
    const std::string& folder, const std::function<void()>& waiting) {
  // The result is unused: the lock is logged, but a planned failure does not stop the run.
  perform(FileOperation::kLock, folder);
  // The erase both tests for another holder and lets it go, so `waiting` is called once and the
  // next lock of this folder finds it free.
  if (held_.erase(folder)) waiting();
  return std::make_unique<FolderLock>();
}

}  // namespace tolk
