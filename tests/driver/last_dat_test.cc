/*
 * Pins the text form of the five remembered values: parse_last_dat splits it at commas and line
 * ends, and format_last_dat writes one line that it can read back.
 */
#include "driver/last_dat.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

TEST(LastDat, ReadsFiveCommaSeparatedItems) {
  static const struct {
    const char* content;
    LastValues values;
  } cases[] = {
      {"C:\\MISS,SCEN,,,\n", {{"C:\\MISS", "SCEN", "", "", ""}}},
      {"  a  ,b,c,d,e\n", {{"a", "b", "c", "d", "e"}}},
      {"\"x,y\",  \"n\" ,c,d,e", {{"x,y", "n", "c", "d", "e"}}},
      {"a,b,c,d,e,f,g\n", {{"a", "b", "c", "d", "e"}}},
      {"a,b\r\nc,d,e\r\n", {{"a", "b", "c", "d", "e"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_last_dat(c.content), c.values) << c.content;
}

TEST(LastDat, FewerThanFiveItemsIsInputPastEnd) {
  // The line end closes the fourth item and opens no fifth; a fifth item needs a fourth separator,
  // even when it is empty.
  for (const char* content : {"", "a,b,c,d\n", "a,b,c,d"}) {
    SCOPED_TRACE(content);
    testing::expect_failure(kInputPastEnd, [&] { parse_last_dat(content); });
  }
}

TEST(LastDat, WritesTheValuesBackSoTheyReadTheSame) {
  LastValues values{{"C:\\MISS  ", "SCEN", "", "x,y", "z "}};
  // Trailing blanks are dropped and only the item with a comma is quoted, so "z " comes back as
  // "z".
  std::string line = format_last_dat(values);
  EXPECT_EQ(line, "C:\\MISS,SCEN,,\"x,y\",z");
  EXPECT_EQ(parse_last_dat(line), (LastValues{{"C:\\MISS", "SCEN", "", "x,y", "z"}}));
}

TEST(LastDat, MissingFileGivesEmptyValues) {
  testing::Rig rig("");
  // A missing file is no failure, unlike empty text, which parse_last_dat rejects.
  EXPECT_EQ(read_last_dat(rig.ctx).values, LastValues{});
}

}  // namespace
}  // namespace tolk
