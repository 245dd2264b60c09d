// Numbers and fields of mission-file values, read as the game reads them.
#include "library/game_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace tolk {
namespace {

// Both readers take the same text, and their results part only where "$" or "h" marks hexadecimal:
// a leading zero is not octal, so "012" is 12 for both.
TEST(GameNumbers, AtoiAndTheWholeValueIntegers) {
  static const struct {
    const char* text;
    // Stops at the first character that is no digit, so "$28" gives 0 and "28h" gives 28.
    long atoi;
    // "$28" and "28h" are both 2 x 16 + 8 = 40; too large a number stops at INT32_MAX, or at
    // -INT32_MAX below zero.
    long integer;
  } cases[] = {
      {"9388", 9388, 9388},     {"  -1", -1, -1},    {"+12", 12, 12},
      {"012", 12, 12},          {"12abc", 12, 12},   {"abc", 0, 0},
      {"", 0, 0},               {"$28", 0, 40},      {"28h", 28, 40},
      {"1Fh", 1, 31},           {"1FH", 1, 31},      {"$ff", 0, 255},
      {"-10h", -10, -16},       {"99999999999999999999", INT32_MAX, INT32_MAX},
      {"-99999999999", -INT32_MAX, -INT32_MAX}, {"$FFFFFFFFFF", 0, INT32_MAX},
      // C's atoi passes over every white space character before the number.
      {"\v12", 12, 12},        {"\f\r\n 7", 7, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(game_atoi(c.text), c.atoi);
    EXPECT_EQ(game_integer(c.text), c.integer);
  }
}

TEST(GameNumbers, FieldsSkipEmptyOnesAsTheGameDoes) {
  static const struct {
    const char* value;
    // A dropped empty field moves the later ones up: in "1,,2" the "2" becomes the second field.
    std::vector<std::string> fields;
  } cases[] = {
      {"USSR,3TNK,256,6468,128,Area Guard,None",
       {"USSR", "3TNK", "256", "6468", "128", "Area Guard", "None"}},
      {"1,,2", {"1", "2"}},
      {",a,", {"a"}},
      {"", {}},
      {",,", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(game_fields(c.value), c.fields);
  }
}

}  // namespace
}  // namespace tolk
