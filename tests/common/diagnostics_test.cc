#include "common/diagnostics.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

namespace tolk {
namespace {

std::string blanks(size_t n) { return std::string(n, ' '); }
std::string marks(size_t n) { return std::string(n, '?'); }

// Column 3 from position 12, 8 wide; column 6 from position 40, 4 wide.
class Annotation : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::library_to_change(ctx).COLS[3] = 12;
    testing::library_to_change(ctx).COLW[3] = 8;
    testing::library_to_change(ctx).COLS[6] = 40;
    testing::library_to_change(ctx).COLW[6] = 4;
  }
  testing::Rig rig;
  Context& ctx = rig.ctx;
};

TEST_F(Annotation, MessageRightOfTheFirstFourColumns) {
  EXPECT_EQ(annotation_line(ctx, 3, "Unknown event"),
            ";" + blanks(10) + marks(8) + "  Unknown event");
  // Column 1 starts at position 1: the ";" takes the first "?".
  ASSERT_EQ(ctx.lib->COLW[1], 6);
  EXPECT_EQ(annotation_line(ctx, 1, "Unknown owner"), ";" + marks(5) + "  Unknown owner");
}

TEST_F(Annotation, MessageLeftOfTheLaterColumns) {
  std::string message = "Twenty characters!!!";
  ASSERT_EQ(message.size(), 20u);
  std::string line = annotation_line(ctx, 6, message);
  EXPECT_EQ(line, ";" + blanks(16) + message + "  ????");
  EXPECT_EQ(line.find('?', 20), 39u);  // positions 40 to 43
  // Trailing blanks of the message do not push the "?" off the column.
  EXPECT_EQ(annotation_line(ctx, 6, message + "   "), line);
}

TEST_F(Annotation, LongMessagesKeepTheRunAndTheSemicolon) {
  // The longest message in front (s - 3 = 37) starts at position 1.
  std::string longest(37, 'm');
  std::string line = annotation_line(ctx, 6, longest);
  EXPECT_EQ(line, ";" + longest.substr(1) + "  ????");
  // One more character: the message goes behind the "?" run.
  std::string longer(38, 'm');
  EXPECT_EQ(annotation_line(ctx, 6, longer), ";" + blanks(38) + "????  " + longer);
}

class Report : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.reader.PASS = 2;
    ctx.diag.active = true;
  }
  // The new source after the second pass wrote the annotations of the
  // reports under its line 0.
  std::string written() {
    write_annotations(ctx, 0);
    ctx.reader.new_source->close();
    ctx.reader.new_source.reset();
    return rig.folder.read(kNewSourceFile);
  }
  testing::Rig rig;
  Context& ctx = rig.ctx;
};

TEST_F(Report, CountsEachReportAndAnnotatesItInOrder) {
  ctx.reader.new_source = ctx.files.create(kNewSourceFile);
  report_at(ctx, 3, 8);
  testing::library_to_change(ctx).MSG[13] = "Out of range [1,31]";  // the text at the moment of the call
  report_at(ctx, 4, 13);
  EXPECT_EQ(ctx.diag.NERR, 2);
  EXPECT_EQ(written(), annotation_line(ctx, 3, "Unknown event") + "\n" +
                           annotation_line(ctx, 4, "Out of range [1,31]") + "\n");
}

TEST_F(Report, SilentInTheFirstPassAndForSwitchedOffMessages) {
  ctx.reader.new_source = ctx.files.create(kNewSourceFile);
  ctx.reader.PASS = 1;
  ctx.diag.active = ctx.reader.PASS >= 2;
  report_at(ctx, 1, 1);
  ctx.reader.PASS = 2;
  ctx.diag.active = ctx.reader.PASS >= 2;
  testing::library_to_change(ctx).MSGON[2] = 0;
  report_at(ctx, 1, 2);
  EXPECT_EQ(ctx.diag.NERR, 0);
  EXPECT_EQ(written(), "");
}

TEST_F(Report, CountsWithoutANewSourceFile) {
  report_at(ctx, 11, 14);
  EXPECT_EQ(ctx.diag.NERR, 1);
}

}  // namespace
}  // namespace tolk

namespace tolk {
namespace {

TEST_F(Annotation, AWarningStartsWithItsMark) {
  // Column 3: the "!" takes the blank after the ";".
  EXPECT_EQ(warning_line(annotation_line(ctx, 3, "Outside")),
            ";!" + blanks(9) + marks(8) + "  Outside");
  // Column 6: likewise, in front of the message.
  EXPECT_EQ(warning_line(annotation_line(ctx, 6, "Outside")),
            ";!" + blanks(28) + "Outside  ????");
  // Column 1: the "!" takes the second "?" of the run; a run of two keeps a
  // "?" by putting the "!" in.
  EXPECT_EQ(warning_line(annotation_line(ctx, 1, "Outside")), ";!" + marks(4) + "  Outside");
  testing::library_to_change(ctx).COLW[1] = 2;
  EXPECT_EQ(warning_line(annotation_line(ctx, 1, "Outside")), ";!?  Outside");
  // A message that starts at the second position keeps its first letters.
  std::string longest(36, 'm');
  EXPECT_EQ(warning_line(annotation_line(ctx, 6, longest)), ";!" + longest + "  ????");
}

TEST_F(Report, AWarningCountsApartAndKeepsItsSwitch) {
  ctx.reader.new_source = ctx.files.create(kNewSourceFile);
  report_warning_at(ctx, 3, 8);
  report_at(ctx, 3, 8, Severity::kWarning);
  testing::library_to_change(ctx).MSGON[8] = 0;
  report_warning_at(ctx, 3, 8);
  EXPECT_EQ(ctx.diag.NWARN, 2);
  EXPECT_EQ(ctx.diag.NERR, 0);
  std::string line = warning_line(annotation_line(ctx, 3, "Unknown event")) + "\n";
  EXPECT_EQ(written(), line + line);
}

TEST_F(Report, ADetailLengthensTheReportAndNotTheLibrarysText) {
  ctx.reader.new_source = ctx.files.create(kNewSourceFile);
  report_at(ctx, 3, 8, " [0,19]", Severity::kWarning);
  EXPECT_EQ(ctx.lib->MSG[8], "Unknown event");
  EXPECT_EQ(written(), warning_line(annotation_line(ctx, 3, "Unknown event [0,19]")) + "\n");
}

// Each counted diagnostic is kept as a value: where the statement stands,
// the column and its first position and width, the message and its text,
// and the text of the column as the statement line holds it.
TEST_F(Report, EachDiagnosticIsKeptAsAValue) {
  const std::vector<Diagnostic>& heard = ctx.diag.list;
  // The statement's line is a view of the reader's line, which stays.
  const std::string line = std::string(static_cast<size_t>(ctx.lib->COLS[4] - 1), ' ') + "  x9 ";
  ctx.statement.line = line;
  ctx.statement.source_line = 12;
  ctx.statement.new_line = 14;
  report_at(ctx, 4, 13, " [1,31]");
  testing::library_to_change(ctx).MSGON[8] = 0;
  report_warning_at(ctx, 3, 8);  // switched off: not heard
  ctx.reader.PASS = 1;
  ctx.diag.active = ctx.reader.PASS >= 2;
  report_at(ctx, 4, 13);  // the first pass: not heard
  ASSERT_EQ(heard.size(), 1u);
  const Diagnostic& d = heard[0];
  EXPECT_EQ(d.source_line, 12);
  EXPECT_EQ(d.new_line, 14);
  EXPECT_EQ(d.column, 4);
  EXPECT_EQ(d.position, ctx.lib->COLS[4]);
  EXPECT_EQ(d.width, ctx.lib->COLW[4]);
  EXPECT_EQ(d.quoted, "x9");
  EXPECT_EQ(d.message, 13);
  EXPECT_EQ(d.text, ctx.lib->MSG[13] + " [1,31]");
  EXPECT_EQ(d.severity, Severity::kError);
  EXPECT_EQ(annotation_line(*ctx.lib, d), annotation_line(ctx, 4, d.text));
}

}  // namespace
}  // namespace tolk
