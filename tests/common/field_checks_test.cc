/*
 * Tests the checks of numbers, letters and place columns on fields put straight into the
 * statement, without reading a source. Each check reports through the diagnostics, and the
 * annotation lines that reach the new source file are compared whole, so a missing, surplus or
 * misplaced report fails the case.
 */
#include "common/field_checks.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/diagnostics.h"
#include "test_support.h"

namespace tolk {
namespace {

// Reports are read back from the new source file as annotation lines (as
// the second pass writes them after the statement).
class Checks : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.reader.PASS = 2;
    ctx.diag.active = ctx.reader.PASS >= 2;
    ctx.reader.new_source = ctx.files.create(kNewSourceFile);
  }
  // Closes the file before reading it back, then creates it anew so that the next case starts with
  // an empty one. This lets a test call it after every check.
  std::string written() {
    write_annotations(ctx, 0);
    ctx.reader.new_source->close();
    ctx.reader.new_source.reset();
    std::string text = rig.folder.read(kNewSourceFile);
    ctx.reader.new_source = ctx.files.create(kNewSourceFile);
    return text;
  }
  std::string expect(const std::vector<std::string>& messages, long column) {
    std::string text;
    for (const std::string& m : messages) text += annotation_line(ctx, column, m) + "\n";
    return text;
  }
  testing::Rig rig;
  // Bound to the rig's context, so it has to be declared after the rig.
  Context& ctx = rig.ctx;
};

TEST_F(Checks, Number) {
  static const struct {
    const char* field;
    double lo, hi;  // hi 99999: no range
    std::vector<std::string> messages;
  } cases[] = {
      {"0", 0, 99999, {}},
      {"00", 0, 99999, {"Not a number"}},
      {"0.0", 0, 99999, {"Not a number"}},
      {"-0", 0, 99999, {"Not a number"}},
      {"+0", 0, 99999, {"Not a number"}},
      {"", 0, 99999, {}},
      {"12AB", 1, 31, {}},
      {"12AB", 13, 31, {"Out of range [13,31]"}},
      {"X", 1, 31, {"Not a number", "Out of range [1,31]"}},
      {"", 1, 31, {"Out of range [1,31]"}},
      {"5", 10, 99999, {}},
      {"-127", -127, 127, {}},
      {"128", -127, 127, {"Out of range [-127,127]"}},
      {"-128", -127, 127, {"Out of range [-127,127]"}},
      {"1E2", 0, 31, {"Out of range [0,31]"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("field '") + c.field + "'");
    ctx.statement.FLD[4] = c.field;
    // Without a range the bounds are not passed at all: "5" with lo 10 gives no report. With one,
    // "12AB" counts as 12, inside [1,31] but outside [13,31].
    if (c.hi == 99999)
      check_number(ctx, 4);
    else
      check_number(ctx, 4, c.lo, c.hi);
    EXPECT_EQ(written(), expect(c.messages, 4));
    // The range belongs to the report alone; left in the library's text, it would show up in later
    // messages.
    EXPECT_EQ(ctx.lib->MSG[13], "Out of range");
    EXPECT_EQ(ctx.statement.FLD[4], c.field);
  }
}

TEST_F(Checks, Chars) {
  static const struct {
    const char* charset;
    const char* field;
    std::vector<std::string> messages;
  } cases[] = {
      {" RSADE", "RS", {}},
      {" RSADE", "R S", {}},
      {" RSADE", "", {}},
      {" RSADE", "RX", {"Bad letter [ RSADE]"}},
      {" RSADE", "XYZ", {"Bad letter [ RSADE]"}},  // one report per field
      {" RSADE", "rs", {"Bad letter [ RSADE]"}},
      {" F", "Q", {"Bad letter [ F]"}},
      {"", "XYZ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("field '") + c.field + "'");
    ctx.statement.FLD[11] = c.field;
    // A blank in the set lets "R S" pass, and an empty set accepts "XYZ".
    check_chars(ctx, 11, c.charset);
    EXPECT_EQ(written(), expect(c.messages, 11));
    EXPECT_EQ(ctx.lib->MSG[14], "Bad letter");
  }
}

TEST_F(Checks, Place) {
  check_place(ctx);
  EXPECT_EQ(written(), expect({"No location"}, 5));
  for (long k : {5, 6, 7}) {
    // Fills column k alone: one of the three is enough to give a location.
    for (long j = 5; j <= 7; j++) ctx.statement.FLD[j] = j == k ? "1" : "";
    check_place(ctx);
    EXPECT_EQ(written(), "") << "column " << k;
  }
}

}  // namespace
}  // namespace tolk
