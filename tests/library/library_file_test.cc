#include "library/library_file.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tolk {
namespace {

TEST(LibraryFile, LoadsTheSmallLibrary) {
  testing::Rig rig;
  EXPECT_EQ(rig.ctx.KW[8], "ITEM");
  EXPECT_EQ(rig.ctx.SNAM[36], "[TOLK]");
  EXPECT_EQ(FIND_SECTION(rig.ctx, "[Trigs]"), 23);
  EXPECT_EQ(rig.ctx.DEFORDER, "GUARD");
}

}  // namespace
}  // namespace tolk
