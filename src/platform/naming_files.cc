/*
 * Passes file operations on to another Files inside naming(), together with the name the caller
 * used, so that a failure leaves with that name on it. Opening a file wraps the reader or writer
 * that the inner file system returns, because its reads, writes and close can still fail after the
 * opening call has returned. The wrappers keep no text and no position of their own, so results
 * come through unchanged. The inner file system is held by reference and must outlive this object.
 */
#include "platform/naming_files.h"

#include <utility>

#include "platform/failure.h"

namespace tolk {

namespace {

// Owns the inner reader, so dropping this one drops that too. The name is a copy, since the reader
// may outlive the string given to open_read.
class NamingReader final : public TextReader {
 public:
  NamingReader(std::unique_ptr<TextReader> inner, std::string name)
      : inner_(std::move(inner)), name_(std::move(name)) {}
  bool has_line() override {
    return naming(name_, [&] { return inner_->has_line(); });
  }
  std::string next_line() override {
    return naming(name_, [&] { return inner_->next_line(); });
  }
  void read_line(std::string& line) override {
    naming(name_, [&] { inner_->read_line(line); });
  }
  // Goes straight to the inner reader without naming(), so nothing here would add the name to a
  // failure.
  bool first_line_crlf() const override { return inner_->first_line_crlf(); }

 private:
  std::unique_ptr<TextReader> inner_;
  std::string name_;
};

class NamingWriter final : public TextWriter {
 public:
  NamingWriter(std::unique_ptr<TextWriter> inner, std::string name)
      : inner_(std::move(inner)), name_(std::move(name)) {}
  void write_line(std::string_view text) override {
    naming(name_, [&] { inner_->write_line(text); });
  }
  void write_lines(std::string_view lines) override {
    naming(name_, [&] { inner_->write_lines(lines); });
  }
  // The flush at the close can fail after every write_line has succeeded, so it needs the name as
  // well.
  void close() override {
    naming(name_, [&] { inner_->close(); });
  }

 private:
  std::unique_ptr<TextWriter> inner_;
  std::string name_;
};

}  // namespace

std::unique_ptr<TextReader> NamingFiles::open_read(const std::string& name) {
  return naming(name, [&]() -> std::unique_ptr<TextReader> {
    return std::make_unique<NamingReader>(inner_.open_read(name), name);
  });
}

std::string NamingFiles::read_whole(const std::string& name) {
  return naming(name, [&] { return inner_.read_whole(name); });
}

std::unique_ptr<TextReader> NamingFiles::try_open_read(const std::string& name) {
  // The return type is spelled out because nullptr and a unique_ptr to NamingReader would not
  // agree on a deduced one.
  return naming(name, [&]() -> std::unique_ptr<TextReader> {
    std::unique_ptr<TextReader> file = inner_.try_open_read(name);
    // Null stays null: a wrapper around it would look like an opened file and break at the first
    // read.
    if (!file) return nullptr;
    return std::make_unique<NamingReader>(std::move(file), name);
  });
}

std::unique_ptr<TextWriter> NamingFiles::create(const std::string& name, bool crlf) {
  return naming(name, [&]() -> std::unique_ptr<TextWriter> {
    return std::make_unique<NamingWriter>(inner_.create(name, crlf), name);
  });
}

std::unique_ptr<TextWriter> NamingFiles::create_new(const std::string& name, bool crlf) {
  return naming(name, [&]() -> std::unique_ptr<TextWriter> {
    return std::make_unique<NamingWriter>(inner_.create_new(name, crlf), name);
  });
}

bool NamingFiles::exists(const std::string& name) {
  return naming(name, [&] { return inner_.exists(name); });
}

std::vector<std::string> NamingFiles::find_ignoring_case(const std::string& name) {
  return naming(name, [&] { return inner_.find_ignoring_case(name); });
}

void NamingFiles::remove(const std::string& name) {
  naming(name, [&] { inner_.remove(name); });
}

void NamingFiles::remove_quietly(const std::string& name) {
  naming(name, [&] { inner_.remove_quietly(name); });
}

void NamingFiles::replace(const std::string& from, const std::string& to) {
  // With from "a.tmp" and to "a.out" a failure carries "a.out", even when the trouble lies with
  // "a.tmp".
  naming(to, [&] { inner_.replace(from, to); });
}

void NamingFiles::put_on_disk(const std::string& from, const std::string& to) {
  naming(to, [&] { inner_.put_on_disk(from, to); });
}

void NamingFiles::check_writable(const std::string& name) {
  naming(name, [&] { inner_.check_writable(name); });
}

std::string NamingFiles::unreadable_reason(const std::string& name) {
  return naming(name, [&] { return inner_.unreadable_reason(name); });
}

FileIdentity NamingFiles::identify(const std::string& name) {
  return naming(name, [&] { return inner_.identify(name); });
}

bool NamingFiles::read_head(const std::string& name, size_t limit, std::string& text) {
  return naming(name, [&] { return inner_.read_head(name, limit, text); });
}

std::unique_ptr<FolderLock> NamingFiles::lock_folder(const std::string& folder,
                                                     const std::function<void()>& waiting) {
  // The inner file system calls waiting from within lock_folder, so whatever it throws passes
  // through naming() too.
  return naming(folder, [&] { return inner_.lock_folder(folder, waiting); });
}

}  // namespace tolk
