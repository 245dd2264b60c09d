// The layout of the labels: in the example and in a crowded generated
// mission no two labels overlap, every label stays within the part of the
// map shown, and none is left without a free place; and the footprints the
// structures stand on.
#include "picture/label_layout.h"

#include <gtest/gtest.h>

#include "library/building_footprints.h"
#include "picture/map_labels.h"
#include "picture/mission_content.h"
#include "picture/picture_layout.h"
#include "picture/team_routes.h"
#include "picture/trigger_styles.h"
#include "test_support.h"

namespace tolk {
namespace {

// The labels of the mission file `mission` with its listing.
MapLabels labels_of(const std::string& mission, const std::string& map, const std::string& listing,
                    Box& bounds) {
  GameIni mission_ini = parse_game_ini(mission);
  GameIni map_ini = parse_game_ini(map);
  ListingNames names = parse_listing_names(listing);
  MissionContent content = read_mission_content(mission_ini, map.empty() ? nullptr : &map_ini, names);
  TriggerStyles triggers(content, names);
  std::vector<TeamRoute> routes = team_routes(content, names);
  PictureLayout layout = lay_out(content, 0);
  bounds = {static_cast<double>(layout.first_column * kCellPixels),
            static_cast<double>(layout.first_row * kCellPixels),
            static_cast<double>((layout.first_column + layout.columns) * kCellPixels),
            static_cast<double>((layout.first_row + layout.rows) * kCellPixels)};
  return lay_out_labels(content, triggers, routes, layout);
}

void expect_apart(const MapLabels& labels, const Box& bounds, size_t at_least) {
  const std::vector<PlacedLabel>& placed = labels.layout.labels;
  ASSERT_EQ(placed.size(), labels.labels.size());
  EXPECT_GE(placed.size(), at_least);
  EXPECT_EQ(labels.layout.crowded, 0u);
  for (size_t i = 0; i < placed.size(); i++) {
    const Box& a = placed[i].box;
    EXPECT_TRUE(a.x0 >= bounds.x0 && a.x1 <= bounds.x1 && a.y0 >= bounds.y0 && a.y1 <= bounds.y1)
        << labels.labels[i].text;
    EXPECT_GE(a.width(), text_width(labels.labels[i].text));
    for (size_t k = i + 1; k < placed.size(); k++)
      EXPECT_FALSE(a.overlaps(placed[k].box))
          << labels.labels[i].text << " (" << labels.labels[i].mark << ") and "
          << labels.labels[k].text << " (" << labels.labels[k].mark << ")";
  }
}

TEST(LabelLayout, NoTwoLabelsOfTheExampleOverlap) {
  Box bounds;
  MapLabels labels = labels_of(testing::source_tree_file("examples/expected/DEMO.INI"),
                               testing::source_tree_file("examples/DEMO.MPR"),
                               testing::source_tree_file("examples/expected/DEMO.XRF"), bounds);
  expect_apart(labels, bounds, 50);
}

// A crowded mission (tests/data/picture/CROWDED.INI, also the second
// picture of docs/picture.md): a frame of 24 by 24 cells holding 40
// structures, 80 vehicles, 80 soldiers, 20 trees, 20 waypoints and 8 team
// types whose routes cross it, most objects carrying a trigger.
TEST(LabelLayout, NoTwoLabelsOfACrowdedMissionOverlap) {
  Box bounds;
  MapLabels labels = labels_of(testing::source_tree_file("tests/data/picture/CROWDED.INI"), "",
                               "", bounds);
  expect_apart(labels, bounds, 40 * 2 + 80 * 2 + 80 + 20 + 8);
}

TEST(LabelLayout, ALabelFarFromItsMarkIsLedBack) {
  // A mark amid a block of others: its two labels go beyond the block, apart
  // from each other, each with its line; a label with room beside its mark
  // needs none.
  Box mark{100, 100, 130, 130};
  std::vector<LabelRequest> requests{{60, mark, false}, {60, mark, false},
                                     {60, {500, 500, 530, 530}, false}};
  std::vector<Box> marks{mark, {40, 60, 190, 170}, {500, 500, 530, 530}};
  LabelLayout layout = place_labels(requests, marks, {0, 0, 1000, 1000});
  ASSERT_EQ(layout.labels.size(), 3u);
  EXPECT_FALSE(layout.labels[0].box.overlaps(layout.labels[1].box));
  EXPECT_FALSE(layout.labels[0].box.overlaps(marks[1]));
  EXPECT_FALSE(layout.labels[1].box.overlaps(marks[1]));
  EXPECT_TRUE(layout.labels[0].leader);
  EXPECT_TRUE(layout.labels[1].leader);
  EXPECT_FALSE(layout.labels[2].leader);
  EXPECT_EQ(layout.crowded, 0u);
}

TEST(BuildingFootprints, CellsOfTheGamesRectangles) {
  static const struct {
    const char* type;
    long cell;
    std::vector<long> cells;
  } cases[] = {
      {"FACT", 100, {100, 101, 102, 228, 229, 230, 356, 357, 358}},
      {"powr", 100, {100, 101, 228, 229}},
      {"TSLA", 100, {100, 228}},
      {"SAM", 100, {100, 101}},
      {"WEAP", 100, {100, 101, 102, 228, 229, 230}},
      {"V37", 0, {0, 1, 2, 3, 128, 129, 130, 131}},
      {"GUN", 100, {100}},
      {"NOSUCH", 100, {100}},
      // Past the east edge the rectangle goes on in the next row's cells.
      {"POWR", 127, {127, 128, 255, 256}},
      // Cells beyond the last of the map are left out.
      {"FACT", 16383, {16383}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(footprint_cells(c.type, c.cell), c.cells);
  }
}

}  // namespace
}  // namespace tolk
