// The picture of the example mission, read as a strict XML reader reads it:
// one mark per object, base-list entry, waypoint and cell trigger area of
// its mission file, marks where their cells are, the legend's owners and
// triggers; and a picture of a full mission stays small.
#include "picture/mission_picture.h"

#include <gtest/gtest.h>

#include <map>

#include "picture/xml_tree.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::XmlElement;
using testing::XmlReader;
using testing::marks_of;

std::string draw(const std::string& mission, const std::string& map, const std::string& listing,
                 const std::string& listing_file = "DEMO.XRF") {
  GameIni mission_ini = parse_game_ini(mission);
  GameIni map_ini = parse_game_ini(map);
  ListingNames names = parse_listing_names(listing);
  MissionContent content =
      read_mission_content(mission_ini, map.empty() ? nullptr : &map_ini, names);
  return draw_mission_picture(content, names, {"DEMO.INI", listing_file});
}

std::string example_picture() {
  return draw(testing::source_tree_file("examples/expected/DEMO.INI"),
              testing::source_tree_file("examples/DEMO.MPR"),
              testing::source_tree_file("examples/expected/DEMO.XRF"));
}

const XmlElement* by_id(const XmlElement& root, const std::string& id) {
  std::vector<const XmlElement*> found;
  root.collect([&](const XmlElement& e) { return e.attribute("id") == id; }, found);
  return found.empty() ? nullptr : found.front();
}

// The mark whose tooltip starts with `start`.
const XmlElement* mark_titled(const XmlElement& root, const std::string& start) {
  for (const XmlElement* mark : marks_of(root)) {
    const XmlElement* title = mark->child("title");
    if (title && title->text.rfind(start, 0) == 0) return mark;
  }
  return nullptr;
}

std::string all_text(const XmlElement& e) {
  std::string text = e.text;
  for (const auto& child : e.children) text += " " + all_text(*child);
  return text;
}

TEST(MissionPicture, TheExampleHasOneMarkPerLineOfItsMissionFile) {
  auto root = XmlReader::parse(example_picture());
  // Counted in examples/expected/DEMO.INI: 9 [TERRAIN] lines (from the map
  // file, passed through), 10 [STRUCTURES], 5 [Base] entries, 1 [SHIPS],
  // 6 [UNITS], 5 [INFANTRY], 10 [Waypoints]; the 22 [CellTriggers] lines of
  // g020 are two areas (the border of 3 by 7 cells from 6845, and 2 by 3
  // cells from 8255). Every cell the listing names has a waypoint.
  static const struct {
    const char* kind;
    size_t count;
  } cases[] = {{"terrain", 9}, {"structure", 10}, {"base", 5}, {"vessel", 1},
               {"vehicle", 6}, {"aircraft", 0},   {"infantry", 5}, {"waypoint", 10},
               {"area", 2},    {"cell", 0},       {"offmap", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(marks_of(*root, c.kind).size(), c.count);
  }
  EXPECT_EQ(marks_of(*root).size(), 48u);
  for (const XmlElement* mark : marks_of(*root)) {
    ASSERT_TRUE(mark->child("title"));
    EXPECT_FALSE(mark->child("title")->text.empty());
  }
  EXPECT_EQ(root->name, "svg");
  EXPECT_EQ(root->attribute("xmlns"), "http://www.w3.org/2000/svg");
  EXPECT_EQ(root->child("title")->text, "Operation Ruler (DEMO.INI)");
}

TEST(MissionPicture, MarksStandOnTheirCells) {
  auto root = XmlReader::parse(example_picture());
  // A mark of cell c is moved to column * 24, row * 24 (cell = row * 128 +
  // column).
  static const struct {
    const char* title;
    const char* transform;
  } cases[] = {
      {"[UNITS] line 129: 1=Greece,2TNK,256,9006,0,Guard,None", "translate(1104,1680)"},  // 70, 46
      {"[INFANTRY] line 139: 0=Greece,E1,256,9140,1,Guard,0,None", "translate(1248,1704)"},  // 71, 52
      {"[STRUCTURES] line 153: 7=USSR,DOME,256,5699,0,g016,1,0", "translate(1608,1056)"},  // 44, 67
      {"[Base] line 163: 003=WEAP,6219", "translate(1800,1152)"},  // 48, 75
      {"[Waypoints] line 90: 98=10160", "translate(1152,1896)"},   // 79, 48
      {"[SHIPS] line 136: 0=USSR,SS,256,5309,192,Hunt,None", "translate(1464,984)"},  // 41, 61
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const XmlElement* mark = mark_titled(*root, c.title);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->attribute("transform"), c.transform);
  }
  // Infantry by sub-cell: 1 top left, 2 top right, 3 bottom left.
  static const struct {
    const char* title;
    const char* cx;
    const char* cy;
  } soldiers[] = {{"[INFANTRY] line 139:", "6", "6"},
                  {"[INFANTRY] line 140:", "18", "6"},
                  {"[INFANTRY] line 141:", "6", "18"},
                  {"[INFANTRY] line 142: 3=USSR,E1,256,6469,0", "12", "12"}};
  for (const auto& s : soldiers) {
    SCOPED_TRACE(s.title);
    const XmlElement* circle = mark_titled(*root, s.title)->child("circle");
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->attribute("cx"), s.cx);
    EXPECT_EQ(circle->attribute("cy"), s.cy);
  }
  // The frame: columns and rows 40 to 87.
  const XmlElement* frame = by_id(*root, "frame");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->attribute("x"), "960");
  EXPECT_EQ(frame->attribute("y"), "960");
  EXPECT_EQ(frame->attribute("width"), "1152");
  EXPECT_EQ(frame->attribute("height"), "1152");
  // The first area's fill starts with the run of 7 cells from 6845 (row 53,
  // column 61); the second with 3 cells from 8255 (row 64, column 63).
  std::vector<const XmlElement*> areas = marks_of(*root, "area");
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0]->child("path")->attribute("d").rfind("M1464 1272h168v24h-168z", 0), 0u);
  EXPECT_EQ(areas[1]->child("path")->attribute("d").rfind("M1512 1536h72v24h-72z", 0), 0u);
  EXPECT_EQ(areas[0]->child("text")->text, "AMBUSH");
  // The part shown: columns 28 to 102 (the terrain at column 30 and at
  // column 100, and a margin of 2), rows 38 to 89 (the frame's rows 40 to
  // 87 and the margin); it starts at 40, 70 in the picture: 40 - 28 * 24,
  // 70 - 38 * 24.
  EXPECT_EQ(by_id(*root, "map")->attribute("transform"), "translate(-632,-842)");
}

TEST(MissionPicture, MarksOutsideTheFrameStandOut) {
  auto root = XmlReader::parse(example_picture());
  // Terrain at columns 99, 100, 99, 95, 95, 100, 30 and waypoint 5 at
  // column 88 lie outside columns 40 to 87.
  std::vector<const XmlElement*> outside = marks_of(*root, "outside");
  ASSERT_EQ(outside.size(), 8u);
  size_t terrain = 0;
  for (const XmlElement* mark : outside) terrain += mark->has_class("terrain");
  EXPECT_EQ(terrain, 7u);
  const XmlElement* exit = mark_titled(*root, "[Waypoints] line 86: 5=8280");
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->has_class("outside"));
  EXPECT_NE(exit->child("title")->text.find("outside the map frame"), std::string::npos);
  EXPECT_TRUE(exit->child("circle")->has_class("out"));
}

TEST(MissionPicture, LegendTriggersAndNames) {
  auto root = XmlReader::parse(example_picture());
  std::string legend = all_text(*by_id(*root, "legend"));
  for (const char* text : {"Greece (10)", "USSR (17)", "Structure", "Base list entry",
                           "Vehicle (6)", "Vessel (1)", "Infantry", "Terrain object (9)",
                           "Waypoint and its number (10)", "Outside the map frame (8)",
                           "g020 AMBUSH: 22 cells in 2 areas", "g016 RADARDOWN: 1 object",
                           "g019 COILS: 2 objects"})
    EXPECT_NE(legend.find(text), std::string::npos) << text;
  EXPECT_EQ(legend.find("Aircraft"), std::string::npos);
  EXPECT_EQ(legend.find("Not on the map"), std::string::npos);
  // The coils carry their trigger: a flag and the name below them.
  const XmlElement* coil = mark_titled(*root, "[STRUCTURES] line 154: 8=USSR,TSLA");
  ASSERT_TRUE(coil);
  EXPECT_NE(all_text(*coil).find("COILS"), std::string::npos);
  EXPECT_NE(coil->child("title")->text.find("trigger g019 COILS"), std::string::npos);
  // Waypoint 0 carries the name of its cell; 98 is the special home.
  EXPECT_NE(all_text(*mark_titled(*root, "[Waypoints] line 81: 0=9388")).find("GBASE"),
            std::string::npos);
  const XmlElement* home = mark_titled(*root, "[Waypoints] line 90: 98=10160");
  EXPECT_NE(home->child("title")->text.find("waypoint 98: home"), std::string::npos);
  EXPECT_EQ(home->child("circle")->attribute("fill"), "#ffd000");
}

TEST(MissionPicture, WithoutListingTriggersShowTheirSymbols) {
  auto root = XmlReader::parse(draw(testing::source_tree_file("examples/expected/DEMO.INI"), "", "", ""));
  EXPECT_EQ(marks_of(*root, "area")[0]->child("text")->text, "g020");
  // Without the map file the mission file's own [TERRAIN] is drawn.
  EXPECT_EQ(marks_of(*root, "terrain").size(), 9u);
  EXPECT_NE(all_text(*root).find("no listing: triggers by their symbols"), std::string::npos);
}

TEST(MissionPicture, HostileTextAndLinesWithNoCellStayWellFormed) {
  std::string picture = draw(
      "[Basic]\nName=<b>&\"x\" \xe9\x01\n[Map]\nX=99999999999\nY=-99999999999\nWidth=-5\n"
      "[UNITS]\n0=<USSR>,\"3TNK&\",256,100,0,Guard,]]>\n1=USSR,3TNK,256\n"
      "[CellTriggers]\n99999=a<b\n",
      "", "");
  auto root = XmlReader::parse(picture);
  EXPECT_EQ(root->child("title")->text, "<b>&\"x\" \xc3\xa9? (DEMO.INI)");
  std::vector<const XmlElement*> offmap = marks_of(*root, "offmap");
  ASSERT_EQ(offmap.size(), 2u);
  EXPECT_TRUE(offmap[0]->has_class("vehicle"));
  EXPECT_TRUE(offmap[1]->has_class("area"));
  EXPECT_NE(all_text(*by_id(*root, "legend")).find("Not on the map"), std::string::npos);
  EXPECT_NE(all_text(*root).find("<USSR> (1): no house of the game"), std::string::npos);
}

// A mission as full as the game takes: 500 structures, vehicles, infantry
// and terrain objects, 100 vessels and aircraft, 101 waypoints, a base list
// of 100 and 80 triggers of areas of 10 by 10 cells (border) on a map of 126
// by 126.
std::string full_mission() {
  std::string text = "[Basic]\nName=Full\n[Map]\nX=1\nY=1\nWidth=126\nHeight=126\n";
  auto cell = [](long i) { return std::to_string(129 + (i * 37) % 16000); };
  auto section = [&](const char* name, long count, const std::string& middle,
                     const std::string& tail) {
    text += std::string("[") + name + "]\n";
    for (long i = 0; i < count; i++)
      text += std::to_string(i) + "=" + middle + cell(i) + tail + "\n";
  };
  section("STRUCTURES", 500, "USSR,FACT,256,", ",0,g001,1,0");
  section("UNITS", 500, "Greece,2TNK,256,", ",64,Area Guard,g002");
  section("INFANTRY", 500, "England,E1,256,", ",1,Guard,0,None");
  section("SHIPS", 100, "USSR,SS,256,", ",192,Hunt,None");
  section("AIRCRAFT", 100, "USSR,MIG,256,", ",0,Guard");
  text += "[TERRAIN]\n";
  for (long i = 0; i < 500; i++) text += cell(i * 3) + "=T01\n";
  text += "[Waypoints]\n";
  for (long i = 0; i <= 100; i++) text += std::to_string(i) + "=" + cell(i * 7) + "\n";
  text += "[Base]\nPlayer=USSR\nCount=100\n";
  for (long i = 0; i < 100; i++) {
    std::string key = std::to_string(i);
    text += std::string(3 - key.size(), '0') + key + "=FACT," + cell(i * 11) + "\n";
  }
  text += "[CellTriggers]\n";
  for (long t = 0; t < 80; t++) {
    long top = 2 + (t / 10) * 12, left = 2 + (t % 10) * 12;
    for (long r = 0; r < 10; r++)
      for (long c = 0; c < 10; c++)
        if (r == 0 || r == 9 || c == 0 || c == 9)
          text += std::to_string((top + r) * 128 + left + c) + "=g" + std::to_string(100 + t) + "\n";
  }
  return text;
}

TEST(MissionPicture, AFullMissionStaysUnderOneMegabyte) {
  std::string picture = draw(full_mission(), "", "");
  auto root = XmlReader::parse(picture);
  EXPECT_EQ(marks_of(*root).size(), 500u * 4 + 100 * 2 + 101 + 100 + 80);
  EXPECT_LT(picture.size(), 1000000u);
}

}  // namespace
}  // namespace tolk
