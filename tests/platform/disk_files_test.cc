// The real file system. Replacing a file by a new one never loses it: a
// rename on one file system, a copy beside the target and a rename across
// file systems.
#include "platform/disk_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::files_in;
using testing::TempFolder;

TEST(FilesReplace, OnOneFileSystemTheNewFileIsRenamedIntoPlace) {
  TempFolder folder;
  DiskFiles files(folder.path());
  folder.write("NEW", "new\r\ncontent\n");
  folder.write("OLD.DEF", "old\n");
  files.replace("NEW", "OLD.DEF");
  EXPECT_EQ(folder.read("OLD.DEF"), "new\r\ncontent\n");
  EXPECT_EQ(files_in(folder.path()), std::set<std::string>{"OLD.DEF"});
}

TEST(FilesReplace, AcrossFileSystemsACopyIsRenamedIntoPlace) {
  TempFolder folder;
  testing::OtherFileSystemFolder other(folder.path());
  if (other.path.empty()) GTEST_SKIP() << "no second file system";
  DiskFiles files(folder.path());
  std::string content(200000, 'x');  // more than one buffer of the copy
  folder.write("NEW", content);
  std::string target = other.path + "/OLD.DEF";
  files.replace("NEW", target);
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
  EXPECT_THROW(files.replace("NEW", other.path + "/MISSING/OLD.DEF"), FatalError);
  EXPECT_EQ(folder.read("NEW"), "new\n");
  EXPECT_TRUE(files_in(other.path).empty());
}

TEST(DiskFiles, ARecordFileClosedIsNoLongerUsed) {
  TempFolder folder;
  DiskFiles files(folder.path());
  std::unique_ptr<RecordFile> records = files.open_records("R");
  records->write(2, "ab");
  EXPECT_EQ(records->read(2).substr(0, 2), "ab");
  testing::expect_failure(kBadRecordNumber, [&] { records->read(0); });
  records->close();
  testing::expect_failure(kFileNotOpen, [&] { records->read(2); });
  testing::expect_failure(kFileNotOpen, [&] { records->write(1, "x"); });
  EXPECT_EQ(folder.read("R").size(), 2 * RecordFile::kRecordLength);
}

}  // namespace
}  // namespace tolk
