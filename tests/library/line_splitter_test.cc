/*
 * Checks how split_key_line cuts a line into the context's numbered fields: 0 takes the key, 1 to
 * 79 the values and 80 the comment. The tests pass a line and then read split_fields, mostly
 * through expect_fields. Lines of one test share a context, so a field left over from an earlier
 * line fails too.
 */
#include "library/line_splitter.h"

#include <gtest/gtest.h>

#include <map>

#include "test_support.h"

namespace tolk {
namespace {

class LineSplitter : public ::testing::Test {
 protected:
  // The fields a split of `line` fills, by number; unset fields must be empty.
  void expect_fields(const std::string& line,
                     const std::map<long, std::string>& fields) {
    split_key_line(rig_.ctx, line);
    for (long k = 0; k <= 80; k++) {
      auto it = fields.find(k);
      std::string expected = it == fields.end() ? "" : it->second;
      EXPECT_EQ(rig_.ctx.split_fields[k], expected) << "line '" << line << "' field " << k;
    }
  }
  testing::Rig rig_{""};
};

TEST_F(LineSplitter, CutsKeyValuesAndComment) {
  expect_fields("Width=64", {{0, "Width"}, {1, "64"}});
  expect_fields("Key = 5 , 6", {{0, "Key"}, {1, " 5"}, {2, " 6"}});
  expect_fields("12=a,,b", {{0, "12"}, {1, "a"}, {3, "b"}});
  expect_fields("A=1,2 ;note", {{0, "A"}, {1, "1"}, {2, "2"}, {80, "note"}});
  expect_fields("A=1; note  ", {{0, "A"}, {1, "1"}, {80, " note"}});
  // A comma still follows this ";", so it stays in the value; in "A=1,2 ;note" none follows and
  // the ";" opens the comment.
  expect_fields("A=x;y,z", {{0, "A"}, {1, "x;y"}, {2, "z"}});
  expect_fields("a,b,c", {{0, "a,b,c"}});
  expect_fields("K=v=w,x", {{0, "K"}, {1, "v=w"}, {2, "x"}});
  expect_fields("", {});
}

// Below -1 and down to -256 a number gains 256, so -1.5 gives 254.5; from -257 to -65536 it gains
// 65536, so -257 gives 65279. -1 and -65537 stay as they are.
TEST_F(LineSplitter, WrapsSmallNegativeNumbers) {
  expect_fields("A=-2", {{0, "A"}, {1, "254"}});
  expect_fields("A=-256", {{0, "A"}, {1, "0"}});
  expect_fields("A=-257", {{0, "A"}, {1, "65279"}});
  expect_fields("A=-1", {{0, "A"}, {1, "-1"}});
  expect_fields("A=-65536", {{0, "A"}, {1, "0"}});
  expect_fields("A=-65537", {{0, "A"}, {1, "-65537"}});
  expect_fields("A=-3x", {{0, "A"}, {1, "253"}});
  expect_fields("-2=x", {{0, "254"}, {1, "x"}});
  expect_fields("A= 07,-1.5", {{0, "A"}, {1, " 07"}, {2, "254.5"}});
}

// Values 80 to 85 find no field, because 80 is kept for the comment.
TEST_F(LineSplitter, DropsValuesBeyondTheLastFieldButKeepsTheComment) {
  std::string line = "K=";
  for (int v = 1; v <= 85; v++) line += (v > 1 ? "," : "") + std::to_string(v);
  line += ";tail";
  split_key_line(rig_.ctx, line);
  EXPECT_EQ(rig_.ctx.split_fields[1], "1");
  EXPECT_EQ(rig_.ctx.split_fields[79], "79");
  EXPECT_EQ(rig_.ctx.split_fields[80], "tail");
}

}  // namespace
}  // namespace tolk
