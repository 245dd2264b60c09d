// The keys of a section by the game's index of a name: the first key filed
// under an index stays, whatever indices and however many keys there are.
#include "core/key_index.h"

#include <gtest/gtest.h>

#include <string>

namespace tolk {
namespace {

TEST(KeyIndex, TheFirstKeyFiledUnderAnIndexStays) {
  KeyIndex keys;
  EXPECT_EQ(keys.insert(0, "A"), nullptr);
  EXPECT_EQ(keys.insert(0xFFFFFFFFu, "B"), nullptr);
  ASSERT_NE(keys.insert(0, "C"), nullptr);
  EXPECT_EQ(*keys.insert(0, "C"), "A");
  EXPECT_EQ(*keys.insert(0xFFFFFFFFu, "B"), "B");

  // Many keys, many of their indices neighbours or multiples of a power
  // of two: each is found under its own index and no other.
  for (std::uint32_t i = 1; i <= 5000; i++) {
    std::uint32_t index = i % 2 == 0 ? i : i << 16;
    ASSERT_EQ(keys.insert(index, "K" + std::to_string(i)), nullptr) << i;
  }
  for (std::uint32_t i = 1; i <= 5000; i++) {
    std::uint32_t index = i % 2 == 0 ? i : i << 16;
    const std::string* held = keys.insert(index, "other");
    ASSERT_NE(held, nullptr) << i;
    EXPECT_EQ(*held, "K" + std::to_string(i));
  }

  keys.clear();
  EXPECT_EQ(keys.insert(0, "D"), nullptr);
  EXPECT_EQ(keys.insert(2, "E"), nullptr);
  EXPECT_EQ(*keys.insert(0, "F"), "D");
}

}  // namespace
}  // namespace tolk
