// What a picture shows, read from a mission file as the game reads it.
#include "picture/mission_content.h"

#include <gtest/gtest.h>

namespace tolk {
namespace {

// An empty `map` stands for no map file at all and is passed as a null pointer. Both parsed files
// end with this function, so the content returned must not refer into them.
MissionContent content_of(const std::string& mission, const std::string& map = "",
                          const std::string& listing = "") {
  GameIni mission_ini = parse_game_ini(mission);
  GameIni map_ini = parse_game_ini(map);
  return read_mission_content(mission_ini, map.empty() ? nullptr : &map_ini,
                              parse_listing_names(listing));
}

TEST(MissionContent, ObjectLinesByTheirFields) {
  MissionContent content = content_of(
      "[Basic]\nName=Test & see\n"
      "[STRUCTURES]\n0=USSR,DOME,256,5699,0,g016,1,0\n1=USSR,FACT,256,5703,0,None,1,1\n"
      "[UNITS]\n0=Greece,HARV,256,10418,64,Harvest,None\n1=USSR,3TNK,256,6468,128,Guard,g002\n"
      "[SHIPS]\n0=USSR,SS,256,5309,192,Hunt,NONE\n"
      "[AIRCRAFT]\n0=USSR,MIG,256,5310,0,Guard\n"
      "[INFANTRY]\n0=Greece,E1,256,9140,3,Guard,0,g007\n  1=Greece,E1,256,9140,,Guard ; x\n");
  EXPECT_EQ(content.name, "Test & see");
  static const struct {
    MarkKind kind;
    const char* section;
    long line;
    const char* text;
    const char* owner;
    const char* type;
    long cell;
    long sub_cell;
    const char* trigger;
  } cases[] = {
      {MarkKind::kStructure, "STRUCTURES", 4, "0=USSR,DOME,256,5699,0,g016,1,0", "USSR", "DOME",
       5699, 0, "g016"},
      {MarkKind::kStructure, "STRUCTURES", 5, "1=USSR,FACT,256,5703,0,None,1,1", "USSR", "FACT",
       5703, 0, ""},
      {MarkKind::kVessel, "SHIPS", 10, "0=USSR,SS,256,5309,192,Hunt,NONE", "USSR", "SS", 5309, 0, ""},
      {MarkKind::kVehicle, "UNITS", 7, "0=Greece,HARV,256,10418,64,Harvest,None", "Greece", "HARV",
       10418, 0, ""},
      {MarkKind::kVehicle, "UNITS", 8, "1=USSR,3TNK,256,6468,128,Guard,g002", "USSR", "3TNK", 6468,
       0, "g002"},
      {MarkKind::kAircraft, "AIRCRAFT", 12, "0=USSR,MIG,256,5310,0,Guard", "USSR", "MIG", 5310, 0, ""},
      {MarkKind::kInfantry, "INFANTRY", 14, "0=Greece,E1,256,9140,3,Guard,0,g007", "Greece", "E1",
       9140, 3, "g007"},
      // The empty field is skipped, as the game skips it: "Guard" becomes
      // the sub-cell (0) and there is no trigger.
      {MarkKind::kInfantry, "INFANTRY", 15, "1=Greece,E1,256,9140,,Guard ; x", "Greece", "E1", 9140,
       0, ""},
  };
  // Must hold before the loop, which uses the index of a placed object for `cases` too.
  ASSERT_EQ(content.placed.size(), std::size(cases));
  for (size_t i = 0; i < content.placed.size(); i++) {
    const Placed& p = content.placed[i];
    const auto& c = cases[i];
    SCOPED_TRACE(c.text);
    EXPECT_EQ(p.kind, c.kind);
    EXPECT_EQ(p.section, c.section);
    EXPECT_EQ(p.line, c.line);
    EXPECT_EQ(p.text, c.text);
    EXPECT_EQ(p.owner, c.owner);
    EXPECT_EQ(p.type, c.type);
    EXPECT_EQ(p.cell, c.cell);
    EXPECT_TRUE(p.on_map);
    EXPECT_EQ(p.sub_cell, c.sub_cell);
    EXPECT_EQ(p.trigger, c.trigger);
  }
}

// The map has 128 * 128 cells, numbered 0 to 16383. An object line without a cell field gets -1, a
// cell that is no number reads as 0 and so is on the map, and a number out of range is kept as it
// is with on_map false. Such objects stay in `placed`, while cell triggers out of range go to
// stray_cell_triggers and form no area.
TEST(MissionContent, LinesWithNoCellOfTheMap) {
  MissionContent content = content_of(
      "[UNITS]\n0=USSR,3TNK,256\n1=USSR,3TNK,256,16384,0\n2=USSR,3TNK,256,-1,0\n"
      "3=USSR,3TNK,256,16383,0\n4=USSR,3TNK,256,x,0\n"
      "[CellTriggers]\n16384=g000\n-5=g000\n");
  static const struct {
    long cell;
    bool on_map;
  } cases[] = {{-1, false}, {16384, false}, {-1, false}, {16383, true}, {0, true}};
  ASSERT_EQ(content.placed.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(content.placed[i].cell, cases[i].cell);
    EXPECT_EQ(content.placed[i].on_map, cases[i].on_map);
  }
  EXPECT_TRUE(content.areas.empty());
  ASSERT_EQ(content.stray_cell_triggers.size(), 2u);
  EXPECT_EQ(content.stray_cell_triggers[1].text, "-5=g000");
  // Three objects and the two stray cell triggers.
  EXPECT_EQ(marks_off_map(content), 5u);
}

TEST(MissionContent, WaypointsBaseListAndCellTriggers) {
  MissionContent content = content_of(
      "[Waypoints]\n0=9388\n07=100\n98=10160\n101=5\n4=-1\n5=$2050\n"
      "[Base]\nPlayer=USSR\nCount=002\n000=FACT,5703\n001=WEAP\n"
      "[CellTriggers]\n6845=g020\n6846=G020\n6845=g001\n8256=g020\n",
      "", "Cell#      Cell Name\n-----\n 9388      GBASE          x\n 9388      HQ             x\n"
          "  700      LOOKOUT        x\n");
  // Pointers into content.placed, good only as long as that list does not change.
  std::vector<const Placed*> waypoints, base, cells;
  for (const Placed& p : content.placed) {
    if (p.kind == MarkKind::kWaypoint) waypoints.push_back(&p);
    if (p.kind == MarkKind::kBaseEntry) base.push_back(&p);
    if (p.kind == MarkKind::kNamedCell) cells.push_back(&p);
  }
  // "07" is no plain decimal key, 101 no waypoint of the game, -1 unset.
  ASSERT_EQ(waypoints.size(), 3u);
  EXPECT_EQ(waypoints[0]->number, 0);
  // The listing names cell 9388 twice, and both names go to its waypoint, joined by a comma.
  EXPECT_EQ(waypoints[0]->name, "GBASE, HQ");
  EXPECT_EQ(waypoints[1]->number, 98);
  EXPECT_EQ(waypoints[2]->number, 5);
  // A leading "$" marks a hexadecimal number.
  EXPECT_EQ(waypoints[2]->cell, 0x2050);
  ASSERT_EQ(base.size(), 2u);
  // The owner comes from the Player line, as the entries themselves name none.
  EXPECT_EQ(base[0]->owner, "USSR");
  EXPECT_EQ(base[0]->type, "FACT");
  EXPECT_EQ(base[0]->cell, 5703);
  EXPECT_EQ(base[1]->number, 1);
  // The entry 001=WEAP has no cell, yet it keeps its place in the list.
  EXPECT_FALSE(base[1]->on_map);
  // Only cell 700 gets a mark of its own; 9388 is named too, but its waypoint already shows the
  // names.
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0]->cell, 700);
  EXPECT_EQ(cells[0]->name, "LOOKOUT");
  // A cell keeps the trigger of its first line; g020 and G020 are one
  // trigger.
  ASSERT_EQ(content.areas.size(), 2u);
  EXPECT_EQ(content.areas[0].cells, (std::vector<long>{6845, 6846}));
  EXPECT_EQ(content.areas[1].cells, (std::vector<long>{8256}));
}

// A [Map] section in the mission file wins as a whole, so the X=1 of the first row's map file is
// not used. Numbers may be hexadecimal, as $28 = 40 and 30h = 48. A size left out becomes 126
// while `given` stays true; with no [Map] in either file the frame is 1, 1, 126, 126 and `given`
// is false.
TEST(MissionContent, TheFrameFromTheMissionFileElseTheMapFile) {
  static const struct {
    const char* mission;
    const char* map;
    long x, y, width, height;
    bool given;
    const char* theater;
  } cases[] = {
      {"[Map]\nX=40\nY=$28\nWidth=30h\nHeight=48\nTheater=SNOW\n", "[Map]\nX=1\n", 40, 40, 48, 48,
       true, "SNOW"},
      {"[Basic]\nName=x\n", "[Map]\nX=20\nY=30\n", 20, 30, 126, 126, true, ""},
      {"[Basic]\nName=x\n", "", 1, 1, 126, 126, false, ""},
      {"[map]\nX=20\n", "", 1, 1, 126, 126, false, ""},  // names are case-sensitive
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mission);
    MissionContent content = content_of(c.mission, c.map);
    EXPECT_EQ(content.frame.x, c.x);
    EXPECT_EQ(content.frame.y, c.y);
    EXPECT_EQ(content.frame.width, c.width);
    EXPECT_EQ(content.frame.height, c.height);
    EXPECT_EQ(content.frame.given, c.given);
    EXPECT_EQ(content.theater, c.theater);
  }
  // Terrain from the map file only where the mission file has none.
  EXPECT_EQ(content_of("[TERRAIN]\n100=T01\n", "[TERRAIN]\n200=T02\n300=T03\n").placed.size(), 1u);
  EXPECT_EQ(content_of("[Basic]\nName=x\n", "[TERRAIN]\n200=T02\n300=T03\n").placed.size(), 2u);
}

TEST(MissionContent, MarksOutsideTheFrame) {
  // Frame columns 40 to 87, rows 40 to 87: cell 5160 is row 40, column 40;
  // 5247 row 40, column 127; 5119 row 39, column 127.
  MissionContent content = content_of(
      "[Map]\nX=40\nY=40\nWidth=48\nHeight=48\n"
      "[TERRAIN]\n5160=T01\n5247=T01\n5119=T01\n5207=T01\n5208=T01\n"
      "[CellTriggers]\n5206=g000\n5207=g000\n5208=g000\n");
  // 5160 and 5207 are the first and last column inside, 40 and 87; 5208 is column 88, so it is
  // outside with 5247 and 5119. The area counts once, though only its cell 5208 lies outside.
  EXPECT_EQ(marks_outside_frame(content), 4u);  // 3 terrain objects, the area
}

}  // namespace
}  // namespace tolk
