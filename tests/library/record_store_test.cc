#include "library/record_store.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

// The records SBEG(s) to SPOS(s) of section s, each as its text (trailing
// blanks removed) followed by "|" and its flag.
std::vector<std::string> section(Context& ctx, long s) {
  std::vector<std::string> out;
  for (long r = ctx.lib->SBEG[s]; r <= ctx.store.SPOS[s]; r++) {
    StoredRecord record = read_record(ctx, r);
    EXPECT_EQ(record.text.size(), 79u);
    std::string text = record.text;
    text.erase(text.find_last_not_of(' ') + 1);
    out.push_back(text + "|" + record.flag);
  }
  return out;
}

void file(Context& ctx, long s, const std::string& line) {
  store_line(ctx, s, line);
}

TEST(RecordStore, PreparationZeroFillsTheSharesOfAFileMadeAnew) {
  testing::Rig rig;
  long records = rig.ctx.store.SPOS[36];
  ASSERT_EQ(records, rig.ctx.lib->SBEG[36] - 1);
  // A longer TMP1.$ that a killed run left is removed, not reused.
  rig.folder.write("TMP1.$", std::string(128 * (records + 2), 'x'));
  prepare_record_store(rig.ctx);
  EXPECT_EQ(rig.folder.read("TMP1.$"), std::string(128 * records, '\0'));

#ifndef _WIN32
  // A TMP1.$ that is a link is removed itself: what it points to stays
  // (symbolic links: POSIX only).
  rig.folder.write("victim", "keep\n");
  std::remove(rig.folder.file("TMP1.$").c_str());
  ASSERT_EQ(::symlink("victim", rig.folder.file("TMP1.$").c_str()), 0);
  prepare_record_store(rig.ctx);
  EXPECT_EQ(rig.folder.read("victim"), "keep\n");
  struct stat info;
  ASSERT_EQ(::lstat(rig.folder.file("TMP1.$").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(rig.folder.read("TMP1.$").size(), 128u * records);
#endif
}

TEST(RecordStore, SectionsAboveZeroOpenWithAnEmptyLineAndTheirHeader) {
  testing::Rig rig;
  Context& ctx = rig.ctx;
  prepare_record_store(ctx);
  open_record_store(ctx);
  file(ctx, 23, "Trig1=a");
  file(ctx, 23, "Trig2=b");
  EXPECT_EQ(section(ctx, 23),
            (std::vector<std::string>{"| ", "[Trigs]| ", "Trig1=a| ", "Trig2=b| "}));
  EXPECT_EQ(ctx.store.SPOS[23], ctx.lib->SBEG[23] + 3);

  file(ctx, 0, "[Custom]");
  EXPECT_EQ(ctx.store.SPOS[0], 1);
  EXPECT_EQ(section(ctx, 0), (std::vector<std::string>{"[Custom]| "}));

  // Records of the file: 79 text characters, the flag, the rest unused.
  close_all_files(ctx);
  std::string data = rig.folder.read("TMP1.$");
  EXPECT_EQ(data.substr(0, 80), "[Custom]" + std::string(71, ' ') + " ");
  EXPECT_EQ(data.substr(80, 48), std::string(48, '\0'));
}

TEST(RecordStore, LongLinesTakeTwoRecordsAndKeep158Characters) {
  std::string digits;
  for (int i = 0; i < 200; i++) digits += static_cast<char>('0' + i % 10);
  struct Case {
    size_t length;
    std::vector<std::string> records;
  } cases[] = {
      {79, {digits.substr(0, 79) + "| "}},
      {80, {digits.substr(0, 79) + "|+", digits.substr(79, 1) + "| "}},
      {200, {digits.substr(0, 79) + "|+", digits.substr(79, 79) + "| "}},
  };
  for (const Case& c : cases) {
    testing::Rig rig;
    prepare_record_store(rig.ctx);
    file(rig.ctx, 0, digits.substr(0, c.length));
    EXPECT_EQ(section(rig.ctx, 0), c.records) << c.length;
  }
}

TEST(RecordStore, KeylineJoinsUpToTheFirstEmptyValue) {
  struct Case {
    std::vector<std::string> values;  // OUTV(0), OUTV(1), ...
    std::string line;
  } cases[] = {
      {{"Count", "012", ""}, "Count=012"},
      {{"X"}, "X="},
      {{"X", "a", "", "c"}, "X=a"},
      {{"K", "", "b"}, "K=,b"},  // the stop looks at the value after the first
  };
  for (const Case& c : cases) {
    testing::Rig rig;
    prepare_record_store(rig.ctx);
    for (size_t i = 0; i < c.values.size(); i++) rig.ctx.store.OUTV[i] = c.values[i];
    file_key_line(rig.ctx, 0);
    EXPECT_EQ(section(rig.ctx, 0), (std::vector<std::string>{c.line + "| "}));
    EXPECT_EQ(rig.ctx.store.OUTV[0], c.values[0]);
    for (long i = 1; i <= 60; i++) EXPECT_TRUE(rig.ctx.store.OUTV[i].empty());
  }

  // All sixty values are joined.
  testing::Rig rig;
  prepare_record_store(rig.ctx);
  rig.ctx.store.OUTV[0] = "K";
  std::string expected = "K";
  for (long i = 1; i <= 60; i++) {
    rig.ctx.store.OUTV[i] = "v";
    expected += (i == 1 ? "=" : ",") + std::string("v");
  }
  file_key_line(rig.ctx, 0);
  ASSERT_EQ(expected.size(), 121u);
  std::vector<std::string> records = section(rig.ctx, 0);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].substr(0, 79) + records[1].substr(0, 42), expected);
}

TEST(RecordStore, NoSectionFilesNothing) {
  testing::Rig rig;
  Context& ctx = rig.ctx;
  prepare_record_store(ctx);
  std::vector<long> before;
  for (long s = 0; s <= 36; s++) before.push_back(ctx.store.SPOS[s]);
  file(ctx, -1, "dropped");
  for (long s = 0; s <= 36; s++) EXPECT_EQ(ctx.store.SPOS[s], before[s]) << s;
}

TEST(RecordStore, AReservedRecordIsOverwrittenInPlace) {
  testing::Rig rig;
  Context& ctx = rig.ctx;
  prepare_record_store(ctx);
  file(ctx, 33, "Player=GoodGuy");
  long placeholder = reserve_record(ctx, 33);
  EXPECT_EQ(placeholder, ctx.lib->SBEG[33] + 3);
  file(ctx, 33, "000=a");
  long end = ctx.store.SPOS[33];
  overwrite_record(ctx, 33, placeholder, "Count=001");
  EXPECT_EQ(ctx.store.SPOS[33], end);
  EXPECT_EQ(section(ctx, 33),
            (std::vector<std::string>{"| ", "[Base]| ", "Player=GoodGuy| ",
                                      "Count=001| ", "000=a| "}));
  // A record outside the section's written records is not the section's.
  for (long record : {ctx.lib->SBEG[33] - 1, end + 1}) {
    SCOPED_TRACE(record);
    testing::expect_failure(kSubscriptOutOfRange,
                            [&] { overwrite_record(ctx, 33, record, "x"); });
  }
}

// A library whose section `row` holds `count` records.
std::string library_with_share(const std::string& row, long count) {
  std::string lib = testing::small_library();
  size_t at = lib.find("\n" + row + ",") + 1;
  size_t end = lib.find('\n', at);
  return lib.replace(at, end - at, row + "," + std::to_string(count));
}

TEST(RecordStore, AFullShareEndsTheRunAndNamesTheCount) {
  struct Case {
    std::string row;
    long s, count;
    std::vector<std::string> lines;  // the last one does not fit
    std::string detail;
  } cases[] = {
      {"23=[Trigs]", 23, 2, {"a"},
       "Section [Trigs] is full: raise its count 2 in TOLK.LIB"},
      {"23=[Trigs]", 23, 3, {"a", "b"},
       "Section [Trigs] is full: raise its count 3 in TOLK.LIB"},
      {"23=[Trigs]", 23, 4, {"a", std::string(80, 'b')},
       "Section [Trigs] is full: raise its count 4 in TOLK.LIB"},
      {"0=", 0, 2, {"a", "b", "c"},
       "Section of unknown source sections (row 0) is full: raise its count 2 "
       "in TOLK.LIB"},
  };
  for (const Case& c : cases) {
    testing::Rig rig(library_with_share(c.row, c.count));
    Context& ctx = rig.ctx;
    prepare_record_store(ctx);
    file(ctx, c.s + 1, "next");  // the first line of the following share
    for (size_t i = 0; i + 1 < c.lines.size(); i++) file(ctx, c.s, c.lines[i]);
    long spos = ctx.store.SPOS[c.s];
    SCOPED_TRACE(c.detail);
    EXPECT_EQ(testing::expect_failure(kSubscriptOutOfRange,
                                      [&] { file(ctx, c.s, c.lines.back()); }),
              c.detail);
    EXPECT_EQ(ctx.store.SPOS[c.s], spos);
    long next = ctx.lib->SBEG[c.s + 1];
    EXPECT_EQ(read_record(ctx, next).text, std::string(79, ' '));
    EXPECT_EQ(read_record(ctx, next + 2).text.substr(0, 5), "next ");
  }
}

}  // namespace
}  // namespace tolk
