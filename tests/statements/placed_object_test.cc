// Placed objects and the base list compiled through both passes. The
// library's owners GOOD (GoodGuy) and BAD (BadGuy); its types FACT FACTORY
// and POWR POWER (structures), E1 RIFLE (infantry), 1TNK LIGHTTANK (unit),
// HELI (aircraft), SS SUB (ship); directions N (row 0) and E (row 4); orders
// Sleep, Attack and Guard, the last one the default.
#include "statements/placed_object.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "statements/compiled_mission.h"

namespace tolk {
namespace {

using testing::CompiledMission;
using Lines = std::vector<std::string>;

TEST(PlacedObject, AUnitWithEveryColumn) {
  CompiledMission m;
  std::string tank =
      m.st({"GOOD", "ITEM", "LIGHTTANK", "", "2345", "", "", "50", "E", "", "ATTACK"});
  EXPECT_EQ(m.compile(tank, 3), tank);
  EXPECT_EQ(m.section("[UNITS]"), Lines{"0=GoodGuy,1TNK,128,2345,64,Attack,g003"});
}

TEST(PlacedObject, StrengthIsScaledTo256) {
  static const struct {
    const char* percent;
    const char* strength;
    long message;  // 0 for none
    const char* suffix;
  } cases[] = {
      {"0", "0", 0, ""},      {"1", "3", 0, ""},      {"99", "253", 0, ""},
      {"100", "256", 0, ""},  {"", "256", 0, ""},     {"50", "128", 0, ""},
      {"101", "259", kMsgOutOfRange, " [0,100]"},
      {"-1", "-3", kMsgOutOfRange, " [0,100]"},
      {"X", "0", kMsgNotANumber, ""},
  };
  CompiledMission m;
  std::string source, rewritten;
  Lines lines;
  int n = 0;
  for (const auto& c : cases) {
    std::string tank = m.st({"GOOD", "ITEM", "LIGHTTANK", "", "1000", "", "", c.percent});
    source += tank;
    rewritten += tank + (c.message ? m.note(8, c.message, c.suffix) : "");
    lines.push_back(std::to_string(n++) + "=GoodGuy,1TNK," + c.strength +
                    ",1000,0,Guard,None");
  }
  EXPECT_EQ(m.compile(source), rewritten);
  EXPECT_EQ(m.section("[UNITS]"), lines);
}

// The same columns for each category, then each with its columns empty
// and no location: every category keeps its own running number.
TEST(PlacedObject, EachCategoryHasItsLayout) {
  CompiledMission m;
  std::string source;
  for (const char* type : {"FACTORY", "RIFLE", "LIGHTTANK", "SUB"})
    source += m.st({"GOOD", "ITEM", type, "", "1000", "", "", "50", "E", "3",
                    std::string(type) == "FACTORY" ? "R" : "ATTACK"});
  for (const char* type : {"FACTORY", "RIFLE", "LIGHTTANK", "SUB"})
    source += m.st({"GOOD", "ITEM", type});
  EXPECT_EQ(m.compile(source, 1), source);
  EXPECT_EQ(m.section("[STRUCTURES]"),
            (Lines{"0=GoodGuy,FACT,128,1000,64,g001,3,1",
                   "1=GoodGuy,FACT,256,-1,0,g001"}));  // ends at empty column 10
  EXPECT_EQ(m.section("[INFANTRY]"),
            (Lines{"0=GoodGuy,E1,128,1000,3,Attack,64,g001",
                   "1=GoodGuy,E1,256,-1,0,Guard,0,g001"}));
  EXPECT_EQ(m.section("[UNITS]"),
            (Lines{"0=GoodGuy,1TNK,128,1000,64,Attack,g001",
                   "1=GoodGuy,1TNK,256,-1,0,Guard,g001"}));
  EXPECT_EQ(m.section("[SHIPS]"),
            (Lines{"0=GoodGuy,SS,128,1000,64,Attack,g001",
                   "1=GoodGuy,SS,256,-1,0,Guard,g001"}));
  EXPECT_EQ(m.section("[Base]"), Lines{});
}

TEST(PlacedObject, StructureLettersPlaceAndListInTheBase) {
  static const struct {
    const char* letters;
    const char* placed;  // the line from its cell on, "" when not placed
    bool listed;
  } cases[] = {
      {"", "0,None,0,0", false},  {"R", "0,None,0,1", false},
      {"+", "0,None,0,0", true},  {"R+", "0,None,0,1", true},
      {"-", "", true},            {"R-", "", true},
      {"X", "0,None,0,0", false},
  };
  CompiledMission m;
  std::string source, rewritten;
  Lines structures, base{"Player=GoodGuy", "Count=004"};
  int cell = 100, placed = 0, listed = 0;
  for (const auto& c : cases) {
    std::string at = std::to_string(cell++);
    std::string item = m.st({"GOOD", "ITEM", "FACTORY", "", at, "", "", "", "", "0", c.letters});
    source += item;
    rewritten += item;
    if (std::string(c.letters) == "X") rewritten += m.note(11, kMsgBadCharacter, " [ R+-]");
    if (*c.placed)
      structures.push_back(std::to_string(placed++) + "=GoodGuy,FACT,256," + at +
                           "," + c.placed);
    if (c.listed) base.push_back("00" + std::to_string(listed++) + "=FACT," + at);
  }
  EXPECT_EQ(m.compile(source), rewritten);
  EXPECT_EQ(m.section("[STRUCTURES]"), structures);
  EXPECT_EQ(m.section("[Base]"), base);
}

TEST(PlacedObject, TheBaseListReportsEachChangeOfSide) {
  CompiledMission m;
  std::string good = m.st({"GOOD", "ITEM", "POWER", "", "", "", "", "", "", "", "-"});
  std::string bad = m.st({"BAD", "ITEM", "POWER", "", "", "", "", "", "", "", "-"});
  std::string note = m.note(11, kMsgSideChanged);
  EXPECT_EQ(m.compile(good + good + bad + bad + good),
            good + good + bad + note + bad + good + note);
  EXPECT_EQ(m.section("[Base]"),
            (Lines{"Player=GoodGuy", "Count=005", "000=POWR,-1", "001=POWR,-1",
                   "002=POWR,-1", "003=POWR,-1", "004=POWR,-1"}));
  EXPECT_EQ(m.section("[STRUCTURES]"), Lines{});
}

// A Player line of two records (the owner's text of a library runs past
// one record): the Count line still lands on the record reserved behind it.
TEST(PlacedObject, TheCountLineFollowsAPlayerLineOfTwoRecords) {
  std::string house(90, 'H');
  CompiledMission m(testing::group_library_plus(7, "19=" + house + ",LONG\n"));
  std::string power = m.st({"LONG", "ITEM", "POWER", "", "", "", "", "", "", "", "-"});
  EXPECT_EQ(m.compile(power + power), power + power);
  EXPECT_EQ(m.section("[Base]"),
            (Lines{"Player=" + house, "Count=002", "000=POWR,-1", "001=POWR,-1"}));
}

// An aircraft files nothing; a type the library does not know is compiled
// as the category of row 0 (a structure) with that row's name.
TEST(PlacedObject, TypesThatAreNotPlaced) {
  CompiledMission m;
  std::string heli = m.st({"GOOD", "ITEM", "HELI", "", "1000"});
  std::string junk = m.st({"GOOD", "ITEM", "JUNK", "", "1000", "", "", "", "", "0"});
  EXPECT_EQ(m.compile(heli + junk),
            heli + m.note(3, kMsgWrongObjectType) + junk +
                m.note(3, kMsgUnknownObjectType));
  EXPECT_EQ(m.mission.find("HELI"), std::string::npos);
  EXPECT_EQ(m.section("[STRUCTURES]"), Lines{"0=GoodGuy,FACT,256,1000,0,None,0,0"});
}

// Infantry reports column 8, then 10, 9 and 11; the line takes the values
// as computed: direction row 0 and the order as written.
TEST(PlacedObject, InfantryDiagnosticsInTheirOrder) {
  CompiledMission m;
  std::string rifle = m.st({"GOOD", "ITEM", "RIFLE", "", "", "", "", "X", "Q", "5", "DANCE"});
  EXPECT_EQ(m.compile(rifle),
            rifle + m.note(8, kMsgNotANumber) + m.note(10, kMsgOutOfRange, " [0,4]") +
                m.note(9, kMsgUnknownDirection) + m.note(11, kMsgUnknownOrder));
  EXPECT_EQ(m.section("[INFANTRY]"), Lines{"0=GoodGuy,E1,0,-1,5,DANCE,0,None"});
}

// Pasted structure lines: the rebuild value 1 becomes R, a "+" after it
// lists the structure, and the current trigger replaces the line's own.
TEST(PlacedObject, PastedStructureLines) {
  CompiledMission m;
  std::string rewritten = m.compile(
      "0=GoodGuy,FACT,256,1000,0,None,1,1\n1=GoodGuy,POWR,128,1001,64,None,0,0,+\n",
      5);
  EXPECT_EQ(rewritten,
            m.st({"GOOD", "ITEM", "FACTORY", "", "1000", "", "", "100", "N", "1", "R"}) +
                m.st({"GOOD", "ITEM", "POWER", "", "1001", "", "", "50", "E", "0", "+"}));
  EXPECT_EQ(m.section("[STRUCTURES]"),
            (Lines{"0=GoodGuy,FACT,256,1000,0,g005,1,1",
                   "1=GoodGuy,POWR,128,1001,64,g005,0,0"}));
  EXPECT_EQ(m.section("[Base]"), (Lines{"Player=GoodGuy", "Count=001", "000=POWR,1001"}));
}

}  // namespace
}  // namespace tolk
