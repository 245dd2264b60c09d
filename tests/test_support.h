// Helpers shared by the tests: a temporary folder, a scripted console and a
// compilation context built on them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/context.h"
#include "platform/disk_files.h"
#include "platform/failure.h"

// A test of what only a POSIX system has (symbolic links, permission bits,
// a shell, a pseudo-terminal) is skipped on Windows, saying why; the code
// that only such a system compiles stands under #ifndef _WIN32.
// docs/windows.md lists these tests.
#ifdef _WIN32
#define SKIP_WITHOUT_POSIX(reason) GTEST_SKIP() << "POSIX only: " << reason
#else
#define SKIP_WITHOUT_POSIX(reason) static_cast<void>(0)
#endif

namespace tolk {
namespace testing {

// A fresh folder under the system's temporary folder, removed with its
// content when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // `name` in the folder, behind the separator that the system's temporary
  // folder uses ("/", on Windows "\").
  std::string file(const std::string& name) const;
  void write(const std::string& name, const std::string& content) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  // Makes the folder `name` (and the folders above it) inside this one.
  void make_folder(const std::string& name) const;

 private:
  std::string path_;
};

// A fresh folder on another file system than the folder `than`, removed with
// its content when the object goes. `path` is empty when the machine offers
// none (/dev/shm is a memory file system on most systems; none is looked
// for on Windows).
struct OtherFileSystemFolder {
  explicit OtherFileSystemFolder(const std::string& than);
  ~OtherFileSystemFolder();
  OtherFileSystemFolder(const OtherFileSystemFolder&) = delete;
  OtherFileSystemFolder& operator=(const OtherFileSystemFolder&) = delete;
  std::string path;
};

// The names of the files and folders in `folder`.
std::set<std::string> files_in(const std::string& folder);

// The text of a file of the source tree (relative to its top folder).
std::string source_tree_file(const std::string& name);

// `text` with each "TOP" replaced by `folder` ("TOP/" by the folder behind
// the separator that it uses): an expected message that names a file by its
// full path under a temporary folder.
std::string with_top_folder(std::string text, const std::string& folder);

// A statement line under the column layout of `ctx`: `fields[k]` written
// from the start of column k + 1 (empty fields leave their column blank).
std::string statement_line(const Context& ctx,
                           const std::vector<std::string>& fields);

// The library of `ctx` for a test to change: the test's own copy of it,
// made the library of `ctx` (every later change goes to the same copy while
// `ctx` alone holds it). The program never changes a loaded library.
Library& library_to_change(Context& ctx);

// Whether `text` ends with `tail`.
bool ends_with(const std::string& text, const std::string& tail);

// The small test library tests/data/small.lib.
std::string small_library();


// The small test library with `lines` added at the end of table `table`
// (before the "***" that ends it).
std::string small_library_plus(int table, const std::string& lines);
// `library` with `lines` added at the end of table `table`.
std::string library_plus(std::string library, int table, const std::string& lines);

// A context on a temporary folder (the run's current folder) with a plain
// console whose answers come from `answers`. `load` copies `library` into the
// folder as TOLK.LIB and loads it.
class Rig {
 public:
  explicit Rig(const std::string& library = small_library(),
               const std::string& answers = "");
  TempFolder folder;
  std::ostringstream out;
  std::istringstream in;
  std::unique_ptr<Console> console;
  DiskFiles files;
  Context ctx;

  // The transcript written so far.
  std::string transcript() const { return out.str(); }
};

// Expects `call` to end with the failure `number` (a FatalError); gives the
// failure's detail line.
template <class Call>
std::string expect_failure(int number, Call call) {
  try {
    call();
  } catch (const FatalError& failure) {
    EXPECT_EQ(failure.number, number);
    return failure.detail;
  }
  ADD_FAILURE() << "no failure, failure " << number << " expected";
  return std::string();
}

// The same, the failure naming the file `path` (FatalError::path).
template <class Call>
std::string expect_failure_on(int number, const std::string& path, Call call) {
  try {
    call();
  } catch (const FatalError& failure) {
    EXPECT_EQ(failure.number, number);
    EXPECT_EQ(failure.path, path);
    return failure.detail;
  }
  ADD_FAILURE() << "no failure, failure " << number << " on " << path << " expected";
  return std::string();
}

// Result of running the real program in a folder.
struct ProgramRun {
  int status;
  std::string output;
};

// Runs the tolk program in `folder` with `input` on its standard input.
ProgramRun run_program(const std::string& folder, const std::string& input);

// Result of running a program with arguments: its standard output and
// standard error apart.
struct CommandRun {
  int status;
  std::string out;
  std::string err;
};

// Runs `program` (the tolk program when empty) in `folder` with the
// arguments `args` and `input` on its standard input.
CommandRun run_with_args(const std::string& folder,
                         const std::vector<std::string>& args,
                         const std::string& input = "",
                         const std::string& program = "");

// Runs the tolk program in `folder` with `args`, `input` on its standard
// input and its standard output a pipe that nobody reads (closed before the
// program starts), SIGPIPE at its default; gives the exit status, or 128 +
// the signal that ended it (on Windows: a pipe whose reading end is closed).
int run_into_closed_pipe(const std::string& folder,
                         const std::vector<std::string>& args,
                         const std::string& input);

#ifdef _WIN32
// The tolk program started in `folder` with `args`, the file `input` on its
// standard input and both its output streams into the file `output`, not
// waited for (Windows: runs at once without a shell).
struct StartedProgram {
  void* process;
  void* streams[2];
};
StartedProgram start_program(const std::string& folder,
                             const std::vector<std::string>& args,
                             const std::string& input, const std::string& output);
// The same with its standard input a pipe: `answers` gets the pipe's
// writing end, which the caller writes and closes.
StartedProgram start_program_on_pipe(const std::string& folder,
                                     const std::vector<std::string>& args,
                                     const std::string& output, void** answers);
// Whether `program` has ended.
bool has_ended(const StartedProgram& program);
// Waits until `program` ends; gives its exit status.
int wait_for(StartedProgram& program);
#endif

// `text` quoted for the shell (POSIX).
std::string shell_quoted(const std::string& text);

}  // namespace testing
}  // namespace tolk
