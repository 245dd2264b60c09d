// The Windows side of the file system, under Windows (or Wine): the safe
// replacement (a read-only target, a target that another program holds, the
// attributes kept, a long path), names found regardless of case, names and
// arguments beyond ASCII, and the console's virtual-terminal mode.
#ifdef _WIN32
#include <windows.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/disk_files.h"
#include "platform/failure.h"
#include "platform/paths.h"
#include "platform/windows/system.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::files_in;
using testing::TempFolder;

// On failure Windows returns INVALID_FILE_ATTRIBUTES, which has every bit set, so a caller testing
// a single flag must first know that the file exists.
DWORD attributes_of(const std::string& path) {
  return ::GetFileAttributesW(windows::system_path(path).c_str());
}

// The text of the file `name` of `files`, lines joined by LF.
std::string text_of(Files& files, const std::string& name) {
  // Reading by lines makes CR LF and LF look alike, and gives a last line without an ending an LF.
  // Use folder.read where the exact bytes matter.
  std::unique_ptr<TextReader> in = files.open_read(name);
  std::string text;
  while (in->has_line()) text += in->next_line() + "\n";
  return text;
}

TEST(WindowsReplace, AReadOnlyTargetStaysAsItsOwnerMarkedIt) {
  TempFolder folder;
  DiskFiles files(folder.path());
  folder.write("NEW", "new\n");
  folder.write("SCEN.INI", "old\n");
  // The mark is cleared again at the end of the test, because DeleteFileW refuses a read-only
  // file.
  ASSERT_TRUE(::SetFileAttributesW(windows::wide(folder.file("SCEN.INI")).c_str(),
                                   FILE_ATTRIBUTE_READONLY));
  std::string detail =
      testing::expect_failure(kPermissionDenied, [&] { files.replace("NEW", "SCEN.INI"); });
  // The detail names the target by its full path, not the new file and not the short name passed
  // in.
  EXPECT_EQ(detail, folder.file("SCEN.INI") + ": Permission denied");
  testing::expect_failure(kPermissionDenied, [&] { files.check_writable("SCEN.INI"); });
  EXPECT_EQ(folder.read("SCEN.INI"), "old\n");
  EXPECT_EQ(folder.read("NEW"), "new\n");
  ::SetFileAttributesW(windows::wide(folder.file("SCEN.INI")).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsReplace, ATargetThatAnotherProgramHoldsIsNeverLost) {
  TempFolder folder;
  DiskFiles files(folder.path());
  folder.write("NEW", "new\n");
  folder.write("SCEN.DEF", "old\n");
  std::wstring target = windows::wide(folder.file("SCEN.DEF"));
  // Held as an editor holds it, letting others read it only: tried for a
  // while, then the run fails and both files stay.
  HANDLE held = ::CreateFileW(target.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // The handle shares reading but neither writing nor deletion, so Windows refuses to replace the
  // file for as long as it is open. A failed open would leave nothing in the way, and the test
  // would prove nothing.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  std::string detail =
      testing::expect_failure(kPermissionDenied, [&] { files.replace("NEW", "SCEN.DEF"); });
  // The failure number is the same as for a read-only target; only this text tells the user that
  // another program is the cause.
  EXPECT_EQ(detail, folder.file("SCEN.DEF") + ": File in use by another program");
  testing::expect_failure(kPermissionDenied, [&] { files.check_writable("SCEN.DEF"); });
  ::CloseHandle(held);
  EXPECT_EQ(folder.read("SCEN.DEF"), "old\n");
  EXPECT_EQ(folder.read("NEW"), "new\n");

  // Held by a program that lets others replace it (as the compiler's own
  // readers do): replaced.
  held = ::CreateFileW(target.c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // The handle is still open during this call. FILE_SHARE_DELETE is what lets the name pass to the
  // new file meanwhile.
  files.replace("NEW", "SCEN.DEF");
  ::CloseHandle(held);
  EXPECT_EQ(folder.read("SCEN.DEF"), "new\n");
  // Neither NEW nor any helper file of the replacement may be left in the folder.
  EXPECT_EQ(files_in(folder.path()), std::set<std::string>{"SCEN.DEF"});
}

TEST(WindowsReplace, TheReplacedFilesAttributesAreKept) {
  TempFolder folder;
  DiskFiles files(folder.path());
  folder.write("NEW", "new\r\n");
  folder.write("TUTORIAL.INI", "old\n");
  ASSERT_TRUE(::SetFileAttributesW(windows::wide(folder.file("TUTORIAL.INI")).c_str(),
                                   FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  files.replace("NEW", "TUTORIAL.INI");
  EXPECT_EQ(folder.read("TUTORIAL.INI"), "new\r\n");
  // NEW was never marked hidden, so the flag can only have come from the file that was replaced.
  // The text read above shows that the file is there, which the flag test relies on.
  EXPECT_NE(attributes_of(folder.file("TUTORIAL.INI")) & FILE_ATTRIBUTE_HIDDEN, 0u);
  EXPECT_FALSE(folder.exists("NEW"));
}

TEST(WindowsReplace, APathLongerThanTheOldLimit) {
  TempFolder folder;
  std::string deep = folder.path();
  // Each level adds 41 characters: from a start of 60 the path grows to 101, 142, 183, 224, 265
  // and 306. That is past the classic limit of 260, so the folders are made through system_path.
  while (deep.size() < 300) {
    deep += "\\" + std::string(40, 'd');
    ASSERT_TRUE(::CreateDirectoryW(windows::system_path(deep).c_str(), nullptr)) << deep;
  }
  DiskFiles files(deep);
  std::unique_ptr<TextWriter> out = files.create_new("NEW");
  out->write_line("[Basic]");
  out->write_line("Name=deep");
  out->close();
  // An empty target is made first so that the next call has to replace a file, not merely rename
  // one.
  files.create("SCEN.DEF")->close();
  files.replace("NEW", "SCEN.DEF");
  EXPECT_EQ(text_of(files, "SCEN.DEF"), "[Basic]\nName=deep\n");
  EXPECT_FALSE(files.exists("NEW"));
  std::unique_ptr<RecordFile> records = files.create_records("TMP1.$");
  // Record 3 is written though 1 and 2 never were. On reading back, only the first six characters
  // are compared, so whatever fills the rest of the record does not matter.
  records->write(3, "record");
  records->close();
  EXPECT_EQ(files.open_records("TMP1.$")->read(3).substr(0, 6), "record");
  files.remove("TMP1.$");
  files.remove("SCEN.DEF");
  EXPECT_FALSE(files.exists("SCEN.DEF"));
  // Nobody else holds this folder, so a call of the waiting callback is itself a failure. The lock
  // file exists while the lock object lives, hence the reset before the last check.
  std::unique_ptr<FolderLock> lock = files.lock_folder("", [] { ADD_FAILURE(); });
  EXPECT_TRUE(files.exists("TOLK.LCK"));
  lock.reset();
  EXPECT_FALSE(files.exists("TOLK.LCK"));  // deleted with its closing
}

TEST(WindowsFiles, NamesAreFoundRegardlessOfCase) {
  TempFolder folder;
  DiskFiles files(folder.path());
  folder.write("scen.def", "[Basic]\n");
  EXPECT_TRUE(files.exists("SCEN.DEF"));
  EXPECT_EQ(text_of(files, "Scen.Def"), "[Basic]\n");
  // The new content takes the place of the file of the name in any case:
  // one file, its name as it was.
  folder.write("NEW", "[Basic]\nName=x\n");
  files.replace("NEW", "SCEN.DEF");
  EXPECT_EQ(files_in(folder.path()), std::set<std::string>{"scen.def"});
  EXPECT_EQ(folder.read("scen.def"), "[Basic]\nName=x\n");
  // Case and separator both differ here, and the folder "m" was never made: the comparison needs
  // no file on disk.
  EXPECT_TRUE(same_path(folder.file("m\\SCEN.INI"), folder.file("M/scen.ini")));
}

TEST(WindowsProgram, ThePictureWillNotReplaceTheMissionNamedInAnotherCase) {
  TempFolder folder;
  folder.write("DEMO.INI", testing::source_tree_file("examples/expected/DEMO.INI"));
  // For Windows demo.ini and DEMO.INI are one file. A comparison that minded case would let the
  // picture overwrite the mission it is drawn from.
  testing::CommandRun run = testing::run_with_args(folder.path(), {"map", "-o", "demo.ini", "DEMO.INI"});
  EXPECT_EQ(run.status, 2);
  // Each name appears as it was typed, so the user can see which argument clashes with which.
  EXPECT_EQ(run.err,
            "tolk: error: demo.ini: the picture would replace DEMO.INI, a file of the mission; "
            "nothing was written\n");
  EXPECT_EQ(folder.read("DEMO.INI"), testing::source_tree_file("examples/expected/DEMO.INI"));
}

TEST(WindowsProgram, NamesBeyondAsciiPassTheCommandLineAndTheSystem) {
  TempFolder folder;
  DiskFiles files(folder.path());
  // The name is UTF-8, with two bytes for "ö" and three for the euro sign, so it must be converted
  // to UTF-16, not widened byte by byte, to name the same folder everywhere.
  const std::string m = "Miss\xC3\xB6" "n \xE2\x82\xAC";  // "Missön €"
  ASSERT_TRUE(::CreateDirectoryW(windows::wide(folder.file(m)).c_str(), nullptr));
  for (const char* name : {"DEMO.DEF", "DEMO.MPR", "TUTORIAL.INI"}) {
    std::string text = testing::source_tree_file(std::string("examples/") + name);
    std::unique_ptr<TextWriter> out = files.create(m + "/" + name);
    // Lines are passed on without their LF, which write_line adds again. For "a\nb\n" the pieces
    // are substr(0, 1) and substr(2, 1); start then reaches 4, the size, and the loop ends.
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      out->write_line(text.substr(start, end - start));
      start = end + 1;
    }
    out->close();
  }
  files.create("TOLK.LIB")->close();
  folder.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
  testing::CommandRun run = testing::run_with_args(folder.path(), {m + "/DEMO"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Compared from "No errors." to the end of the output: anything may come before it, nothing
  // after it. The folder's name must come back in the same UTF-8 bytes.
  EXPECT_EQ(run.out.substr(run.out.find("No errors.")),
            "No errors.  Mission file " + m + "/DEMO.INI created.\n");
  EXPECT_EQ(text_of(files, m + "/DEMO.INI"),
            testing::source_tree_file("examples/expected/DEMO.INI"));
}

// Two runs at the screen in one folder: the second, started while the first
// waits for its answers, waits for the first to end (the folder's lock file
// holds across programs), says so, and then compiles its own mission.
TEST(WindowsProgram, ASecondRunAtTheScreenWaitsForTheFirst) {
  // Both programs run in top and so share its library, lock and work files; streams keeps their
  // redirected input and output out of that folder.
  TempFolder top, streams;
  auto e2e = [](const std::string& name) {
    return testing::source_tree_file("tests/e2e/" + name);
  };
  top.write("TOLK.LIB", e2e("TOLK.LIB"));
  for (const char* m : {"a", "b"}) top.make_folder(m);
  top.write("a/SCEN.DEF", e2e("sections/SCEN.DEF"));  // compiles without errors
  top.write("a/SCEN.MPR", e2e("sections/SCEN.MPR"));
  top.write("b/SCEN.DEF", e2e("order/SCEN.DEF"));  // has errors
  top.write("b/SCEN.MPR", e2e("order/SCEN.MPR"));
  streams.write("b.in", "b\nSCEN\n");

  // The first run reads from a pipe that stays empty until the test writes to it, which keeps it
  // at its questions. The second has its answers ready in a file, so only the lock can hold it up.
  void* answers = nullptr;
  testing::StartedProgram a =
      testing::start_program_on_pipe(top.path(), {}, streams.file("a.out"), &answers);
  // The first run holds the folder once it asks its questions.
  for (int tries = 0; tries < 200 && streams.read("a.out").find("Filename") == std::string::npos;
       tries++)
    ::Sleep(50);
  // The loop above gives up after 200 waits of 50 ms, about 10 seconds. Without this check the
  // second run could start before the first has the lock and go ahead of it.
  ASSERT_NE(streams.read("a.out").find("Filename"), std::string::npos);
  testing::StartedProgram b =
      testing::start_program(top.path(), {}, streams.file("b.in"), streams.file("b.out"));
  ::Sleep(1500);
  EXPECT_FALSE(testing::has_ended(b)) << streams.read("b.out");
  EXPECT_NE(streams.read("b.out").find("waiting for it to end"), std::string::npos);
  // The 7 bytes written below are "a", LF, "SCEN" and LF. Closing the pipe then marks the end of
  // the first run's input.
  DWORD written = 0;
  ::WriteFile(static_cast<HANDLE>(answers), "a\nSCEN\n", 7, &written, nullptr);
  ::CloseHandle(static_cast<HANDLE>(answers));
  EXPECT_EQ(testing::wait_for(a), 0) << streams.read("a.out");
  // Status 1 stands for a compile with errors, 0 for one without. The second run must get this far
  // by itself once the first has let go of the folder.
  EXPECT_EQ(testing::wait_for(b), 1) << streams.read("b.out");
  EXPECT_EQ(top.read("a/SCEN.INI"), e2e("sections/expect/SCEN.INI"));
  EXPECT_EQ(top.read("b/SCEN.DEF"), e2e("order/expect/SCEN.DEF"));
  EXPECT_FALSE(top.exists("b/SCEN.INI"));
  // Both runs have ended, so neither the work files nor the lock file may remain.
  for (const char* work : {"TMP1.$", "TMP2.$", "TMP3.$", "TOLK.LCK"})
    EXPECT_FALSE(top.exists(work)) << work;
}

TEST(WindowsConsole, VirtualTerminalModeOnAConsoleAndThePlainFormElsewhere) {
  TempFolder folder;
  // The file has to exist beforehand, since OPEN_EXISTING does not create one.
  folder.write("out", "");
  HANDLE file = ::CreateFileW(windows::wide(folder.file("out")).c_str(), GENERIC_WRITE, 0,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  unsigned long mode = 0;
  EXPECT_FALSE(windows::enable_virtual_terminal(file, &mode));  // a file: plain
  ::CloseHandle(file);
  HANDLE pipe_read, pipe_write;
  ASSERT_TRUE(::CreatePipe(&pipe_read, &pipe_write, nullptr, 0));
  EXPECT_FALSE(windows::enable_virtual_terminal(pipe_write, &mode));  // a pipe: plain
  ::CloseHandle(pipe_read);
  ::CloseHandle(pipe_write);

  // CONOUT$ names the console's screen even when standard output is redirected, as it often is
  // under a test runner.
  HANDLE console = ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, 0, nullptr);
  // The file and pipe checks have already run by now; only the console part is skipped.
  if (console == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no console (the screen's own test: .ci/windows-console.sh)";
  ASSERT_TRUE(windows::enable_virtual_terminal(console, &mode));
  DWORD now = 0;
  // The mode is read back from Windows, so the check does not rest on the function's own answer.
  ASSERT_TRUE(::GetConsoleMode(console, &now));
  EXPECT_NE(now & ENABLE_VIRTUAL_TERMINAL_PROCESSING, 0u);
  windows::restore_console_mode(console, mode);
  ASSERT_TRUE(::GetConsoleMode(console, &now));
  // mode was filled in by the enabling call; the console must be back at exactly that value, or
  // the change would outlast the program.
  EXPECT_EQ(now, mode);
  ::CloseHandle(console);
}

}  // namespace
}  // namespace tolk
#endif
