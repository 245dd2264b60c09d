// The real file system. Every path is taken relative to one base folder (the
// current folder of the program; a temporary folder in tests) unless it is
// absolute.
#pragma once

#include <set>
#include <string>

#include "platform/files.h"
#include "platform/os_errors.h"

namespace tolk {

class DiskFiles : public Files {
 public:
  explicit DiskFiles(std::string base = ".") : base_(std::move(base)) {}

  // The path that `name` stands for.
  std::string resolve(const std::string& name) const;

  std::unique_ptr<TextReader> open_read(const std::string& name) override;
  std::string read_whole(const std::string& name) override;
  std::unique_ptr<TextReader> try_open_read(const std::string& name) override;
  std::unique_ptr<TextWriter> create(const std::string& name,
                                     bool crlf = false) override;
  std::unique_ptr<TextWriter> create_new(const std::string& name,
                                         bool crlf = false) override;
  bool exists(const std::string& name) override;
  std::vector<std::string> find_ignoring_case(const std::string& name) override;
  void remove(const std::string& name) override;
  void remove_quietly(const std::string& name) override;
  // A rename where both lie on one file system, else a copy beside `to`
  // that is then renamed over it.
  void replace(const std::string& from, const std::string& to) override;
  // The file's full path is kept until its replace(), which then does not
  // wait for the disk again.
  void put_on_disk(const std::string& from, const std::string& to) override;
  void check_writable(const std::string& name) override;
  std::string unreadable_reason(const std::string& name) override;
  FileIdentity identify(const std::string& name) override;
  bool read_head(const std::string& name, size_t limit, std::string& text) override;
  std::unique_ptr<FolderLock> lock_folder(
      const std::string& folder, const std::function<void()>& waiting) override;

 private:
  std::string base_;
  std::set<std::string> on_disk_;  // files put on the disk, not yet replaced
};

}  // namespace tolk
