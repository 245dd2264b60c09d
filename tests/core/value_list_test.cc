// OUTV empties exactly what was written since it was last emptied, and
// checks every index as a table does.
#include "core/value_list.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

TEST(ValueList, EmptyingFromAnEntryEmptiesEveryValueWrittenAboveIt) {
  ValueList values(60);
  EXPECT_TRUE(values.empty_from(0));
  values[0] = "key";
  values[7] = "seven";
  values[60] = "last";
  EXPECT_FALSE(values.empty_from(1));
  values.clear_from(1);
  const ValueList& read = values;  // reading hands out nothing to write
  EXPECT_EQ(read[0], "key");
  for (long i = 1; i <= 60; i++) EXPECT_TRUE(read[i].empty()) << i;
  EXPECT_TRUE(values.empty_from(1));
  EXPECT_FALSE(values.empty_from(0));

  // A value handed out for writing counts, written to or not.
  values[5] += "x";
  EXPECT_FALSE(values.empty_from(5));
  EXPECT_TRUE(values.empty_from(6));
  values[3];
  values.clear_from(4);
  EXPECT_TRUE(read[5].empty());
  EXPECT_FALSE(values.empty_from(3));
  EXPECT_TRUE(values.empty_from(4));
  values.clear_from(0);
  EXPECT_TRUE(read[0].empty());
  EXPECT_TRUE(values.empty_from(0));
}

TEST(ValueList, AnIndexOutsideTheListIsFailureNine) {
  ValueList values(3);
  EXPECT_EQ(values.upper(), 3);
  EXPECT_TRUE(values.holds(3));
  EXPECT_FALSE(values.holds(4));
  testing::expect_failure(kSubscriptOutOfRange, [&] { values[4] = "x"; });
  testing::expect_failure(kSubscriptOutOfRange, [&] { values[-1] = "x"; });
  // The failed write left nothing to empty.
  EXPECT_TRUE(values.empty_from(0));
}

}  // namespace
}  // namespace tolk
