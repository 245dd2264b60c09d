// Strengths back to the percentages that compile into them.
#include "import/object_import.h"

#include <gtest/gtest.h>

#include "library/number_text.h"
#include "test_support.h"

namespace tolk {
namespace {

TEST(StrengthPercentage, EveryStrengthHasAPercentageThatCompilesIntoIt) {
  testing::Rig rig(testing::source_tree_file("lib/TOLK.LIB"));
  // The object statement: the whole part of percentage x 2.56 (single
  // precision) + 0.5.
  const double scale = static_cast<double>(2.56f);
  for (long strength = 0; strength <= 256; strength++) {
    std::string text = strength_percentage(rig.ctx, strength);
    ASSERT_FALSE(text.empty()) << strength;
    EXPECT_LE(static_cast<long>(text.size()), rig.ctx.lib->COLW[8]);
    EXPECT_EQ(whole_part(text_value(text) * scale + 0.5), strength) << text;
  }
  EXPECT_EQ(strength_percentage(rig.ctx, 256), "100");
  EXPECT_EQ(strength_percentage(rig.ctx, 128), "50");
  EXPECT_EQ(strength_percentage(rig.ctx, 0), "0");
}

}  // namespace
}  // namespace tolk
