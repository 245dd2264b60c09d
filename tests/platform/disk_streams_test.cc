// The files on disk read and written in blocks: a record file held in memory
// while it is open and written back at its close, text files read and
// written through a buffer. What reaches the file is what a write of every
// record or line by itself would have left there.
#include "platform/disk_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/disk_record_file.h"
#include "platform/disk_text_files.h"
#include "platform/failure.h"
#include "platform/memory_files.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::TempFolder;

constexpr size_t kLength = RecordFile::kRecordLength;

// Record `n` as the tests write it: its number, then code 0.
std::string record_text(long n) { return "record " + std::to_string(n); }

std::string padded(const std::string& text) {
  std::string record = text;
  record.resize(kLength, '\0');
  return record;
}

// The records on both sides of the first two block boundaries, and one far
// beyond them.
const long kAcrossBlocks[] = {1, kRecordBlock, kRecordBlock + 1,
                              2 * kRecordBlock, 2 * kRecordBlock + 1, 5000};

TEST(DiskRecordFile, RecordsReadBackInTheOpenFileAndAfterItsClose) {
  TempFolder folder;
  DiskFiles files(folder.path());
  std::unique_ptr<RecordFile> records = files.open_records("R");
  for (long n : kAcrossBlocks) records->write(n, record_text(n));
  for (long n : kAcrossBlocks) EXPECT_EQ(records->read(n), padded(record_text(n))) << n;
  // Never written: code 0, also beyond the file's end.
  EXPECT_EQ(records->read(2), padded(""));
  EXPECT_EQ(records->read(9000), padded(""));
  records->close();

  std::string file = folder.read("R");
  EXPECT_EQ(file.size(), 5000 * kLength);
  for (long n : kAcrossBlocks)
    EXPECT_EQ(file.substr((n - 1) * kLength, kLength), padded(record_text(n))) << n;
  EXPECT_EQ(file.substr(kLength, kLength), padded(""));

  records = files.open_records("R");
  for (long n : kAcrossBlocks) EXPECT_EQ(records->read(n), padded(record_text(n))) << n;
  records->close();
}

TEST(DiskRecordFile, AnExistingFileKeepsItsLengthAndTheRecordsNotWritten) {
  TempFolder folder;
  DiskFiles files(folder.path());
  std::string old;
  for (long n = 1; n <= 3 * kRecordBlock; n++) old += padded(record_text(n));
  folder.write("R", old);

  std::unique_ptr<RecordFile> records = files.open_records("R");
  records->write(kRecordBlock + 2, "new");
  records->write(3, std::string());  // a record of code 0 inside the file
  records->close();

  std::string expected = old;
  expected.replace((kRecordBlock + 1) * kLength, kLength, padded("new"));
  expected.replace(2 * kLength, kLength, padded(""));
  EXPECT_EQ(folder.read("R"), expected);
}

TEST(DiskRecordFile, RecordsOfCodeZeroGrowTheFileWithZeroBytes) {
  TempFolder folder;
  DiskFiles files(folder.path());
  std::unique_ptr<RecordFile> records = files.open_records("R");
  for (long n = 1; n <= 1500; n++) records->write(n, std::string());
  records->close();
  EXPECT_EQ(folder.read("R"), std::string(1500 * kLength, '\0'));
}

// Zero records in a row (write_zeros) leave what a write of each by itself
// leaves: beyond the file's end only its length grows, inside it (in a block
// held or not) the records become zero bytes.
TEST(DiskRecordFile, ZeroRecordsInARowAreZeroRecordsWrittenOneByOne) {
  TempFolder folder;
  DiskFiles files(folder.path());
  std::unique_ptr<RecordFile> records = files.open_records("N");
  records->write_zeros(1, 1500);
  records->close();
  EXPECT_EQ(folder.read("N"), std::string(1500 * kLength, '\0'));

  std::string old;
  for (long n = 1; n <= 3 * kRecordBlock; n++) old += padded(record_text(n));
  folder.write("R", old);
  records = files.open_records("R");
  records->write(5, "held");
  records->write_zeros(3, 2 * kRecordBlock);
  EXPECT_EQ(records->read(5), padded(""));
  records->write_zeros(3 * kRecordBlock + 1, 10);
  records->close();
  std::string expected = old;
  expected.replace(2 * kLength, 2 * kRecordBlock * kLength,
                   std::string(2 * kRecordBlock * kLength, '\0'));
  expected += std::string(10 * kLength, '\0');
  EXPECT_EQ(folder.read("R"), expected);
}

TEST(DiskRecordFile, ARunOfRecordsIsTheRecordsOneAfterTheOther) {
  TempFolder folder;
  DiskFiles files(folder.path());
  std::unique_ptr<RecordFile> records = files.open_records("R");
  for (long n : kAcrossBlocks) records->write(n, record_text(n));
  records->close();
  records = files.open_records("R");
  static const struct {
    long first, count;
  } cases[] = {{1, 1}, {kRecordBlock - 1, 4}, {1, 2 * kRecordBlock + 3},
               {4990, 20}, {6000, 3}, {7, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " +" + std::to_string(c.count));
    std::string expected;
    for (long n = c.first; n < c.first + c.count; n++) expected += records->read(n);
    EXPECT_EQ(records->read_run(c.first, c.count), expected);
  }
  testing::expect_failure(kBadRecordNumber, [&] { records->read_run(0, 2); });
  records->close();
  testing::expect_failure(kFileNotOpen, [&] { records->read_run(1, 1); });
}

TEST(DiskRecordFile, ARecordReadBesideOneWrittenComesFromTheFile) {
  TempFolder folder;
  DiskFiles files(folder.path());
  std::string old;
  for (long n = 1; n <= 2 * kRecordBlock; n++) old += padded(record_text(n));
  folder.write("R", old);

  std::unique_ptr<RecordFile> records = files.open_records("R");
  // Written first, read after: the block holds the new record and the
  // file's records around it.
  records->write(10, "ten");
  EXPECT_EQ(records->read(9), padded(record_text(9)));
  EXPECT_EQ(records->read(10), padded("ten"));
  EXPECT_EQ(records->read_run(9, 3),
            padded(record_text(9)) + padded("ten") + padded(record_text(11)));
  // Read first, written after: the new record wins.
  EXPECT_EQ(records->read(kRecordBlock + 5), padded(record_text(kRecordBlock + 5)));
  records->write(kRecordBlock + 5, "later");
  EXPECT_EQ(records->read(kRecordBlock + 5), padded("later"));
  records->close();

  std::string expected = old;
  expected.replace(9 * kLength, kLength, padded("ten"));
  expected.replace((kRecordBlock + 4) * kLength, kLength, padded("later"));
  EXPECT_EQ(folder.read("R"), expected);
}

TEST(DiskRecordFile, ABlockWrittenWholeGoesOutAndIsReadBackFromTheFile) {
  TempFolder folder;
  DiskFiles files(folder.path());
  folder.write("R", padded("old first") + padded("old second"));
  std::unique_ptr<RecordFile> records = files.open_records("R");
  // Blocks 2 and 3 written whole (the second by write_text), block 1 in
  // part, then a record of block 2 written again.
  for (long n = kRecordBlock + 1; n <= 2 * kRecordBlock; n++)
    records->write(n, record_text(n));
  for (long n = 2 * kRecordBlock + 1; n <= 3 * kRecordBlock; n++)
    records->write_text(n, "t", 1, 79, ' ');
  records->write(2, "new second");
  records->write(kRecordBlock + 7, "again");
  std::string text_record = std::string("t") + std::string(78, ' ') + " ";
  EXPECT_EQ(records->read(1), padded("old first"));
  EXPECT_EQ(records->read(2), padded("new second"));
  EXPECT_EQ(records->read(kRecordBlock + 6), padded(record_text(kRecordBlock + 6)));
  EXPECT_EQ(records->read(kRecordBlock + 7), padded("again"));
  EXPECT_EQ(records->read(3 * kRecordBlock), padded(text_record));
  EXPECT_EQ(records->read(3 * kRecordBlock + 1), padded(""));
  records->close();

  std::string expected = padded("old first") + padded("new second");
  expected.resize(kRecordBlock * kLength, '\0');
  for (long n = kRecordBlock + 1; n <= 2 * kRecordBlock; n++)
    expected += padded(n == kRecordBlock + 7 ? "again" : record_text(n));
  for (long n = 2 * kRecordBlock + 1; n <= 3 * kRecordBlock; n++)
    expected += padded(text_record);
  EXPECT_EQ(folder.read("R"), expected);
}

// A record written from a text of its own (write_text) is the record that
// write() makes of the text blank-filled and flagged, on disk and in
// memory alike.
TEST(RecordFiles, ATextRecordIsTheRecordOfItsBlankFilledText) {
  static const struct {
    const char* text;
    size_t length, width;
    char flag;
  } cases[] = {{"abc", 3, 79, ' '}, {"", 0, 79, '+'},
               {"a long text cut at its width", 28, 6, ' '},
               {"exactly seven", 7, 7, '+'}};
  TempFolder folder;
  DiskFiles disk(folder.path());
  MemoryFiles memory;
  for (Files* files : {static_cast<Files*>(&disk), static_cast<Files*>(&memory)}) {
    std::unique_ptr<RecordFile> records = files->open_records("T");
    long n = 1;
    for (const auto& c : cases) {
      SCOPED_TRACE(c.text);
      std::string expected(c.text, std::min(c.length, c.width));
      expected.resize(c.width, ' ');
      expected.push_back(c.flag);
      records->write_text(n, c.text, c.length, c.width, c.flag);
      EXPECT_EQ(records->read(n), padded(expected));
      n += kRecordBlock + 1;  // each in a block of its own
    }
    records->close();
  }
}

TEST(DiskRecordFile, DroppedWithoutItsCloseItWritesNothing) {
  TempFolder folder;
  DiskFiles files(folder.path());
  folder.write("R", padded("old"));
  {
    std::unique_ptr<RecordFile> records = files.open_records("R");
    records->write(1, "new");
    records->write(700, "far");
  }
  EXPECT_EQ(folder.read("R"), padded("old"));
}

TEST(DiskFiles, AFullDiskEndsTheCloseOfARecordFileOrAWriter) {
  TempFolder folder;
  if (!testing::files_in("/dev").count("full")) GTEST_SKIP() << "no /dev/full";
  DiskFiles files(folder.path());
  std::unique_ptr<RecordFile> records = files.open_records("/dev/full");
  records->write(1, "a record");
  testing::expect_failure(kDiskFull, [&] { records->close(); });
  testing::expect_failure(kFileNotOpen, [&] { records->read(1); });

  std::unique_ptr<TextWriter> text = files.create("/dev/full");
  text->write_line("a line");
  testing::expect_failure(kDiskFull, [&] { text->close(); });
  testing::expect_failure(kFileNotOpen, [&] { text->write_line("more"); });
}

TEST(DiskTextFiles, LinesLongerThanABlockAndEndingsAtItsEdge) {
  TempFolder folder;
  DiskFiles files(folder.path());
  std::string longer(kTextBlockBytes + 100, 'x');
  // A CR as the last byte of the first block, its LF the first of the next.
  std::string edge(kTextBlockBytes - 1, 'e');
  static const struct {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
    bool crlf;
  } cases[] = {
      {"empty", "", {}, false},
      {"long line", longer + "\nshort", {longer, "short"}, false},
      {"CR LF at the block's edge", edge + "\r\nnext\r\n", {edge, "next"}, true},
      {"CR at the very end", "one\ntwo\r", {"one", "two"}, false},
      {"empty lines", "\n\r\n\n", {"", "", ""}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder.write("T", c.content);
    std::unique_ptr<TextReader> in = files.open_read("T");
    std::vector<std::string> lines;
    while (in->has_line()) lines.push_back(in->next_line());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(in->first_line_crlf(), c.crlf);
    testing::expect_failure(kInputPastEnd, [&] { in->next_line(); });
  }
}

TEST(DiskTextFiles, AWriterWritesEveryLineWithItsEnding) {
  TempFolder folder;
  DiskFiles files(folder.path());
  for (bool crlf : {false, true}) {
    SCOPED_TRACE(crlf ? "CR LF" : "LF");
    std::unique_ptr<TextWriter> out = files.create("T", crlf);
    std::string expected;
    // More than a block of lines, one of them longer than a block.
    for (long n = 0; n < 5000; n++) {
      std::string line = n == 2500 ? std::string(kTextBlockBytes + 7, 'y')
                                   : "line " + std::to_string(n);
      out->write_line(line);
      expected += line + (crlf ? "\r\n" : "\n");
    }
    out->close();
    EXPECT_EQ(folder.read("T"), expected);
    testing::expect_failure(kFileNotOpen, [&] { out->write_line("late"); });
  }
}

}  // namespace
}  // namespace tolk
