// The real file system. Replacing a file by a new one never loses it: a
// rename on one file system, a copy beside the target and a rename across
// file systems.
#include "platform/disk_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#ifdef _WIN32
#include <direct.h>
#endif

#include <atomic>
#include <fstream>
#include <set>
#include <thread>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::files_in;
using testing::TempFolder;

// Names given to replace are relative to the folder that DiskFiles was built with. The CR LF in
// the content shows that the bytes move over unchanged, with no line-end translation.
TEST(FilesReplace, OnOneFileSystemTheNewFileIsRenamedIntoPlace) {
  TempFolder folder;
  DiskFiles files(folder.path());
  folder.write("NEW", "new\r\ncontent\n");
  folder.write("OLD.DEF", "old\n");
  files.replace("NEW", "OLD.DEF");
  EXPECT_EQ(folder.read("OLD.DEF"), "new\r\ncontent\n");
  // The exact listing checks two things at once: NEW has left the folder, and no helper file
  // stayed behind.
  EXPECT_EQ(files_in(folder.path()), std::set<std::string>{"OLD.DEF"});
}

TEST(FilesReplace, AcrossFileSystemsACopyIsRenamedIntoPlace) {
  TempFolder folder;
  // The path is empty when the machine offers no second file system, and the test is then skipped,
  // since a rename would do and the copying path would never run.
  testing::OtherFileSystemFolder other(folder.path());
  if (other.path.empty()) GTEST_SKIP() << "no second file system";
  DiskFiles files(folder.path());
  std::string content(200000, 'x');  // more than one buffer of the copy
  folder.write("NEW", content);
  std::string target = other.path + "/OLD.DEF";
  files.replace("NEW", target);
  // A rename cannot cross file systems, so the copy first stands beside the target under another
  // name. The listing shows that this name is gone once the rename is done.
  EXPECT_EQ(files_in(other.path), std::set<std::string>{"OLD.DEF"});
  EXPECT_FALSE(folder.exists("NEW"));
  std::ifstream in(target, std::ios::binary);
  std::string copied((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
  EXPECT_EQ(copied, content);
}

TEST(FilesReplace, AFailureKeepsBothFiles) {
  TempFolder folder;
  DiskFiles files(folder.path());
  folder.write("NEW", "new\n");
  folder.write("OLD.DEF", "old\n");
  folder.make_folder("FOLDER");
  // A folder cannot be replaced by a file, and a missing folder holds none.
  EXPECT_THROW(files.replace("NEW", "FOLDER"), FatalError);
  EXPECT_THROW(files.replace("NEW", "MISSING/OLD.DEF"), FatalError);
  EXPECT_EQ(folder.read("NEW"), "new\n");
  EXPECT_EQ(folder.read("OLD.DEF"), "old\n");

  testing::OtherFileSystemFolder other(folder.path());
  if (other.path.empty()) return;
  // Here the copy itself cannot be made, as its folder is missing. A source removed before the
  // copy was in place would be lost at this point, so NEW must still hold its text.
  EXPECT_THROW(files.replace("NEW", other.path + "/MISSING/OLD.DEF"), FatalError);
  EXPECT_EQ(folder.read("NEW"), "new\n");
  EXPECT_TRUE(files_in(other.path).empty());
}

TEST(DiskFiles, ARecordFileClosedIsNoLongerUsed) {
  TempFolder folder;
  DiskFiles files(folder.path());
  std::unique_ptr<RecordFile> records = files.open_records("R");
  // Record numbers start at 1, so writing record 2 of an empty store also makes room for record 1.
  // That is why the file ends up two record lengths long.
  records->write(2, "ab");
  // Records have a fixed length and "ab" fills just the start of one, so the comparison is limited
  // to the first two characters.
  EXPECT_EQ(records->read(2).substr(0, 2), "ab");
  testing::expect_failure(kBadRecordNumber, [&] { records->read(0); });
  records->close();
  // Record 2 was readable a moment ago, so the failure can come from the closing alone and not
  // from the number.
  testing::expect_failure(kFileNotOpen, [&] { records->read(2); });
  testing::expect_failure(kFileNotOpen, [&] { records->write(1, "x"); });
  EXPECT_EQ(folder.read("R").size(), 2 * RecordFile::kRecordLength);
}

#ifndef _WIN32
// The mode bits of `path`.
mode_t mode_of(const std::string& path) {
  // stat follows links, so this gives the mode of the file at the end of a chain. The mask drops
  // the file type bits. A path that cannot be examined gives 0, which matches none of the modes
  // expected below.
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool is_link(const std::string& path) {
  // lstat examines the link itself; stat would follow it and never report one. A missing path
  // gives false, just as a regular file does.
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}
#endif

TEST(FilesReplace, ALinkIsReplacedWhereItPointsAndTheModeIsKept) {
  SKIP_WITHOUT_POSIX("symbolic links and permission bits");
#ifndef _WIN32
  TempFolder folder;
  DiskFiles files(folder.path());
  folder.make_folder("real");
  folder.write("real/SCEN.DEF", "old\n");
  // 0604 is a mode that creation does not give by itself: under the common umask 022 a new file
  // gets 0644. Finding 0604 afterwards means it was carried over from the old file.
  ASSERT_EQ(::chmod(folder.file("real/SCEN.DEF").c_str(), 0604), 0);
  // A link to a link to the file, the first one relative.
  ASSERT_EQ(::symlink("real/SCEN.DEF", folder.file("hop").c_str()), 0);
  // The chain runs SCEN.DEF, hop, real/SCEN.DEF. The relative step is resolved from the folder
  // that holds hop, not from the current folder of the process.
  ASSERT_EQ(::symlink(folder.file("hop").c_str(), folder.file("SCEN.DEF").c_str()), 0);
  folder.write("NEW", "new\n");
  files.replace("NEW", "SCEN.DEF");
  // rename replaces a link instead of following it. Renaming straight onto SCEN.DEF would destroy
  // the link and leave the old text in real/SCEN.DEF, so the chain has to be resolved first.
  EXPECT_TRUE(is_link(folder.file("SCEN.DEF")));
  EXPECT_TRUE(is_link(folder.file("hop")));
  EXPECT_EQ(folder.read("real/SCEN.DEF"), "new\n");
  EXPECT_EQ(mode_of(folder.file("real/SCEN.DEF")), 0604u);
  EXPECT_FALSE(folder.exists("NEW"));

  // Across file systems the copy keeps the mode too.
  testing::OtherFileSystemFolder other(folder.path());
  if (other.path.empty()) return;
  std::string target = other.path + "/TUTORIAL.INI";
  { std::ofstream(target) << "old\n"; }
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  // The link stands on the same file system as NEW while its target does not, so whether a copy is
  // needed depends on the resolved path, not on the name passed in.
  ASSERT_EQ(::symlink(target.c_str(), folder.file("TUTORIAL.INI").c_str()), 0);
  folder.write("NEW", "merged\n");
  files.replace("NEW", "TUTORIAL.INI");
  EXPECT_TRUE(is_link(folder.file("TUTORIAL.INI")));
  EXPECT_EQ(mode_of(target), 0640u);
  EXPECT_EQ(files_in(other.path), std::set<std::string>{"TUTORIAL.INI"});
  std::ifstream in(target);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "merged");
#endif
}

TEST(DiskFiles, FilesCreatedAnewNeverWriteThroughALink) {
  SKIP_WITHOUT_POSIX("symbolic links");
#ifndef _WIN32
  TempFolder folder;
  DiskFiles files(folder.path());
  folder.write("victim", "keep\n");
  for (const char* name : {"TMP2.$", "TMP1.$"}) {
    SCOPED_TRACE(name);
    // The link exists before the file is created under its name. Opening that name for writing in
    // the ordinary way would follow the link and overwrite victim.
    ASSERT_EQ(::symlink("victim", folder.file(name).c_str()), 0);
    // Both ways of creating a file are tried: TMP1.$ as a record store, TMP2.$ as a text file.
    if (std::string(name) == "TMP1.$") {
      std::unique_ptr<RecordFile> records = files.create_records(name);
      records->write(1, "x");
      records->close();
    } else {
      std::unique_ptr<TextWriter> out = files.create_new(name);
      out->write_line("x");
      out->close();
    }
    EXPECT_FALSE(is_link(folder.file(name)));
    EXPECT_EQ(folder.read("victim"), "keep\n");
  }
  // A stale file is replaced, a link that points nowhere too.
  ASSERT_EQ(::symlink("nowhere", folder.file("TMP3.$").c_str()), 0);
  // An ordinary create through a dangling link would bring its target into being, hence the check
  // that "nowhere" still does not exist.
  files.create_new("TMP3.$")->close();
  EXPECT_FALSE(is_link(folder.file("TMP3.$")));
  EXPECT_FALSE(folder.exists("nowhere"));
  // An open record store does not follow a link either.
  ASSERT_EQ(::symlink("victim", folder.file("LINKED").c_str()), 0);
  testing::expect_failure(kPathNotFound, [&] { files.open_records("LINKED"); });
#endif
}

TEST(DiskFiles, FailuresGiveTheSystemsReasonAndTheFullPath) {
  TempFolder folder;
  DiskFiles files(folder.path());
  // expect_failure checks the error code and hands back the detail text, which is the full path, a
  // colon and the system's reason.
  std::string detail =
      testing::expect_failure(kFileNotFound, [&] { files.open_read("NONE.MPR"); });
  EXPECT_EQ(detail, folder.file("NONE.MPR") + ": No such file or directory");
  folder.make_folder("LAST.DAT");
  detail = testing::expect_failure(kPathFileAccessError,
                                   [&] { files.create("LAST.DAT"); });
  EXPECT_EQ(detail, folder.file("LAST.DAT") + ": Is a directory");
  EXPECT_EQ(files.unreadable_reason("LAST.DAT"), folder.file("LAST.DAT") + ": Is a directory");
  // A missing file also gives an empty reason, so an empty result does not prove that the file can
  // be read.
  EXPECT_EQ(files.unreadable_reason("NONE"), "");
  // A relative path is named from the current folder.
  DiskFiles here(".");
  detail = testing::expect_failure(kFileNotFound, [&] { here.open_read("no/such.MPR"); });
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
#ifdef _WIN32
  // (Read-only files on Windows: tests/platform/windows_files_test.cc.)
  EXPECT_EQ(detail, std::string(cwd) + "\\no/such.MPR: No such file or directory");
#else
  EXPECT_EQ(detail, std::string(cwd) + "/no/such.MPR: No such file or directory");
  if (::geteuid() == 0) return;  // root may write anything
  folder.write("RO.DEF", "x\n");
  ASSERT_EQ(::chmod(folder.file("RO.DEF").c_str(), 0444), 0);
  detail = testing::expect_failure(kPermissionDenied, [&] { files.check_writable("RO.DEF"); });
  EXPECT_EQ(detail, folder.file("RO.DEF") + ": Permission denied");
  files.check_writable("MISSING.DEF");  // the passes report a missing source
  // Creating a file needs write permission on its folder, so taking that away makes create_records
  // fail although TMP1.$ does not exist yet. The mode is put back afterwards so that the folder
  // can be emptied.
  ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
  detail = testing::expect_failure(kPermissionDenied, [&] { files.create_records("TMP1.$"); });
  EXPECT_EQ(detail, folder.file("TMP1.$") + ": Permission denied");
  ::chmod(folder.path().c_str(), 0755);
#endif
}

// The reader drops one carriage return before a line feed, so the writer adds one to a line that
// already ends in one. "a\r" is stored as "a\r\r\n" and reads back as "a\r"; "b" needs no
// addition.
TEST(DiskFiles, ALineEndingInCarriageReturnReadsBackAsWritten) {
  TempFolder folder;
  DiskFiles files(folder.path());
  std::unique_ptr<TextWriter> out = files.create("L");
  out->write_line("a\r");
  out->write_line("b");
  out->close();
  EXPECT_EQ(folder.read("L"), "a\r\r\nb\n");
  std::unique_ptr<TextReader> in = files.open_read("L");
  EXPECT_EQ(in->next_line(), "a\r");
  EXPECT_EQ(in->next_line(), "b");
}

TEST(DiskFiles, AHeldFolderMakesTheNextRunWait) {
  TempFolder folder;
  DiskFiles files(folder.path());
  // The callback runs when the lock has to be waited for. Nobody holds the folder yet, so a call
  // here is a failure.
  std::unique_ptr<FolderLock> first = files.lock_folder("", [] { ADD_FAILURE(); });
  // Both flags are written by the second thread and read by this one, so they must be atomic.
  std::atomic<bool> waited{false}, held{false};
  std::thread second([&] {
    std::unique_ptr<FolderLock> lock = files.lock_folder("", [&] { waited = true; });
    held = true;
  });
  while (!waited) std::this_thread::yield();
  // The pause gives the second thread time to take the lock wrongly; without it the next check
  // could pass merely by being early.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(held);  // still waiting while the first run holds the folder
  // The lock must be released before the join, since the second thread ends only after getting it.
  // The join in turn guarantees that held is set before it is checked.
  first.reset();
  second.join();
  EXPECT_TRUE(held);
  // Another folder is free.
  folder.make_folder("other");
  files.lock_folder("other", [] { ADD_FAILURE(); });
}

}  // namespace
}  // namespace tolk
