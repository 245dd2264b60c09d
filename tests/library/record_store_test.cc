#include "library/record_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

// The lines of section s as they read back, and the records they take.
struct Section {
  std::vector<std::string> lines;
  long records;
};
Section section(Context& ctx, long s) {
  return {filed_lines(ctx, s), ctx.store.SPOS[s] - ctx.lib->SBEG[s] + 1};
}

void file(Context& ctx, long s, const std::string& line) {
  store_line(ctx, s, line);
}

TEST(RecordStore, PreparationEmptiesEverySectionAndMakesNoFile) {
  testing::Rig rig;
  Context& ctx = rig.ctx;
  prepare_record_store(ctx);
  file(ctx, 23, "Trig1=a");
  prepare_record_store(ctx);
  for (long s = 0; s <= 36; s++) {
    EXPECT_EQ(ctx.store.SPOS[s], ctx.lib->SBEG[s] - 1) << s;
    EXPECT_EQ(section_text(ctx, s), "") << s;
  }
  // The store is held in memory: no work file TMP1.$.
  EXPECT_FALSE(rig.folder.exists("TMP1.$"));
}

TEST(RecordStore, SectionsAboveZeroOpenWithAnEmptyLineAndTheirHeader) {
  testing::Rig rig;
  Context& ctx = rig.ctx;
  prepare_record_store(ctx);
  file(ctx, 23, "Trig1=a");
  file(ctx, 23, "Trig2=b");
  EXPECT_EQ(section(ctx, 23).lines,
            (std::vector<std::string>{"", "[Trigs]", "Trig1=a", "Trig2=b"}));
  EXPECT_EQ(section(ctx, 23).records, 4);
  EXPECT_EQ(section_text(ctx, 23), "\n[Trigs]\nTrig1=a\nTrig2=b\n");

  file(ctx, 0, "[Custom]");
  EXPECT_EQ(ctx.store.SPOS[0], 1);
  EXPECT_EQ(section(ctx, 0).lines, (std::vector<std::string>{"[Custom]"}));
}

TEST(RecordStore, ALineReadsBackAsItsRecordsHoldIt) {
  std::string digits;
  for (int i = 0; i < 200; i++) digits += static_cast<char>('0' + i % 10);
  struct Case {
    std::string line;
    long records;
    std::string text;  // the section as the mission file holds it
  } cases[] = {
      {digits.substr(0, 79), 1, digits.substr(0, 79) + "\n"},
      {digits.substr(0, 80), 2, digits.substr(0, 80) + "\n"},
      {digits, 2, digits.substr(0, 158) + "\n"},
      // The blanks that fill a record fall away with the line's own.
      {"a b   ", 1, "a b\n"},
      {std::string(79, ' ') + "x", 2, std::string(79, ' ') + "x\n"},
      {digits.substr(0, 157) + "  x", 2, digits.substr(0, 157) + "\n"},
      {"", 1, "\n"},
      // A line that ends in CR is ended by CR LF, as the file writer ends it.
      {"a\r", 1, "a\r\r\n"},
  };
  for (const Case& c : cases) {
    testing::Rig rig;
    prepare_record_store(rig.ctx);
    file(rig.ctx, 0, c.line);
    SCOPED_TRACE(c.line);
    EXPECT_EQ(section(rig.ctx, 0).records, c.records);
    EXPECT_EQ(section_text(rig.ctx, 0), c.text);
  }

  // A header longer than one record keeps its 79 characters.
  testing::Rig rig;
  Library& lib = testing::library_to_change(rig.ctx);
  lib.SNAM[23] = "[" + digits + "]";
  prepare_record_store(rig.ctx);
  file(rig.ctx, 23, "a");
  EXPECT_EQ(section(rig.ctx, 23).lines, (std::vector<std::string>{"", "[" + digits.substr(0, 78), "a"}));
  EXPECT_EQ(section(rig.ctx, 23).records, 3);
}

// A key line joined straight into the section's text files what the line
// joined first files: the share, the header, the cut, the trimmed end.
TEST(RecordStore, AKeyLineJoinedInPlaceFilesWhatTheJoinedLineFiles) {
  std::string digits;
  for (int i = 0; i < 200; i++) digits += static_cast<char>('0' + i % 10);
  struct Case {
    std::string key, value;
  } cases[] = {
      {"4711", "T01"}, {"", "x"}, {"1", ""}, {"1", "a  "}, {"1", "a\r"},
      {"1", digits.substr(0, 77)}, {"1", digits.substr(0, 78)}, {"1", digits.substr(0, 156)},
      {"1", digits.substr(0, 157)}, {digits.substr(0, 150), digits.substr(0, 50)},
  };
  for (long s : {0L, 26L}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::to_string(s) + " " + c.key + "=" + c.value);
      testing::Rig joined, in_place;
      prepare_record_store(joined.ctx);
      prepare_record_store(in_place.ctx);
      file(joined.ctx, s, c.key + "=" + c.value);
      store_key_line(in_place.ctx, s, c.key, c.value);
      EXPECT_EQ(section_text(in_place.ctx, s), section_text(joined.ctx, s));
      EXPECT_EQ(in_place.ctx.store.SPOS[s], joined.ctx.store.SPOS[s]);
    }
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
      {{"K", "a  ", ""}, "K=a"},
      // 158 characters are kept; one more is lost.
      {{"K", std::string(156, '7')}, "K=" + std::string(156, '7')},
      {{"K", std::string(100, '7'), std::string(57, '8')},
       "K=" + std::string(100, '7') + "," + std::string(55, '8')},
  };
  for (const Case& c : cases) {
    testing::Rig rig;
    prepare_record_store(rig.ctx);
    for (size_t i = 0; i < c.values.size(); i++) rig.ctx.store.OUTV[i] = c.values[i];
    file_key_line(rig.ctx, 0);
    EXPECT_EQ(section(rig.ctx, 0).lines, (std::vector<std::string>{c.line}));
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
  EXPECT_EQ(section(rig.ctx, 0).lines, (std::vector<std::string>{expected}));
  EXPECT_EQ(section(rig.ctx, 0).records, 2);
}

TEST(RecordStore, NoSectionFilesNothing) {
  testing::Rig rig;
  Context& ctx = rig.ctx;
  prepare_record_store(ctx);
  std::vector<long> before;
  for (long s = 0; s <= 36; s++) before.push_back(ctx.store.SPOS[s]);
  file(ctx, -1, "dropped");
  for (long s = 0; s <= 36; s++) {
    EXPECT_EQ(ctx.store.SPOS[s], before[s]) << s;
    EXPECT_EQ(section_text(ctx, s), "") << s;
  }
}

TEST(RecordStore, AReservedRecordIsOverwrittenInPlace) {
  testing::Rig rig;
  Context& ctx = rig.ctx;
  prepare_record_store(ctx);
  file(ctx, 33, "Player=GoodGuy");
  long placeholder = reserve_record(ctx, 33);
  file(ctx, 33, "000=a");
  long end = ctx.store.SPOS[33];
  EXPECT_EQ(end, ctx.lib->SBEG[33] + 4);
  // Cut to its one record.
  overwrite_record(ctx, 33, placeholder, "Count=001" + std::string(75, ' ') + "lost");
  EXPECT_EQ(ctx.store.SPOS[33], end);
  EXPECT_EQ(section(ctx, 33).lines,
            (std::vector<std::string>{"", "[Base]", "Player=GoodGuy", "Count=001", "000=a"}));
  // A place that holds no placeholder (any longer) is not overwritten.
  for (long place : {-1L, placeholder, placeholder + 1, 1000L}) {
    SCOPED_TRACE(place);
    testing::expect_failure(kSubscriptOutOfRange,
                            [&] { overwrite_record(ctx, 33, place, "x"); });
  }
  EXPECT_EQ(section(ctx, 33).lines,
            (std::vector<std::string>{"", "[Base]", "Player=GoodGuy", "Count=001", "000=a"}));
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
    EXPECT_EQ(filed_lines(ctx, c.s).size(),
              c.lines.size() - 1 + (c.s > 0 && c.lines.size() > 1 ? 2 : 0));
    EXPECT_EQ(filed_lines(ctx, c.s + 1).back(), "next");
  }
}

}  // namespace
}  // namespace tolk
