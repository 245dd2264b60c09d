// The in-memory file system behaves as the disk does where the run relies
// on it, and fails exactly where a test tells it to.
#include "platform/memory_files.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

TEST(MemoryFiles, FilesReadAndWriteAsOnADisk) {
  MemoryFiles files;
  // The first line ends in CR LF, the second in LF and the last in nothing; all three come back
  // without their endings, and first_line_crlf answers for the first line alone.
  files.put("A", "one\r\ntwo\nthree");
  std::unique_ptr<TextReader> reader = files.open_read("A");
  std::vector<std::string> lines;
  while (reader->has_line()) lines.push_back(reader->next_line());
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(reader->first_line_crlf());
  testing::expect_failure(kInputPastEnd, [&] { reader->next_line(); });
  // A missing file is a null reader here, but a failure from open_read.
  EXPECT_EQ(files.try_open_read("MISSING"), nullptr);
  testing::expect_failure(kFileNotFound, [&] { files.open_read("MISSING"); });

  std::unique_ptr<TextWriter> writer = files.create("B", true);
  writer->write_line("x");
  writer->close();
  EXPECT_EQ(files.content("B"), "x\r\n");
  testing::expect_failure(kFileNotOpen, [&] { writer->write_line("y"); });

  // The old text of A is gone and B no longer exists under its own name, so removing A leaves the
  // file system empty.
  files.replace("B", "A");
  EXPECT_EQ(files.content("A"), "x\r\n");
  EXPECT_FALSE(files.exists("B"));
  files.remove("A");
  EXPECT_TRUE(files.names().empty());
  testing::expect_failure(kFileNotFound, [&] { files.remove("A"); });
}

TEST(MemoryFiles, FilesCreatedAnewChecksAndLocksAsOnADisk) {
  MemoryFiles files;
  files.put("TMP2.$", "stale\n");
  files.create_new("TMP2.$")->close();
  EXPECT_EQ(files.content("TMP2.$"), "");
  // The stale files were removed first: a failure there is a failure.
  files.fail_at(FileOperation::kRemove, "TMP2.$", 2, kPermissionDenied);
  // The count of 2 takes in the removal that the first create_new made of the stale file; this
  // call makes the second.
  testing::expect_failure(kPermissionDenied, [&] { files.create_new("TMP2.$"); });

  files.put("RO.DEF", "x\n");
  files.set_read_only("RO.DEF");
  testing::expect_failure(kPermissionDenied, [&] { files.check_writable("RO.DEF"); });
  files.check_writable("TMP2.$");
  // Read-only bars writing alone: the file can still be read, so there is no reason to report.
  EXPECT_EQ(files.unreadable_reason("RO.DEF"), "");

  int waited = 0;
  files.lock_folder("", [&] { waited++; });
  files.hold_folder("");
  // The callback runs only when the folder is held. The first lock finds it free, this one waits
  // once and uses the hold up, and the third finds it free again, so waited ends at 1.
  files.lock_folder("", [&] { waited++; });
  files.lock_folder("", [&] { waited++; });
  EXPECT_EQ(waited, 1);
}

TEST(MemoryFiles, LinesAlreadyEndedAreWrittenAsTheyAre) {
  MemoryFiles files;
  std::unique_ptr<TextWriter> out = files.create("W", true);
  out->write_line("a");
  // The writer was created for CR LF, yet the bare LF behind "b" stays; only write_line adds an
  // ending. An empty text adds nothing, not even an empty line.
  out->write_lines("b\nc\r\n");
  out->write_lines("");
  out->close();
  EXPECT_EQ(files.content("W"), "a\r\nb\nc\r\n");
  testing::expect_failure(kFileNotOpen, [&] { out->write_lines("late\n"); });
}

TEST(MemoryFiles, AnOperationFailsAtItsCountOnItsFile) {
  MemoryFiles files;
  files.put("A", "1\n2\n3\n");
  files.fail_at(FileOperation::kRead, "A", 2, kDeviceIoError);
  // The rule goes by name and may be set before the file exists. It fires once: the first open of
  // G gives null, the second a reader.
  files.fail_at(FileOperation::kOpen, "G", 1, kPermissionDenied);
  files.fail_at(FileOperation::kRename, "A", 1, kPermissionDenied);
  std::unique_ptr<TextReader> reader = files.open_read("A");
  EXPECT_EQ(reader->next_line(), "1");
  testing::expect_failure(kDeviceIoError, [&] { reader->next_line(); });
  EXPECT_EQ(reader->next_line(), "2");  // the failed read took nothing
  files.put("G", "guarded");
  EXPECT_EQ(files.try_open_read("G"), nullptr);
  EXPECT_NE(files.try_open_read("G"), nullptr);
  files.put("B", "new");
  // The rename rule is found under the target's name, A, not under B. The failed replacement
  // leaves both files as they were.
  testing::expect_failure(kPermissionDenied, [&] { files.replace("B", "A"); });
  EXPECT_EQ(files.content("A"), "1\n2\n3\n");
  EXPECT_EQ(files.content("B"), "new");
  // The log starts with the open, although put came before it: putting a file is not logged as an
  // operation.
  EXPECT_EQ(files.log().front(), (MemoryFiles::Done{FileOperation::kOpen, "A"}));
}

}  // namespace
}  // namespace tolk
