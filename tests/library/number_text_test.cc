/*
 * Checks the conversions between numbers and text, and the rounding helpers beside them.
 * standard_text_single and standard_text_double write a number with a leading sign position, and
 * the numtxt functions give the same text without it. text_value goes the other way and reads the
 * number at the start of a text. The expected values are compared exactly, so a change in the last
 * digit fails.
 */
#include "library/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

// The first character is a minus sign or a blank, and no zero stands before the decimal point.
// Single precision keeps 7 digits and double 16; a whole number that needs more gets an exponent,
// so 9999999 stays plain while 1e7 becomes " 1E+07" and 12345678 is rounded to " 1.234568E+07".
TEST(NumberText, StandardTextOfSingleAndDoublePrecision) {
  static const struct {
    double value;
    bool single;
    const char* text;
  } cases[] = {
      {12, true, " 12"},        {0, true, " 0"},
      {-3, true, "-3"},         {12.5, true, " 12.5"},
      {0.5, true, " .5"},       {-0.5, true, "-.5"},
      {0.1, true, " .1"},       {1234567, true, " 1234567"},
      {1e7, true, " 1E+07"},    {12345678, true, " 1.234568E+07"},
      {1.5e-5, true, " 1.5E-05"}, {2.56, true, " 2.56"},
      {2.559999942779541, false, " 2.559999942779541"},
      {65279, false, " 65279"}, {1234567890123, false, " 1234567890123"},
      {-0.25, false, "-.25"},
      // Whole numbers are plain digits up to the last one of their precision.
      {9999999, true, " 9999999"}, {-1e7, true, "-1E+07"},
      {9999999999999998.0, false, " 9999999999999998"}, {1e16, false, " 1E+16"},
      {-65279, false, "-65279"},
  };
  for (const auto& c : cases) {
    std::string text = c.single ? standard_text_single(static_cast<float>(c.value))
                                : standard_text_double(c.value);
    EXPECT_EQ(text, c.text) << c.value;
  }
}

TEST(NumberText, NumtxtDropsTheSignPosition) {
  EXPECT_EQ(numtxt_single(12), "12");
  EXPECT_EQ(numtxt_single(0), "0");
  EXPECT_EQ(numtxt_single(12.5), "12.5");
  // The first character goes whatever it is, so the minus sign is lost.
  EXPECT_EQ(numtxt_single(-3), "3");
  EXPECT_EQ(numtxt(" 7"), "7");
  // An empty text has no sign position to drop, which is a failure and not an empty result.
  testing::expect_failure(kIllegalFunctionCall, [] { numtxt(""); });

  static const struct {
    double value;
    const char* single;
    const char* twice;  // double precision
  } cases[] = {
      {-128, "128", "128"},         {16383, "16383", "16383"},
      {1e7, "1E+07", "10000000"},   {16777217, "1.677722E+07", "16777217"},
      {1e16, "1E+16", "1E+16"},     {0.75, ".75", ".75"},
      {-2.5, "2.5", "2.5"},         {123456789012345, "1.234568E+14", "123456789012345"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(numtxt_single(c.value), c.single);
    EXPECT_EQ(numtxt_double(c.value), c.twice);
  }
  // Written into a string, the same text over whatever the string held:
  // longer, shorter or as long (16777217 over 10000000, 7 over 5).
  std::string reused = "longer than any of the texts";
  for (const auto& c : cases) {
    numtxt_double(c.value, reused);
    EXPECT_EQ(reused, c.twice) << c.value;
  }
  // The expected text comes from the returning form, so this loop shows only that both forms
  // agree; the check behind it pins the actual text.
  for (double value : {5.0, 7.0, -0.0, 42.0}) {
    numtxt_double(value, reused);
    EXPECT_EQ(reused, numtxt_double(value)) << value;
  }
  EXPECT_EQ(reused, "42");
}

// Zeros go in front up to the width. A text that is already longer is refused, not cut.
TEST(NumberText, Zeropad) {
  EXPECT_EQ(zero_pad("7", 3), "007");
  EXPECT_EQ(zero_pad("123", 3), "123");
  EXPECT_EQ(zero_pad("", 2), "00");
  testing::expect_failure(kIllegalFunctionCall, [] { zero_pad("1000", 3); });
}

// Reading skips leading blanks and stops at the first character that cannot continue the number.
// An exponent without digits is ignored, so "1E+" gives 1, and "0x10" gives the 0 before the x.
// Words such as "inf" give 0, and a value too large becomes the largest double.
TEST(NumberText, ValueOfATextIsTheNumberItBeginsWith) {
  static const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12AB", 12},  {"  -3.5", -3.5}, {"+4", 4},   {".5", 0.5},
      {"5.", 5},     {"1E3", 1000},    {"2e-2", 0.02}, {"1E", 1},
      {"1E+", 1},    {"abc", 0},       {"", 0},     {"-", 0},
      {".", 0},      {"0x10", 0},      {"inf", 0},  {"nan", 0},
      {"1e999", 1.7976931348623157e308},
      // Whole numbers, which are read on their own up to 15 digits: the
      // same values as the general reading gives, to the last digit.
      {"007", 7},    {"\t9", 9},      {"12 34", 12}, {"-12,5", -12},
      {"999999999999999", 999999999999999.0},
      {"1234567890123456", 1234567890123456.0},
      {"9007199254740993", 9007199254740992.0},  // 2^53 + 1 rounds to even
      {"123456789012345678901", 123456789012345678901.0},
      {"100000000000000.5", 100000000000000.5},
      {"12345678901234567e-2", 123456789012345.67},
  };
  for (const auto& c : cases) EXPECT_EQ(text_value(c.text), c.value) << c.text;
  // A minus sign before digits keeps its sign even for zero; before no
  // number it gives plain 0.
  EXPECT_TRUE(std::signbit(text_value("-0")));
  // -0.0 compares equal to 0, so only the sign bit can tell them apart.
  EXPECT_TRUE(std::signbit(text_value("-000")));
  EXPECT_FALSE(std::signbit(text_value("-")));
  EXPECT_FALSE(std::signbit(text_value("-x")));
}

TEST(NumberText, TheCallersLocaleChangesNoDecimalPoint) {
  const char* before = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because a later setlocale call may overwrite the string that the pointer
  // refers to.
  std::string kept = before ? before : "C";
  bool found = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
    if (std::setlocale(LC_ALL, name)) {
      found = true;
      break;
    }
  // A failed setlocale changes nothing, so there is no locale to restore before skipping.
  if (!found) GTEST_SKIP() << "no locale with a decimal comma on this machine";
  EXPECT_EQ(text_value("2.5"), 2.5);
  EXPECT_EQ(numtxt_single(12.5), "12.5");
  EXPECT_EQ(standard_text_double(-0.25), "-.25");
  // The locale belongs to the whole process, so later tests would otherwise run with the decimal
  // comma. The checks above do not return on failure, so this line is still reached.
  std::setlocale(LC_ALL, kept.c_str());
}

// A half goes to the even neighbour: 1.5 and 2.5 both give 2. whole_part goes down, not towards
// zero, so -0.5 gives -1.
TEST(NumberText, RoundingAndWholePart) {
  EXPECT_EQ(round_whole(0.5), 0);
  EXPECT_EQ(round_whole(1.5), 2);
  EXPECT_EQ(round_whole(2.5), 2);
  EXPECT_EQ(round_whole(-2.5), -2);
  EXPECT_EQ(round_whole(2.6), 3);
  EXPECT_EQ(whole_part(2.9), 2);
  EXPECT_EQ(whole_part(-0.5), -1);
  // Values beyond the target type stop at its largest value.
  EXPECT_EQ(round_whole(1e300), std::numeric_limits<long>::max());
  EXPECT_EQ(to_single(1e300), std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace tolk
