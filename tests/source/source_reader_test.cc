#include "source/source_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/library_file.h"
#include "platform/memory_files.h"
#include "source/object_line.h"
#include "test_support.h"

namespace tolk {
namespace {

// Columns start at 1, 7, 13, 23, 33, 43, 47, 51, 55, 61, 65 (small library).
class Reader : public ::testing::Test {
 protected:
  void SetUp() override { ctx.run.source_file = "TEST.DEF"; }

  struct Handled {
    std::string pending, trigger;
    bool at_end;
  };
  // One pass over `source` (the second after a first that reads the file);
  // the handlers record what they receive.
  std::vector<Handled> pass(int number, const std::string& source) {
    rig.folder.write("TEST.DEF", source);
    if (number == 2) {
      ctx.reader.PASS = 1;
      read_source(ctx, [](std::string_view, std::string_view, bool) {}, nullptr);
    }
    ctx.reader.PASS = number;
    ctx.diag.active = ctx.reader.PASS >= 2;
    std::vector<Handled> handled;
    read_source(
        ctx,
        [&](std::string_view p, std::string_view t, bool end) {
          handled.push_back({std::string(p), std::string(t), end});
        },
        [&](std::string_view physical, bool) { copied.push_back(std::string(physical)); });
    return handled;
  }
  std::vector<std::string> pendings(const std::vector<Handled>& handled) {
    std::vector<std::string> lines;
    for (const Handled& h : handled) lines.push_back(h.pending);
    return lines;
  }

  testing::Rig rig;
  Context& ctx = rig.ctx;
  std::vector<std::string> copied;
};

using Lines = std::vector<std::string>;

TEST(CleanLine, CutAtTheFirstSemicolon) {
  static const struct {
    const char* physical;
    const char* cleaned;
  } cases[] = {{"  TRIG  x   ; comment", "  TRIG  x"}, {"; only a comment", ""},
               {"a;b;c", "a"},       {"tab\t  ", "tab\t"},
               {"", ""},             {"   ", ""}};
  for (const auto& c : cases) EXPECT_EQ(clean_line(c.physical), c.cleaned) << c.physical;
  EXPECT_EQ(clean_line(std::string("a\0b ;c", 6)), std::string("a\0b", 3));
}

TEST_F(Reader, OneLineDelayAndBlockComments) {
  std::vector<Handled> handled =
      pass(2, "A\n\n; note\n//\nB\nC\n\\\\\nD ; x\n\\\\ ordinary\n");
  EXPECT_EQ(pendings(handled), (Lines{" ", "A", "D", "\\\\ ordinary"}));
  EXPECT_EQ(handled[1].trigger, "D");
  EXPECT_FALSE(handled[1].at_end);
  EXPECT_EQ(handled[3].trigger, "");
  EXPECT_TRUE(handled[3].at_end);
  // Every physical line goes to the copy step, in the second pass only.
  EXPECT_EQ(copied.size(), 9u);
  EXPECT_EQ(copied[4], "B");
  EXPECT_EQ(ctx.reader.NLINES, 9);  // the first pass's count alone
  copied.clear();
  pass(1, "A\nB\n");
  EXPECT_TRUE(copied.empty());
  EXPECT_EQ(ctx.reader.NLINES, 11);
}

// The first pass reads the source whole; the second reads no file but the
// lines and the columns that the first pass kept, cut once.
TEST_F(Reader, TheSecondPassReadsTheKeptSource) {
  MemoryFiles memory;
  Context in_memory(ctx.console, memory);
  use_library(in_memory, ctx.lib);
  in_memory.run.source_file = "TEST.DEF";
  memory.put("TEST.DEF", "[TOLK]\r\nspain TRIG  one\rEVENT x\n       ^     two\r\n");
  in_memory.reader.PASS = 1;
  read_source(in_memory, [&](std::string_view line, std::string_view, bool) {
    in_memory.statement.number++;
    if (line[0] != '[' && line != " ") cut_columns(in_memory, line, 2);
  }, nullptr);
  EXPECT_TRUE(in_memory.source.first_line_crlf);
  // One open and one read of the source.
  EXPECT_EQ(memory.log().size(), 2u);
  memory.put("TEST.DEF", "changed\n");
  in_memory.reader.PASS = 2;
  in_memory.statement.number = 0;
  std::vector<std::string> seen, lines;
  read_source(
      in_memory,
      [&](std::string_view line, std::string_view, bool) {
        in_memory.statement.number++;
        if (line[0] == '[' || line == " ") return;
        take_columns(in_memory, line);
        const Table<std::string>& FLD = in_memory.statement.FLD;
        seen.push_back(FLD[1] + "|" + FLD[2] + "|" + FLD[3]);
      },
      [&](std::string_view physical, bool) { lines.push_back(std::string(physical)); });
  EXPECT_EQ(memory.log().size(), 2u);
  // A CR alone ends a line too.
  EXPECT_EQ(lines, (Lines{"[TOLK]", "spain TRIG  one", "EVENT x", "       ^     two"}));
  EXPECT_EQ(seen, (Lines{"SPAIN|TRIG|ONE", "EVENT|X|", "EVENT|X|TWO"}));
  // A statement that the first pass did not cut is an internal error.
  in_memory.statement.number = 99;
  testing::expect_failure(kInternalError, [&] { take_columns(in_memory, "SPAIN TRIG"); });
}

// Columns start at 1, 7, 13, 23, ... in the small library: a tab of a
// statement line of "[TOLK]" moves to the next of them before either pass
// or the copy step sees the line; other sections, comments and block
// comments keep their tabs, and a line of blanks and a tab is no statement.
TEST_F(Reader, ExpandsTabsOfStatementLinesOfTheCompilersSection) {
  const std::string source =
      "[Basic]\nName=a\tb\n[TOLK]\nSPAIN\tTRIG\tX ;\tnote\n\t ;\tonly a remark\n"
      "//\tblock\nA\tB\n\\\\\t\n;\tcomment\n[USSR]\nKey=\tv\n";
  std::vector<Handled> handled = pass(2, source);
  EXPECT_EQ(pendings(handled),
            (Lines{" ", "[Basic]", "Name=a\tb", "[TOLK]", "SPAIN TRIG  X", "[USSR]",
                   "Key=\tv"}));
  EXPECT_EQ(copied, (Lines{"[Basic]", "Name=a\tb", "[TOLK]", "SPAIN TRIG  X ;\tnote",
                           "       ;\tonly a remark", "//\tblock", "A\tB", "\\\\\t",
                           ";\tcomment", "[USSR]", "Key=\tv"}));
  // The first pass reads the same lines.
  handled = pass(1, source);
  EXPECT_EQ(handled[4].pending, "SPAIN TRIG  X");
}

TEST_F(Reader, EmptySource) {
  std::vector<Handled> handled = pass(1, "");
  EXPECT_EQ(pendings(handled), (Lines{" "}));
  EXPECT_TRUE(handled[0].at_end);
  EXPECT_EQ(ctx.reader.NLINES, 0);
}

TEST_F(Reader, MissingSourceIsFatal) {
  ctx.run.source_file = "MISSING.DEF";
  testing::expect_failure_on(kFileNotFound, "MISSING.DEF", [&] {
    read_source(ctx, [](std::string_view, std::string_view, bool) {}, nullptr);
  });
}

TEST_F(Reader, CapturesBackquotedTexts) {
  const std::string col4 = std::string(22, ' ');  // column 4 from position 23
  pass(1, col4 + "7   `Hello; world`\n" +                 // the ";" stays
              "; " + std::string(20, ' ') + "3 `in a comment`\n" +
              "//\n" + col4 + "  12 `in a block` `second`\n\\\\\n" +
              col4 + "5   `only one\n" +
              col4 + "2.5 `half to even`\n" +
              col4 + "201 `no place`\n" + col4 + "-1  `no place`\n" +
              col4 + "x   `no number`\n" + col4 + "0   `number zero`\n" +
              col4 + "x   `no number`\n" + col4 + "7   ``\n");
  EXPECT_EQ(ctx.reader.TXT[7], "");  // the later capture replaces
  EXPECT_EQ(ctx.reader.TXT[3], "in a comment");
  EXPECT_EQ(ctx.reader.TXT[12], "in a block");
  EXPECT_EQ(ctx.reader.TXT[5], "");
  EXPECT_EQ(ctx.reader.TXT[2], "half to even");
  // Column 4 without a number gives no text (not text 0).
  EXPECT_EQ(ctx.reader.TXT[0], "number zero");
  EXPECT_EQ(ctx.reader.MAXTXT, 12);
  capture_text(ctx, col4 + "9   `a;b`");
  EXPECT_EQ(ctx.reader.TXT[9], "a;b");
  EXPECT_EQ(ctx.reader.MAXTXT, 12);
  capture_text(ctx, col4 + "200 `last`");
  EXPECT_EQ(ctx.reader.TXT[200], "last");
  EXPECT_EQ(ctx.reader.MAXTXT, 200);
}

TEST_F(Reader, CutsColumns) {
  const std::string line = "spain trig  name      x";
  cut_columns(ctx, line);
  EXPECT_EQ(ctx.statement.FLD[1], "SPAIN");
  EXPECT_EQ(ctx.statement.FLD[2], "TRIG");
  EXPECT_EQ(ctx.statement.FLD[3], "NAME");
  EXPECT_EQ(ctx.statement.FLD[4], "X");
  for (long k = 5; k <= 11; k++) EXPECT_EQ(ctx.statement.FLD[k], "") << k;
  EXPECT_EQ(ctx.statement.C1NAME, "Spain");
  EXPECT_EQ(ctx.statement.C1IDX, "0");
  EXPECT_EQ(ctx.statement.line, "spain trig  name      x");

  // Blank or "^" columns 1 and 2 continue the line before.
  cut_columns(ctx, "             other");
  EXPECT_EQ(ctx.statement.FLD[1], "SPAIN");
  EXPECT_EQ(ctx.statement.FLD[2], "TRIG");
  EXPECT_EQ(ctx.statement.FLD[3], "OTHER");
  cut_columns(ctx, "good  ^");
  EXPECT_EQ(ctx.statement.FLD[1], "GOOD");
  EXPECT_EQ(ctx.statement.FLD[2], "TRIG");
  EXPECT_EQ(ctx.statement.C1NAME, "GoodGuy");
  EXPECT_EQ(ctx.statement.C1IDX, "4");
  cut_columns(ctx, "^     EVENT");
  EXPECT_EQ(ctx.statement.FLD[1], "GOOD");
  EXPECT_EQ(ctx.reader.memory_col2, "EVENT");
}

TEST_F(Reader, UnknownOwnerReportedOnlyWhereWritten) {
  ctx.reader.PASS = 2;
  ctx.diag.active = ctx.reader.PASS >= 2;
  cut_columns(ctx, "nobody TRIG");
  EXPECT_EQ(ctx.statement.C1NAME, "NOBODY");
  EXPECT_EQ(ctx.diag.NERR, 1);
  cut_columns(ctx, "      EVENT");  // column 1 from the line before
  EXPECT_EQ(ctx.statement.FLD[1], "NOBODY");
  EXPECT_EQ(ctx.diag.NERR, 1);
}

TEST_F(Reader, CutsObjectLines) {
  cut_columns(ctx, "0=Spain,1TNK,256, 1234,64,Guard");
  EXPECT_EQ(ctx.statement.FLD[1], "SPAIN");
  EXPECT_EQ(ctx.statement.FLD[2], "ITEM");
  EXPECT_EQ(ctx.statement.FLD[3], "LIGHTTANK");
  EXPECT_EQ(ctx.statement.FLD[5], "1234");  // trimmed after the conversion
  EXPECT_EQ(ctx.statement.C1NAME, "Spain");
  cut_columns(ctx, "0=Spain,FACT,256,1,64,x,x,0,guard");
  EXPECT_EQ(ctx.statement.FLD[11], "GUARD");  // upper-cased after the conversion
}

TEST_F(Reader, EachPassStartsWithoutColumnMemoryOrLookUp) {
  // The last statement of the first pass does not lend its columns, nor the
  // row its owner was found at, to the first one of the second.
  rig.folder.write("TEST.DEF", "             other\n");
  ctx.reader.PASS = 1;
  read_source(ctx, [](std::string_view, std::string_view, bool) {}, nullptr);
  cut_columns(ctx, "GOOD  TRIG");
  ASSERT_NE(ctx.statement.HIT, 0);
  std::vector<std::string> seen;
  ctx.reader.PASS = 2;
  ctx.diag.active = ctx.reader.PASS >= 2;
  read_source(
      ctx,
      [&](std::string_view pending, std::string_view, bool) {
        if (seen.empty()) {
          EXPECT_EQ(ctx.statement.HIT, 0);
        }
        cut_columns(ctx, pending);
        seen.push_back(ctx.statement.FLD[1] + "|" + ctx.statement.FLD[2] + "|" + ctx.statement.FLD[3]);
      },
      nullptr);
  EXPECT_EQ(seen, (Lines{"||", "||OTHER"}));
}

TEST_F(Reader, LookAhead) {
  cut_columns(ctx, "SPAIN TRIG");
  static const struct {
    const char* trigger;
    bool at_end;
    const char* nextkw;
  } cases[] = {
      {"      event", false, "EVENT"}, {"", false, "TRIG"},
      {"SPAIN ^", false, "TRIG"},
      // A section header ends the group, short or long.
      {"[Base]", false, ""},           {"[Briefing]", false, ""},
      {"[X]   TRIG", false, ""},       {"0=Spain,1TNK", false, "ITEM"},
      {"      EVENT", true, ""},       {"", true, ""},
  };
  for (const auto& c : cases) {
    compute_nextkw(ctx, c.trigger, c.at_end);
    EXPECT_EQ(ctx.statement.NEXTKW, c.nextkw) << c.trigger;
  }
}

TEST_F(Reader, EachStatementSeesTheNextKeyword) {
  rig.folder.write("TEST.DEF", "SPAIN TRIG\n      EVENT\n\n      ACTION\n");
  ctx.reader.PASS = 1;
  ctx.diag.active = ctx.reader.PASS >= 2;
  std::vector<std::string> seen;
  read_source(
      ctx,
      [&](std::string_view pending, std::string_view trigger, bool end) {
        cut_columns(ctx, pending);
        compute_nextkw(ctx, trigger, end);
        seen.push_back(ctx.statement.FLD[2] + ">" + ctx.statement.NEXTKW);
      },
      nullptr);
  EXPECT_EQ(seen, (Lines{">TRIG", "TRIG>EVENT", "EVENT>ACTION", "ACTION>"}));
}

// Lines of any length and content: the reader, the cut and the conversion
// stay inside their buffers (the sanitizer build checks it).
TEST_F(Reader, AnyLine) {
  ctx.reader.PASS = 2;
  ctx.diag.active = ctx.reader.PASS >= 2;
  const std::string lines[] = {
      std::string(100000, 'x'),
      std::string("SP\0IN\tTRIG\0\0 `a\0b` ;\0", 22),
      "\xff\xfe\xc3 \x80\xe2\x82 TRIG `\xff`",
      "\t\t\t",
      "a=",
      "=,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,",
      "0=" + std::string(5000, ',') + "x",
      "0=Spain,1TNK,1e300,1,-1e300,Guard",
  };
  std::string source;
  for (const std::string& line : lines) {
    source += line + "\n";
    capture_text(ctx, line);
    cut_columns(ctx, clean_line(line));
    compute_nextkw(ctx, clean_line(line), false);
    EXPECT_LE(column_form(ctx, clean_line(line)).size(), 78u);
  }
  pass(1, source);
  std::vector<Handled> handled = pass(2, source);
  EXPECT_EQ(handled.size(), 9u);
  EXPECT_EQ(copied.size(), 8u);
  EXPECT_EQ(copied[1], lines[1]);
}

}  // namespace
}  // namespace tolk
