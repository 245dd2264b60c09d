#include "common/keyword_match.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tolk {
namespace {

TEST(KeywordMatch, EveryKeywordTheWordEquals) {
  testing::Rig rig;  // TRIG EVENT OR AND ACTION TEAM MEMBER STEP ITEM CELL
  Context& ctx = rig.ctx;
  KeywordMatch cell(ctx, "CELL");
  EXPECT_TRUE(cell.is(kKwCell));
  EXPECT_FALSE(cell.is(kKwItem));
  EXPECT_EQ(cell.first(), kKwCell);
  // Indices outside the keywords are never matched.
  EXPECT_FALSE(cell.is(-1));
  EXPECT_FALSE(cell.is(kLastKeyword + 1));

  KeywordMatch none(ctx, "cell");  // compared exactly: the cut makes capitals
  EXPECT_EQ(none.first(), -1);
  for (long k = kFirstKeyword; k <= kLastKeyword; k++) EXPECT_FALSE(none.is(k)) << k;

  // A word that two rows spell is both keywords, the lower one first.
  testing::library_to_change(ctx).KW[kKwItem] = "CELL";
  KeywordMatch both(ctx, "CELL");
  EXPECT_TRUE(both.is(kKwItem));
  EXPECT_TRUE(both.is(kKwCell));
  EXPECT_EQ(both.first(), kKwItem);
}

}  // namespace
}  // namespace tolk
