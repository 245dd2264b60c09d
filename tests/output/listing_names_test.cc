// The names of a listing: trigger and team type symbols, named cells with
// their waypoints, globals.
#include "output/listing_names.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tolk {
namespace {

TEST(ListingNames, TheExamplesListing) {
  ListingNames names =
      parse_listing_names(testing::source_tree_file("examples/expected/DEMO.XRF"));
  EXPECT_EQ(names.trigger_name("g020"), "AMBUSH");
  EXPECT_EQ(names.trigger_name("G016"), "RADARDOWN");
  EXPECT_EQ(names.trigger_name("g001"), "");  // <none>
  EXPECT_EQ(names.trigger_name("t000"), "");  // a team type's symbol
  EXPECT_EQ(names.triggers.size(), 15u);      // 23 triggers, 8 without a name
  ASSERT_EQ(names.cells.size(), 7u);
  EXPECT_EQ(names.cells[0].cell, 10160);
  EXPECT_EQ(names.cells[0].name, "HOME");
  EXPECT_EQ(names.cells[0].waypoint, 98);
  EXPECT_EQ(names.cells[6].cell, 8279);
  EXPECT_EQ(names.cells[6].name, "EXIT");
  EXPECT_EQ(names.cells[6].waypoint, 5);
  ASSERT_EQ(names.teams.size(), 5u);
  EXPECT_EQ(names.teams[4], (std::pair<std::string, std::string>{"t004", "GHELP"}));
  EXPECT_EQ(names.team_name("T002"), "SOVRAID");
  EXPECT_EQ(names.team_name("g002"), "");
  EXPECT_EQ(names.globals,
            (std::vector<std::pair<long, std::string>>{{1, "NORADAR"}, {2, "RAIDED"}}));
}

TEST(ListingNames, UnresolvedCellsAndTextThatIsNoListing) {
  ListingNames names = parse_listing_names(
      "Cell#      Cell Name      Formula                   Waypoint\r\n"
      "-----      ---------      --------------------      --------\r\n"
      "   -1      LOST           NOWHERE      +0   +0      <none>\r\n"
      "  650      A_LONG_NAME_       520      +1   +2        4\r\n"
      "\r\n"
      "Symbol     Trigger Name\r\n"
      "------     ------------\r\n"
      "g000       ALARM\r\n");
  ASSERT_EQ(names.cells.size(), 1u);
  EXPECT_EQ(names.cells[0].cell, 650);
  EXPECT_EQ(names.cells[0].name, "A_LONG_NAME_");
  EXPECT_EQ(names.cells[0].waypoint, 4);
  EXPECT_EQ(names.trigger_name("g000"), "ALARM");

  names = parse_listing_names("[Basic]\nName=x\n");
  EXPECT_TRUE(names.cells.empty());
  EXPECT_TRUE(names.triggers.empty());
  EXPECT_TRUE(names.teams.empty());
  EXPECT_TRUE(names.globals.empty());
}

// The names are found through their index: looking up each of many symbols
// compares it with a few names, not with all those before it (16,000 cell
// triggers took 17 s in tolk map when every look-up went through the whole
// list).
TEST(ListingNames, SymbolsAreFoundThroughTheirIndex) {
  std::string listing = "Symbol     Trigger Name\n------     ------------\n";
  constexpr size_t kTriggers = 20000;
  for (size_t i = 0; i < kTriggers; i++)
    listing += ("g" + std::to_string(i) + "           ").substr(0, 11) + "NAME" +
               std::to_string(i) + "\n";
  ListingNames names = parse_listing_names(listing);
  size_t before = names.trigger_index.symbols.comparisons();
  for (size_t i = 0; i < kTriggers; i++)
    ASSERT_EQ(names.trigger_name("G" + std::to_string(i)), "NAME" + std::to_string(i));
  size_t per_look_up = (names.trigger_index.symbols.comparisons() - before) / kTriggers;
  EXPECT_LE(per_look_up, 3u);
}

}  // namespace
}  // namespace tolk
