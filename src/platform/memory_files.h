// A file system in memory, for tests: files are names with contents, there
// are no folders, and any operation on any file can be told to fail with a
// failure number of its choice, as a full disk or a refused rename would.
// Every operation is logged, so that a test can list what a run touched.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/files.h"

namespace tolk {

// The kinds of operation that can be made to fail.
enum class FileOperation {
  kOpen,    // open_read, try_open_read, create
  kRead,    // a line read
  kWrite,   // a line written (or the lines of write_lines)
  kClose,   // a writer's close (its flush)
  kRename,  // replace, named by the file replaced
  kRemove,  // remove and remove_quietly (and a stale file before create_new)
  kSync,    // put_on_disk
  kCheck,   // check_writable
  kLock,    // lock_folder, named by the folder
};

// "open", "read", ... for messages of tests.
const char* operation_name(FileOperation op);

class MemoryFiles : public Files {
 public:
  // One operation done: its kind and the file's name.
  struct Done {
    FileOperation op;
    std::string name;
    bool operator==(const Done& other) const {
      return op == other.op && name == other.name;
    }
    bool operator<(const Done& other) const {
      return op != other.op ? op < other.op : name < other.name;
    }
  };

  // Sets the content of `name`, creating it.
  void put(const std::string& name, const std::string& content);
  // The content of `name`; empty when there is no such file.
  std::string content(const std::string& name) const;
  // The names of the files, in order.
  std::vector<std::string> names() const;

  // The `nth` operation `op` on `name` (counted from 1 over the life of this
  // file system) fails with `failure`. A failing try_open_read gives nullptr
  // and a failing remove_quietly removes nothing, as on a disk.
  void fail_at(FileOperation op, const std::string& name, int nth, int failure);
  // `name` may be read but not written: check_writable refuses it.
  void set_read_only(const std::string& name) { read_only_.insert(name); }
  // The next lock_folder of `folder` finds it held by another run: it calls
  // its `waiting` and then goes on (as if that run had ended at once).
  void hold_folder(const std::string& folder) { held_.insert(folder); }

  // `name` stands for a device (or a FIFO): identify() says so, read_head()
  // passes it over, replace() refuses to put a file in its place; opening
  // and writing it work as for a file.
  void make_special(const std::string& name) { special_.insert(name); }
  // `name` is there but cannot be read, for `reason`: the openings for
  // reading fail (open_read with failure 70 and the reason as its detail),
  // unreadable_reason() gives the reason.
  void make_unreadable(const std::string& name, const std::string& reason) {
    unreadable_[name] = reason;
  }
  // `name` is a link to `target`: identify() gives both one identity (their
  // contents stay apart; the tests that use it look at refusals).
  void link(const std::string& name, const std::string& target) { links_[name] = target; }

  // Every operation done so far, in order.
  const std::vector<Done>& log() const { return log_; }
  // Stops logging and counting operations (no fail_at may be set then), for
  // runs that only look at the files, many times over.
  void stop_log() { logging_ = false; }

  std::unique_ptr<TextReader> open_read(const std::string& name) override;
  // An open and one read.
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
  void replace(const std::string& from, const std::string& to) override;
  // kSync, named by `from`.
  void put_on_disk(const std::string& from, const std::string& to) override;
  void check_writable(const std::string& name) override;
  // Empty, but for a file made unreadable.
  std::string unreadable_reason(const std::string& name) override;
  // A failure injected at kLock leaves the run unguarded, as on a disk.
  FileIdentity identify(const std::string& name) override;
  bool read_head(const std::string& name, size_t limit, std::string& text) override;
  std::unique_ptr<FolderLock> lock_folder(
      const std::string& folder, const std::function<void()>& waiting) override;

  // Logs `op` on `name` and gives the failure injected there, 0 for none.
  // (For the files' own readers and writers.)
  int perform(FileOperation op, const std::string& name);

 private:
  using Content = std::shared_ptr<std::string>;
  struct Fault {
    int nth;
    int failure;
  };
  // Logs the operation and throws the failure injected there.
  void perform_or_fail(FileOperation op, const std::string& name);

  // Open readers and writers keep their content alive, as an open file on a
  // disk outlives its removal.
  std::map<std::string, Content> files_;
  std::map<Done, Fault> faults_;
  std::map<Done, int> counts_;
  std::vector<Done> log_;
  bool logging_ = true;
  std::set<std::string> read_only_;
  std::set<std::string> held_;
  std::set<std::string> special_;
  std::map<std::string, std::string> unreadable_;
  std::map<std::string, std::string> links_;
  std::map<std::string, unsigned long long> inodes_;
};

}  // namespace tolk
