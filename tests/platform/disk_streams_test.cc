// The text files on disk read and written in blocks through a buffer: what
// reaches the file is what a write of every line by itself would have left
// there.
#include "platform/disk_files.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/disk_text_files.h"
#include "platform/failure.h"
#include "platform/memory_files.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::TempFolder;

TEST(DiskFiles, AFullDiskEndsTheCloseOfAWriter) {
  TempFolder folder;
  if (!testing::files_in("/dev").count("full")) GTEST_SKIP() << "no /dev/full";
  DiskFiles files(folder.path());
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
    // More than a block of lines, one of them longer than a block; lines
    // already ended, short and longer than a block, between them.
    for (long n = 0; n < 5000; n++) {
      std::string line = n == 2500 ? std::string(kTextBlockBytes + 7, 'y')
                                   : "line " + std::to_string(n);
      out->write_line(line);
      expected += line + (crlf ? "\r\n" : "\n");
      if (n % 1000 == 0) {
        std::string ended = n == 3000 ? std::string(2 * kTextBlockBytes, 'z') + "\n" : "a\nb\r\n";
        out->write_lines(ended);
        expected += ended;
      }
    }
    out->close();
    EXPECT_EQ(folder.read("T"), expected);
    testing::expect_failure(kFileNotOpen, [&] { out->write_line("late"); });
  }
}

}  // namespace
}  // namespace tolk
