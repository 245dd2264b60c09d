// The files of a compile: every operation of another Files, with each
// failure naming the file it failed on (FatalError::path, as the caller
// named it), also for the readers and writers it opens. The
// fatal reports print that name: a stage does not name its file before each
// operation.
#pragma once

#include <string>

#include "platform/files.h"

namespace tolk {

class NamingFiles final : public Files {
 public:
  explicit NamingFiles(Files& inner) : inner_(inner) {}

  // The file system underneath.
  Files& inner() { return inner_; }

  std::unique_ptr<TextReader> open_read(const std::string& name) override;
  std::string read_whole(const std::string& name) override;
  std::unique_ptr<TextReader> try_open_read(const std::string& name) override;
  std::unique_ptr<TextWriter> create(const std::string& name, bool crlf = false) override;
  std::unique_ptr<TextWriter> create_new(const std::string& name, bool crlf = false) override;
  bool exists(const std::string& name) override;
  std::vector<std::string> find_ignoring_case(const std::string& name) override;
  void remove(const std::string& name) override;
  void remove_quietly(const std::string& name) override;
  // A failure names `to`, the file that the run replaces.
  void replace(const std::string& from, const std::string& to) override;
  // A failure names `to`, as replace's does.
  void put_on_disk(const std::string& from, const std::string& to) override;
  void check_writable(const std::string& name) override;
  std::string unreadable_reason(const std::string& name) override;
  FileIdentity identify(const std::string& name) override;
  bool read_head(const std::string& name, size_t limit, std::string& text) override;
  std::unique_ptr<FolderLock> lock_folder(const std::string& folder,
                                          const std::function<void()>& waiting) override;

 private:
  Files& inner_;
};

}  // namespace tolk
