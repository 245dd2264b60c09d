// The triggers of a picture: colours in the order met, labels from the
// listing, and every look-up through the index of their names (a mission of
// 30,000 objects with triggers of their own took 97 s when each look-up
// went through the list of those met before).
#include "picture/trigger_styles.h"

#include <gtest/gtest.h>

#include "picture/colours.h"

namespace tolk {
namespace {

TEST(TriggerStyles, ColoursInTheOrderMetAndLabelsOfTheListing) {
  MissionContent content;
  content.areas.push_back({"g020", {100}, 1, 1, "100=g020"});
  Placed carrier;
  carrier.trigger = "G016";
  content.placed.push_back(carrier);
  content.triggers.push_back({"g016", 1, "", {}});
  content.triggers.push_back({"g001", 2, "", {}});
  ListingNames names = parse_listing_names(
      "Symbol     Trigger Name\n------     ------------\ng016       RADARDOWN\n");
  TriggerStyles triggers(content, names);
  ASSERT_EQ(triggers.count(), 3u);
  EXPECT_EQ(triggers.trigger(0), "g020");
  EXPECT_EQ(triggers.trigger(1), "G016");  // as first written
  EXPECT_EQ(triggers.trigger(2), "g001");  // a trigger that stands nowhere
  EXPECT_EQ(triggers.colour("g016"), trigger_colour(1));
  EXPECT_EQ(triggers.label("g016"), "RADARDOWN");
  EXPECT_EQ(triggers.label("g001"), "g001");
  EXPECT_EQ(triggers.described("G016"), "G016 RADARDOWN");
  EXPECT_EQ(triggers.number("nothing"), NameIndex::kNone);
}

TEST(TriggerStyles, EveryLookUpGoesThroughTheIndex) {
  constexpr size_t kTriggers = 30000;
  MissionContent content;
  for (size_t i = 0; i < kTriggers; i++) {
    Placed placed;
    placed.trigger = "u" + std::to_string(i);
    content.placed.push_back(placed);
    content.areas.push_back({"c" + std::to_string(i), {static_cast<long>(i % 16000)}, 1, 1, ""});
  }
  ListingNames names;
  TriggerStyles triggers(content, names);
  ASSERT_EQ(triggers.count(), 2 * kTriggers);
  // Adding each name compared it with a few at most.
  EXPECT_LE(triggers.index().comparisons(), 3 * 2 * kTriggers);
  size_t before = triggers.index().comparisons();
  for (const Placed& placed : content.placed) {
    triggers.colour(placed.trigger);
    triggers.label(placed.trigger);
  }
  EXPECT_LE(triggers.index().comparisons() - before, 3 * 2 * kTriggers);
}

}  // namespace
}  // namespace tolk
