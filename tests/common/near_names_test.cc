#include "common/near_names.h"

#include <gtest/gtest.h>

namespace tolk {
namespace {

TEST(NearNames, EditDistanceCountsASwapOnce) {
  EXPECT_EQ(edit_distance("HEAVYTNAK", "HEAVYTANK"), 1);  // two letters swapped
  EXPECT_EQ(edit_distance("ACTON", "ACTION"), 1);
  EXPECT_EQ(edit_distance("acton", "ACTION"), 1);  // case does not count
  EXPECT_EQ(edit_distance("", "ABC"), 3);
  EXPECT_EQ(edit_distance("TRIG", "TRIG"), 0);
}

// At most three, only close ones (a third of the word's length, at least
// one), the nearest first, the order offered at one distance.
TEST(NearNames, TheNearestCloseNamesAtMostThree) {
  NearNames near("TANK");
  for (const char* name : {"TANKS", "BANK", "TANK", "", "RANK", "TAN", "JEEP", "BANK"})
    near.offer(name);
  EXPECT_EQ(near.nearest(), (std::vector<std::string>{"TANKS", "BANK", "RANK"}));
  NearNames far("HEAVYTNAK");
  far.offer("LIGHTTANK");
  far.offer("HEAVYTANK");
  EXPECT_EQ(far.nearest(), (std::vector<std::string>{"HEAVYTANK"}));
  EXPECT_EQ(did_you_mean({}), "");
  EXPECT_EQ(did_you_mean({"A"}), "did you mean 'A'?");
  EXPECT_EQ(did_you_mean({"A", "B"}), "did you mean 'A' or 'B'?");
  EXPECT_EQ(did_you_mean({"A", "B", "C"}), "did you mean 'A', 'B' or 'C'?");
}

}  // namespace
}  // namespace tolk
