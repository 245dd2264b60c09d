// The picture of the example mission, read by libxml2: one mark per object,
// base-list entry, waypoint and cell trigger area of its mission file,
// marks where their cells are, structures on their footprints, every mark
// with its label, the legend's owners, triggers, team types and findings;
// and a picture of a full mission stays small.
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
  // A mark of cell c is moved to column * 32, row * 32 (cell = row * 128 +
  // column).
  static const struct {
    const char* title;
    const char* transform;
  } cases[] = {
      {"[UNITS] line 129: 1=Greece,2TNK,256,9006,0,Guard,None", "translate(1472,2240)"},  // 70, 46
      {"[INFANTRY] line 139: 0=Greece,E1,256,9140,1,Guard,0,None", "translate(1664,2272)"},  // 71, 52
      {"[STRUCTURES] line 153: 7=USSR,DOME,256,5699,0,g016,1,0", "translate(2144,1408)"},  // 44, 67
      {"[Base] line 163: 003=WEAP,6219", "translate(2400,1536)"},  // 48, 75
      {"[Waypoints] line 90: 98=10160", "translate(1536,2528)"},   // 79, 48
      {"[SHIPS] line 136: 0=USSR,SS,256,5309,192,Hunt,None", "translate(1952,1312)"},  // 41, 61
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const XmlElement* mark = mark_titled(*root, c.title);
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->attribute("transform"), c.transform);
  }
  // Infantry by sub-cell (1 top left, 2 top right, 3 bottom left, 0 the
  // centre), with its type's initial: 1 for E1, M for MEDI.
  static const struct {
    const char* title;
    const char* cx;
    const char* cy;
    const char* initial;
  } soldiers[] = {{"[INFANTRY] line 139:", "8", "8", "1"},
                  {"[INFANTRY] line 140:", "24", "8", "1"},
                  {"[INFANTRY] line 141:", "8", "24", "M"},
                  {"[INFANTRY] line 142: 3=USSR,E1,256,6469,0", "16", "16", "1"}};
  for (const auto& s : soldiers) {
    SCOPED_TRACE(s.title);
    const XmlElement* mark = mark_titled(*root, s.title);
    const XmlElement* circle = mark->child("circle");
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->attribute("cx"), s.cx);
    EXPECT_EQ(circle->attribute("cy"), s.cy);
    EXPECT_EQ(mark->child("text")->text, s.initial);
  }
  // Structures on their footprints: the construction yard 3 x 3 cells, the
  // power plant 2 x 2, the tesla coil 1 x 2.
  static const struct {
    const char* title;
    const char* width;
    const char* height;
  } structures[] = {{"[STRUCTURES] line 146: 0=Greece,FACT", "93", "93"},
                    {"[STRUCTURES] line 147: 1=Greece,POWR", "61", "61"},
                    {"[STRUCTURES] line 154: 8=USSR,TSLA", "29", "61"}};
  for (const auto& s : structures) {
    SCOPED_TRACE(s.title);
    const XmlElement* rect = mark_titled(*root, s.title)->child("rect");
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->attribute("width"), s.width);
    EXPECT_EQ(rect->attribute("height"), s.height);
  }
  // Facings as ticks: the tank of line 130 faces north-east (32).
  const XmlElement* tank = mark_titled(*root, "[UNITS] line 130: 2=Greece,2TNK,192,9008,32");
  ASSERT_TRUE(tank && tank->child("line"));
  EXPECT_EQ(tank->child("line")->attribute("x2"), "25.9");
  EXPECT_EQ(tank->child("line")->attribute("y2"), "6.1");
  // The frame: columns and rows 40 to 87.
  const XmlElement* frame = by_id(*root, "frame");
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->attribute("x"), "1280");
  EXPECT_EQ(frame->attribute("y"), "1280");
  EXPECT_EQ(frame->attribute("width"), "1536");
  EXPECT_EQ(frame->attribute("height"), "1536");
  // The first area's fill starts with the run of 7 cells from 6845 (row 53,
  // column 61); the second with 3 cells from 8255 (row 64, column 63).
  std::vector<const XmlElement*> areas = marks_of(*root, "area");
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas[0]->child("path")->attribute("d").rfind("M1952 1696h224v32h-224z", 0), 0u);
  EXPECT_EQ(areas[1]->child("path")->attribute("d").rfind("M2016 2048h96v32h-96z", 0), 0u);
  // The part shown: the frame's columns and rows 40 to 87 and a margin of
  // 2, from 38; it starts at 40, 70 in the picture: 40 - 38 * 32, 70 - 38 * 32.
  EXPECT_EQ(by_id(*root, "map")->attribute("transform"), "translate(-1176,-1146)");
}

// The labels of a picture by the id of their marks.
std::map<std::string, std::vector<const XmlElement*>> labels_by_mark(const XmlElement& root) {
  std::vector<const XmlElement*> labels;
  root.collect([](const XmlElement& e) { return e.has_class("label"); }, labels);
  std::map<std::string, std::vector<const XmlElement*>> by_mark;
  for (const XmlElement* label : labels) by_mark[label->attribute("data-mark")].push_back(label);
  return by_mark;
}

std::string label_text(const XmlElement& label) { return label.child("text")->text; }

// Every mark on the map has its label (a waypoint without a name and a base
// entry on its structure: the number in their badge).
void expect_every_mark_labelled(const XmlElement& root) {
  auto by_mark = labels_by_mark(root);
  for (const XmlElement* mark : marks_of(root)) {
    if (mark->has_class("offmap")) continue;
    SCOPED_TRACE(mark->child("title")->text);
    bool badge = mark->has_class("waypoint") || mark->has_class("base");
    if (badge) {
      bool numbered = false;
      for (const auto& child : mark->children) numbered |= child->has_class("n");
      EXPECT_TRUE(numbered);
    } else {
      EXPECT_FALSE(by_mark[mark->attribute("id")].empty());
    }
  }
}

TEST(MissionPicture, EveryMarkHasItsLabel) {
  auto root = XmlReader::parse(example_picture());
  expect_every_mark_labelled(*root);
  auto by_mark = labels_by_mark(*root);
  // The area's label is its trigger's name; the coils carry COILS besides
  // their type; the construction yard's type stands inside its footprint.
  const XmlElement* coil = mark_titled(*root, "[STRUCTURES] line 154: 8=USSR,TSLA");
  std::vector<std::string> texts;
  for (const XmlElement* label : by_mark[coil->attribute("id")]) texts.push_back(label_text(*label));
  EXPECT_EQ(texts, (std::vector<std::string>{"TSLA", "COILS"}));
  EXPECT_EQ(label_text(*by_mark["a0"].front()), "AMBUSH");
  EXPECT_NE(coil->child("title")->text.find("trigger g019 COILS"), std::string::npos);
  const XmlElement* home = mark_titled(*root, "[Waypoints] line 90: 98=10160");
  EXPECT_EQ(label_text(*by_mark[home->attribute("id")].front()), "HOME");
  EXPECT_NE(home->child("title")->text.find("waypoint 98: home"), std::string::npos);
  EXPECT_EQ(home->child("circle")->attribute("fill"), "#ffd000");
  // Each team type's origin and each leg of its route: SPATROL (t000,
  // steps 2:1,3:3,16:10,5:10,16:2,6:2) from waypoint 2 (SBASE) moves to
  // waypoint 3 (step 2), patrols to 10 (3) and to 2 (5), and its LOOP (step
  // 6) goes on at 0-based step 2, step 3: back to waypoint 10.
  EXPECT_EQ(label_text(*by_mark["o0"].front()), "SPATROL");
  for (const char* leg : {"r0-2", "r0-3", "r0-5"}) {
    ASSERT_EQ(by_mark[leg].size(), 1u) << leg;
    EXPECT_EQ(label_text(*by_mark[leg].front()), std::string(leg).substr(3));
  }
  ASSERT_EQ(by_mark["r0-6"].size(), 1u);
  EXPECT_EQ(label_text(*by_mark["r0-6"].front()), "loop to 3");
  EXPECT_EQ(by_mark.count("r0-4"), 0u);
}

TEST(MissionPicture, LegendListsOwnersTriggersTeamsAndFindings) {
  auto root = XmlReader::parse(example_picture());
  std::string legend = all_text(*by_id(*root, "legend"));
  for (const char* text : {"Greece (10)", "USSR (17)", "Structure on its footprint",
                           "Base list entry", "Vehicle, the tick towards its facing (6)",
                           "Vessel, the tick towards its facing (1)", "Infantry",
                           "Terrain object (9)", "Waypoint and its number (10)",
                           "Triggers (23)", "START g000: TIME 0: TEXT_TRIGGER 21",
                           "g001: NONE: SET_TIMER 300", "Team types (5)",
                           "SPATROL t000 (USSR): 3TNK 1, E1 2; from waypoint 2"})
    EXPECT_NE(legend.find(text), std::string::npos) << text;
  EXPECT_EQ(legend.find("Aircraft"), std::string::npos);
  EXPECT_EQ(legend.find("Not on the map"), std::string::npos);
  EXPECT_EQ(legend.find("Findings"), std::string::npos);  // the example has none
  // Every trigger of [Trigs] is listed, also those that stand nowhere; a
  // line too long for the legend keeps its whole text as its tooltip.
  std::vector<const XmlElement*> triggers;
  root->collect([](const XmlElement& e) { return e.has_class("trigger") && e.has_class("sample"); },
                triggers);
  ASSERT_EQ(triggers.size(), 23u);
  std::string ambush = all_text(*triggers[20]);
  EXPECT_NE(ambush.find("AMBUSH g020: PLAYER_ENTERED 1: REINFORCEMENTS SOVAMBUSH"), std::string::npos);
  EXPECT_NE(ambush.find("on 22 cells in 2 areas"), std::string::npos);
  EXPECT_NE(all_text(*triggers[19]).find("on 2 objects"), std::string::npos);
}

// Outside the frame, two footprints that overlap, a vehicle on a footprint:
// each ringed and listed by name and cell. An aircraft may stand on a
// structure (a helipad): it is no finding.
TEST(MissionPicture, FindingsAreRingedAndListed) {
  auto picture = draw(
      "[Map]\nX=10\nY=10\nWidth=20\nHeight=20\n[TERRAIN]\n8300=T01\n"
      "[STRUCTURES]\n0=USSR,FACT,256,1548,0,None\n1=USSR,POWR,256,1806,0,None\n"
      "2=USSR,FACT,256,3612,0,None\n"
      "[UNITS]\n0=Greece,2TNK,256,1677,64,Guard,None\n"
      "[AIRCRAFT]\n0=USSR,HIND,256,1549,0,Guard\n"
      "[INFANTRY]\n0=Greece,E1,256,2064,0,Guard,0,None\n"
      "[Waypoints]\n5=1167\n",
      "", "");
  auto root = XmlReader::parse(picture);
  std::vector<const XmlElement*> findings;
  root->collect([](const XmlElement& e) { return e.has_class("finding"); }, findings);
  std::vector<std::string> texts;
  for (const XmlElement* f : findings) texts.push_back(f->child("text")->text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "TREE T01 at cell 8300: outside the frame",
                       "STRUCTURE FACT at cell 3612: partly outside the frame",
                       "WAYPOINT 5 at cell 1167: outside the frame",
                       "STRUCTURE POWR at cell 1806: overlaps STRUCTURE FACT at cell 1548",
                       "VEHICLE 2TNK at cell 1677: on STRUCTURE FACT at cell 1548"}));
  std::vector<std::string> faults, outside;
  for (const XmlElement* mark : marks_of(*root, "fault")) faults.push_back(mark->child("title")->text.substr(0, 22));
  for (const XmlElement* mark : marks_of(*root, "outside")) outside.push_back(mark->child("title")->text.substr(0, 22));
  EXPECT_EQ(faults, (std::vector<std::string>{"[STRUCTURES] line 9: 0", "[STRUCTURES] line 10: ",
                                              "[UNITS] line 13: 0=Gre"}));
  EXPECT_EQ(outside, (std::vector<std::string>{"[TERRAIN] line 7: 8300",
                                               "[STRUCTURES] line 11: ", "[Waypoints] line 19: 5"}));
  for (const XmlElement* mark : marks_of(*root, "fault")) {
    std::vector<const XmlElement*> rings;
    mark->collect([](const XmlElement& e) { return e.has_class("fault") && e.name == "rect"; }, rings);
    EXPECT_EQ(rings.size(), 1u);
  }
  expect_every_mark_labelled(*root);
}

TEST(MissionPicture, WithoutListingTriggersShowTheirSymbols) {
  auto root = XmlReader::parse(draw(testing::source_tree_file("examples/expected/DEMO.INI"), "", "", ""));
  EXPECT_EQ(label_text(*labels_by_mark(*root)["a0"].front()), "g020");
  // Without the map file the mission file's own [TERRAIN] is drawn.
  EXPECT_EQ(marks_of(*root, "terrain").size(), 9u);
  EXPECT_NE(all_text(*root).find("no listing: triggers by their symbols"), std::string::npos);
}

TEST(MissionPicture, HostileTextAndLinesWithNoCellStayWellFormed) {
  std::string picture = draw(
      "[Basic]\nName=<b>&\"x\" \xe9\x01\n[Map]\nX=99999999999\nY=-99999999999\nWidth=-5\n"
      "[UNITS]\n0=<USSR>,\"3TNK&\",256,100,0,Guard,]]>\n1=USSR,3TNK,256\n"
      "[CellTriggers]\n99999=a<b\n"
      "[Trigs]\n<t>=0,1,9,1,99,-1,0,0,-1,-1,77,-1,-1,0\n"
      "[TeamTypes]\nx&y=2,0,7,0,0,999,-1,2,E1:,3TNK,,9,4:99999,6:-5\n",
      "", "");
  auto root = XmlReader::parse(picture);
  EXPECT_EQ(root->child("title")->text, "<b>&\"x\" \xc3\xa9? (DEMO.INI)");
  std::vector<const XmlElement*> offmap = marks_of(*root, "offmap");
  ASSERT_EQ(offmap.size(), 2u);
  EXPECT_TRUE(offmap[0]->has_class("vehicle"));
  EXPECT_TRUE(offmap[1]->has_class("area"));
  EXPECT_NE(all_text(*by_id(*root, "legend")).find("Not on the map"), std::string::npos);
  EXPECT_NE(all_text(*root).find("<USSR> (1): no house of the game"), std::string::npos);
  EXPECT_NE(all_text(*root).find("<t>: EVENT 99 0: ACTION 77 0"), std::string::npos);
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

TEST(MissionPicture, AFullMissionStaysUnderThreeMegabytes) {
  std::string picture = draw(full_mission(), "", "");
  auto root = XmlReader::parse(picture);
  EXPECT_EQ(marks_of(*root).size(), 500u * 4 + 100 * 2 + 101 + 100 + 80);
  EXPECT_LT(picture.size(), 3000000u);
}

}  // namespace
}  // namespace tolk
