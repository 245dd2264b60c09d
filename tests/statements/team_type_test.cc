// The team type statements: header, members and steps compiled through
// both passes into the line of section 22. The library's owners:
// GOOD is row 4; its object types FACT (structure, row 0), E1 RIFLE (row 2),
// 1TNK LIGHTTANK (row 3), SS SUB (row 5); its team missions ATTACK (row 0,
// a formation), MOVE (3, a waypoint), WAIT (5, minutes), LOOP (6) and
// SETGLOBAL (12, a global).
#include "statements/team_type.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "statements/compiled_mission.h"

namespace tolk {
namespace {

using testing::CompiledMission;

const char kTeamTypes[] = "[TeamTypes]";

// The small library with a team mission of every kind: ESCORT (1, an
// owner), GOCELL (2, a cell), HUNT (4, a target kind), DEPLOY (7, none),
// DO (8, an order) and ODD (9, a kind no step has).
std::string all_kinds_library() {
  return testing::group_library_plus(
      14, "1=1,ESCORT\n2=4,GOCELL\n4=9,HUNT\n7=0,DEPLOY\n8=7,DO\n9=10,ODD\n");
}

TEST(TeamType, ALoopingTeamTypeWithItsOriginAndTrigger) {
  CompiledMission m;
  // Waypoints 0 to 6 and 8 are taken, so the origin gets 7 and the step 9.
  std::string places;
  for (int n : {0, 1, 2, 3, 4, 5, 6, 8})
    places += m.st({"GOOD", "CELL", std::to_string(n), "", std::to_string(100 + n)});
  std::string source =
      places + m.st({"GOOD", "TEAM", "A"}) + m.st({"", "MEMBER", "RIFLE"}) +
      m.st({"", "STEP", "WAIT", "1"}) + m.st({"", "TEAM", "B"}) +
      m.st({"", "MEMBER", "SUB", "4"}) + m.st({"", "STEP", "WAIT", "2"}) +
      m.st({"", "TEAM", "C", "", "500", "", "", "5", "", "2", "RA"}) +
      m.st({"", "MEMBER", "RIFLE", "3"}) + m.st({"", "MEMBER", "LIGHTTANK"}) +
      m.st({"", "STEP", "MOVE", "", "600"}) + m.st({"", "STEP", "LOOP"}) +
      m.st({"", "STEP", "WAIT", "1.5"});
  EXPECT_EQ(m.compile(source, 12), source);
  EXPECT_EQ(m.ctx.diag.NERR, 0);
  EXPECT_EQ(m.section(kTeamTypes),
            (std::vector<std::string>{
                "t000=4,0,0,0,0,-1,12,1,E1:1,1,5:10",
                "t001=4,0,0,0,0,-1,12,1,SS:4,1,5:20",
                "t002=4,20,5,2,0,7,12,2,E1:3,1TNK:1,3,3:9,5:15,6:1"}));
  EXPECT_EQ(m.ctx.names.WP[7], 500);
  EXPECT_EQ(m.ctx.names.WP[9], 600);
}

// Every header has one step WAIT 1 and no member: the member count is 0, so
// the line still carries its step count.
TEST(TeamType, HeaderColumnsAndFlags) {
  static const struct {
    const char* col8;
    const char* col9;
    const char* col10;
    const char* col11;
    const char* values;  // positions 2 to 5
    long column;  // of a diagnostic, 0 for none
    long message;
    const char* suffix;
  } cases[] = {
      {"", "", "", "", "0,0,0,0", 0, 0, ""},
      {"", "", "", "SR", "24,0,0,0", 0, 0, ""},
      {"", "", "", "E", "1,0,0,0", 0, 0, ""},
      {"", "", "", "RR", "16,0,0,0", 0, 0, ""},
      {"", "", "", "RSADE", "31,0,0,0", 0, 0, ""},
      {"", "", "", "D A", "6,0,0,0", 0, 0, ""},
      {"", "", "", "RX", "16,0,0,0", 11, kMsgBadCharacter, " [ RSADE]"},
      {"05", "15", "31", "", "0,05,31,15", 0, 0, ""},
      {"31", "-1", "0", "", "0,31,0,-1", 0, 0, ""},
      {"32", "", "", "", "0,32,0,0", 8, kMsgOutOfRange, " [0,31]"},
      {"", "16", "", "", "0,0,0,16", 9, kMsgOutOfRange, " [-1,15]"},
      {"", "-2", "", "", "0,0,0,-2", 9, kMsgOutOfRange, " [-1,15]"},
      {"", "", "X", "", "0,0,X,0", 10, kMsgNotANumber, ""},
      {"", "", "32", "", "0,0,32,0", 10, kMsgOutOfRange, " [0,31]"},
  };
  CompiledMission m;
  std::string source, rewritten;
  std::vector<std::string> lines;
  int n = 0;
  for (const auto& c : cases) {
    std::string header = m.st({"SPAIN", "TEAM", "T" + std::to_string(n), "", "", "",
                               "", c.col8, c.col9, c.col10, c.col11});
    std::string step = m.st({"", "STEP", "WAIT", "1"});
    source += header + step;
    rewritten += header;
    if (c.column) rewritten += m.note(c.column, c.message, c.suffix);
    rewritten += step;
    lines.push_back("t00" + std::to_string(n) + "=0," + c.values + ",-1,-1,0,1,5:10");
    n++;
  }
  // The symbols of ten and more team types have two digits after "t0".
  for (size_t i = 10; i < lines.size(); i++) lines[i].erase(1, 1);
  EXPECT_EQ(m.compile(source), rewritten);
  EXPECT_EQ(m.section(kTeamTypes), lines);
}

TEST(TeamType, ALaterHeaderOfAnEarlierNameIsReported) {
  CompiledMission m;
  std::string step = m.st({"", "STEP", "WAIT"});
  std::string a = m.st({"GOOD", "TEAM", "A"}), b = m.st({"GOOD", "TEAM", "B"});
  std::string note = m.note(3, kMsgDuplicateTeamType);
  EXPECT_EQ(m.compile(a + step + b + step + a + step + a + step),
            a + step + b + step + a + note + step + a + note + step);
  EXPECT_EQ(m.section(kTeamTypes).size(), 4u);
  EXPECT_EQ(m.section(kTeamTypes)[3], "t003=4,0,0,0,0,-1,-1,0,1,5:0");
}

TEST(TeamType, MembersWithTheirCounts) {
  CompiledMission m;
  std::string head = m.st({"GOOD", "TEAM", "A"});
  std::string members[] = {
      m.st({"", "MEMBER", "RIFLE"}),            // empty count: 1
      m.st({"", "MEMBER", "LIGHTTANK", "31"}),
      m.st({"", "MEMBER", "SS", "32"}),         // out of range, written
      m.st({"", "MEMBER", "FACTORY", "2"}),     // a structure, written
      m.st({"", "MEMBER", "JUNK", "3"}),        // unknown: row 0
  };
  std::string step = m.st({"", "STEP", "WAIT"});
  std::string source = head, rewritten = head;
  for (const std::string& member : members) source += member;
  rewritten += members[0] + members[1] + members[2] +
               m.note(4, kMsgOutOfRange, " [1,31]") + members[3] +
               m.note(3, kMsgWrongObjectType) + members[4] +
               m.note(3, kMsgUnknownObjectType) + step;
  EXPECT_EQ(m.compile(source + step), rewritten);
  EXPECT_EQ(m.section(kTeamTypes),
            (std::vector<std::string>{
                "t000=4,0,0,0,0,-1,-1,5,E1:1,1TNK:31,SS:32,FACT:2,FACT:3,1,5:0"}));
}

TEST(TeamType, LoopMarkersCloseTheListWithAJump) {
  static const struct {
    std::vector<const char*> steps;  // WAIT minutes, or LOOP
    const char* tail;                // from the step count on
  } cases[] = {
      {{"1", "2"}, "2,5:10,5:20"},
      {{"LOOP", "1", "2"}, "3,5:10,5:20,6:0"},
      {{"1", "LOOP", "2"}, "3,5:10,5:20,6:1"},
      {{"1", "2", "LOOP"}, "3,5:10,5:20,6:2"},
      {{"LOOP", "1", "LOOP", "2"}, "3,5:10,5:20,6:1"},  // the last one counts
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tail);
    CompiledMission m;
    std::string source = m.st({"GOOD", "TEAM", "A"}) + m.st({"", "MEMBER", "RIFLE"});
    for (const char* s : c.steps)
      source += std::string(s) == "LOOP" ? m.st({"", "STEP", "LOOP"})
                                         : m.st({"", "STEP", "WAIT", s});
    m.compile(source);
    EXPECT_EQ(m.ctx.diag.NERR, 0);
    EXPECT_EQ(m.section(kTeamTypes),
              std::vector<std::string>{"t000=4,0,0,0,0,-1,-1,1,E1:1," +
                                       std::string(c.tail)});
  }
}

TEST(TeamType, EachStepKindWritesItsArgument) {
  static const struct {
    std::vector<std::string> fields;  // columns 3 to 7 of the step
    const char* value;
    long column;   // of a diagnostic, 0 for none
    long message;
  } cases[] = {
      {{"DEPLOY"}, "7:0", 0, 0},
      {{"ESCORT"}, "1:4", 0, 0},  // empty: the statement's own owner
      {{"ESCORT", "USSR"}, "1:2", 0, 0},
      {{"ESCORT", "NOBODY"}, "1:1", 4, kMsgUnknownOwner},  // the row kept
      {{"MOVE", "", "1000"}, "3:0", 0, 0},
      {{"MOVE", "", "2000"}, "3:1", 0, 0},
      {{"MOVE", "", "1000"}, "3:0", 0, 0},  // the waypoint of that cell
      {{"MOVE"}, "3:-1", 5, kMsgNoLocation},
      {{"ATTACK", "LINE"}, "0:1", 0, 0},
      {{"ATTACK", "ZIGZAG"}, "0:0", 4, kMsgUnknownFormation},
      {{"GOCELL", "", "1000", "", "5"}, "2:1005", 0, 0},
      {{"GOCELL"}, "2:-1", 5, kMsgNoLocation},
      {{"WAIT", "1.5"}, "5:15", 0, 0},
      {{"WAIT", "2"}, "5:20", 0, 0},
      {{"WAIT", "-1.5"}, "5:15", 0, 0},  // NUMTXT drops the minus sign
      {{"WAIT", "X"}, "5:0", 0, 0},
      {{"DO", "GUARD"}, "8:2", 0, 0},    // the order's number
      {{"DO", "DANCE"}, "8:8", 4, kMsgUnknownOrder},
      {{"SETGLOBAL", "G1"}, "12:1", 0, 0},
      {{"HUNT", "UNITS"}, "4:2", 0, 0},
      {{"HUNT", "NONE"}, "4:4", 4, kMsgUnknownTargetKind},  // row 0 is never found
  };
  CompiledMission m(all_kinds_library());
  std::string head = m.st({"GOOD", "TEAM", "A"}) + m.st({"", "MEMBER", "RIFLE"});
  std::string source = head, rewritten = head;
  std::string line = "t000=4,0,0,0,0,-1,-1,1,E1:1,21";
  for (const auto& c : cases) {
    std::vector<std::string> fields = {"", "STEP"};
    fields.insert(fields.end(), c.fields.begin(), c.fields.end());
    std::string step = m.st(fields);
    source += step;
    rewritten += step;
    if (c.column) rewritten += m.note(c.column, c.message);
    line += std::string(",") + c.value;
  }
  EXPECT_EQ(m.compile(source), rewritten);
  EXPECT_EQ(m.section(kTeamTypes), std::vector<std::string>{line});
}

// A kind that no step has puts nothing into its slot, and the line ends
// before it. An unknown step name takes the row the last look-up left: with
// an unknown owner as well, that is the member's type row 120, beyond table
// 14.
TEST(TeamType, StepsWithoutAKindPutNothing) {
  CompiledMission m(testing::group_library_plus(15, "120=200,E2,GRENADIER\n"));
  std::string source = m.st({"GOOD", "TEAM", "A"}) +
                       m.st({"", "MEMBER", "GRENADIER"}) +
                       m.st({"NOBODY", "STEP", "JUMP"}) +
                       m.st({"GOOD", "TEAM", "B"}) + m.st({"", "MEMBER", "RIFLE"}) +
                       m.st({"", "STEP", "WAIT", "1"});
  m.compile(source);
  EXPECT_EQ(m.ctx.diag.NERR, 2);
  EXPECT_EQ(m.section(kTeamTypes),
            (std::vector<std::string>{"t000=4,0,0,0,0,-1,-1,1,E2:1,1",
                                      "t001=4,0,0,0,0,-1,-1,1,E1:1,1,5:10"}));

  CompiledMission odd(all_kinds_library());
  odd.compile(odd.st({"GOOD", "TEAM", "A"}) + odd.st({"", "MEMBER", "RIFLE"}) +
              odd.st({"", "STEP", "ODD"}) + odd.st({"", "STEP", "WAIT", "1"}));
  EXPECT_EQ(odd.ctx.diag.NERR, 0);
  EXPECT_EQ(odd.section(kTeamTypes),
            std::vector<std::string>{"t000=4,0,0,0,0,-1,-1,1,E1:1,2"});
}

// 50 members and two steps would need position 61: the second step is
// dropped, never written beside the value list. The store keeps 158
// characters of the line.
TEST(TeamType, ValuesBeyondPosition60AreDropped) {
  CompiledMission m;
  std::string source = m.st({"GOOD", "TEAM", "A"});
  std::string line = "t000=4,0,0,0,0,-1,-1,50";
  for (int i = 0; i < 50; i++) {
    source += m.st({"", "MEMBER", "RIFLE"});
    line += ",E1:1";
  }
  source += m.st({"", "STEP", "WAIT", "1"}) + m.st({"", "STEP", "WAIT", "2"});
  line += ",2,5:10";
  m.compile(source);
  EXPECT_EQ(m.section(kTeamTypes), std::vector<std::string>{line.substr(0, 158)});
}

// Symbols have three digits: the first pass refuses the thousandth team type
// like a full table, and its statements file nothing.
TEST(TeamType, TeamTypesBeyondT999FileNothing) {
  std::string library = testing::group_library();
  library.replace(library.find("22=[TeamTypes],20"), 17, "22=[TeamTypes],1100");
  CompiledMission m(library);
  std::string source, rewritten;
  for (int n = 0; n <= 1000; n++) {
    std::string team = m.st({"GOOD", "TEAM", "T" + std::to_string(n)});
    std::string steps = m.st({"", "MEMBER", "RIFLE"}) + m.st({"", "STEP", "WAIT"});
    source += team + steps;
    rewritten += team + (n == 1000 ? m.note(3, kMsgTableFull) : "") + steps;
  }
  EXPECT_EQ(m.compile(source), rewritten);
  std::vector<std::string> lines = m.section(kTeamTypes);
  ASSERT_EQ(lines.size(), 1000u);
  EXPECT_EQ(lines[999], "t999=4,0,0,0,0,-1,-1,1,E1:1,1,5:0");
}

}  // namespace
}  // namespace tolk
