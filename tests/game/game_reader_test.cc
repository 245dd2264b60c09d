// The checker of the game's reading rules finds what the game cannot load
// or misreads: one mistake per case, in a mission that is right otherwise.
#include "game/game_reader.h"

#include <gtest/gtest.h>

#include <string>

namespace tolk {
namespace {

// The line break at the end lets a case append a further key of this section, as the unknown movie
// case does with Brief, and lets mission() start its next section on a line of its own.
const char kBasic[] = "[Basic]\nPlayer=Greece\nNewINIFormat=3\n";
// Text 1 is the only one here, so action 11 with a last value of 1 passes and with 2 is reported.
const char kTexts[] = "[Tutorial]\n1=One\n";
// The list carries its own counts: 2 members (E1:3 and 1TNK:1), then 2 steps (3:0 and 6:0). A case
// that changes either list has to change the count before it too, or it makes a second mistake.
// The number after 6: is a step of the same list counted from 0, so 6:0 is right and 6:1 in a list
// of one step is not.
const char kTeam[] = "t000=1,4,7,0,0,0,-1,2,E1:3,1TNK:1,2,3:0,6:0";
// The last field names trigger g000, so a mission with these units needs a trigger line of that
// name.
const char kUnits[] = "\n[UNITS]\n0=Greece,1TNK,256,2570,0,Guard,g000\n";

// A mission of `basic`, waypoint 0, the team type line `team`, the trigger
// line `trigger` and `rest`.
std::string mission(const std::string& trigger, const std::string& team = kTeam,
                    const std::string& rest = kUnits, const std::string& basic = kBasic) {
  // Waypoint 0 is the only one given, which is why a trigger that asks for waypoint 3 is a
  // mistake.
  std::string text = basic + "\n[Waypoints]\n0=2570\n";
  // The line comes without its line break, which is added here; an empty one leaves out the whole
  // section, header included.
  if (!team.empty()) text += "\n[TeamTypes]\n" + team + "\n";
  if (!trigger.empty()) text += "\n[Trigs]\n" + trigger + "\n";
  // `rest` closes the mission, so it must bring its own section headers and end in a line break.
  // The "no line end" case cuts off exactly that last character.
  return text + rest;
}

// A trigger line of house `house`: TIME 10, then the action `action` (its
// four values).
std::string trigger(const std::string& action, const std::string& house = "1") {
  // A full line has 18 values: 4 of the trigger itself, 2 events of 3 and 2 actions of 4. The
  // fraction case replaces two characters at offset 16, the -1 after 13, so a change to the text
  // before it, or a longer house number, moves that place.
  return "g000=0," + house + ",0,0,13,-1,10,0,-1,-1," + action + ",0,-1,-1,-1";
}

// One problem a line, and an empty string for none, so that a comparison with "" prints the whole
// list when it fails.
std::string all(const std::vector<std::string>& problems) {
  std::string text;
  for (const std::string& p : problems) text += p + "\n";
  return text;
}

// The cases of the next test are variations of these missions, so a failure here makes their
// results doubtful as well.
TEST(GameReader, ARightMissionHasNoProblem) {
  // The second value of action 7 is a team type by its place in the list: 0 is t000, and 1 would
  // be beyond the end.
  EXPECT_EQ(all(testing::game_reading_problems(mission(trigger("7,0,-1,-1")), kTexts)), "");
  EXPECT_EQ(all(testing::game_reading_problems(mission(trigger("11,-1,-1,1")), kTexts)), "");
  // Text 0, NewINIFormat 4 (read as 3), a recruit priority of 20, Allow Win
  // first, movies and a theater of the game, an aircraft inside the frame.
  EXPECT_EQ(all(testing::game_reading_problems(mission(trigger("11,-1,-1,0")),
                                               "[Tutorial]\n0=Zero\n")),
            "");
  // The values ally1 and, below, snow are in lower case on purpose: case does not matter in them,
  // while a key such as player or x in another case is reported.
  std::string basic = "[Basic]\nPlayer=Greece\nNewINIFormat=4\nIntro=ally1\nWin=<none>\n";
  // Cells count 128 to a row, so 1290 = 10 * 128 + 10 is column 10, row 10, the first cell inside
  // this frame. The failing case below uses 1162, one row higher and outside it.
  std::string rest = std::string(kUnits) +
                     "\n[Map]\nTheater=snow\nX=10\nY=10\nWidth=50\nHeight=50\n"
                     "\n[AIRCRAFT]\n0=Greece,HIND,256,1290,0,Guard\n";
  // Action 15 stands before 16 here; the same line with the two swapped is a failing case below.
  EXPECT_EQ(all(testing::game_reading_problems(
                mission("g000=0,1,0,1,13,-1,10,0,-1,-1,15,-1,-1,-1,16,-1,-1,-1",
                        "t000=1,4,20,0,0,0,-1,1,E1:3,1,3:0", rest, basic),
                kTexts)),
            "");
}

// Each case must give one problem and no more, so a new one has to keep the rest of its mission
// right.
TEST(GameReader, FindsWhatTheGameMisreads) {
  static const struct {
    const char* name;
    // The field shares its name with the function, but the initializers stand outside the struct,
    // so mission(...) in them still calls the function.
    std::string mission;
    // Matched as plain text, case included, so rewording a message of the checker can break a case
    // here.
    const char* problem;  // a part of the one problem found
  } cases[] = {
      {"no line end", mission(trigger("7,0,-1,-1")).substr(0, mission(trigger("7,0,-1,-1")).size() - 1),
       "no line end"},
      {"a long line", mission(trigger("7,0,-1,-1"), kTeam, "\n[E1]\nX=" + std::string(126, 'a') + "\n"),
       "longer than 127"},
      {"no [Basic]", mission(trigger("7,0,-1,-1"), kTeam, kUnits, ""), "no [Basic]"},
      {"NewINIFormat 0", mission(trigger("7,0,-1,-1"), kTeam, kUnits, "[Basic]\nNewINIFormat=0\n"),
       "misread"},
      {"no house for Player",
       mission(trigger("7,0,-1,-1"), kTeam, kUnits, "[Basic]\nPlayer=Greeze\nNewINIFormat=3\n"),
       "no house"},
      {"[Digest]", mission(trigger("7,0,-1,-1"), kTeam, kUnits + std::string("[Digest]\n1=x\n")),
       "Digest"},
      {"a key twice", mission(trigger("7,0,-1,-1"), kTeam, "\n[E1]\nSpeed=1\nSpeed=2\n"),
       "key Speed"},
      {"keys of one index", mission(trigger("7,0,-1,-1"), kTeam, "\n[E1]\n10007=1\n20005=2\n"),
       "key 20005"},
      {"17 values", mission("g000=0,1,0,0,13,-1,10,0,-1,-1,7,0,-1,-1,0,-1,-1"), "17 values"},
      {"a fraction", mission(trigger("7,0,-1,-1").replace(16, 2, "2.5")), "no whole number"},
      {"a trigger house 20", mission(trigger("7,0,-1,-1", "20")), "no house"},
      {"a team type beyond", mission(trigger("7,1,-1,-1")), "no team type"},
      {"no team type", mission(trigger("4,-1,-1,-1")), "no team type"},
      {"a text not in TUTORIAL.INI", mission(trigger("11,-1,-1,2")), "not in TUTORIAL.INI"},
      {"speech 116", mission(trigger("21,-1,-1,116")), "no speech"},
      {"theme 39", mission(trigger("20,-1,-1,39")), "no theme"},
      {"a waypoint not given", mission(trigger("8,-1,-1,3")), "waypoint 3"},
      {"a global 30", mission(trigger("28,-1,-1,30")), "no global"},
      {"six members", mission(trigger("7,0,-1,-1"), "t000=1,4,7,0,0,0,-1,6,E1:1,E2:1,E3:1,E4:1,E6:1,E7:1,1,8:0"),
       "member count 6"},
      {"a structure as a member", mission(trigger("7,0,-1,-1"), "t000=1,4,7,0,0,0,-1,1,POWR:1,1,8:0"),
       "POWR is no member"},
      {"an empty field", mission(trigger("7,0,-1,-1"), "t000=1,4,7,0,0,0,-1,1,E1:1,,1,8:0"),
       "empty field"},
      {"a step beyond the list", mission(trigger("7,0,-1,-1"), "t000=1,4,7,0,0,0,-1,1,E1:1,1,6:1"),
       "no step"},
      {"a unit without a trigger", mission(trigger("7,0,-1,-1"), kTeam, "\n[UNITS]\n0=Greece,1TNK,256,2570,0,Guard,g001\n"),
       "no trigger g001"},
      {"a unit at cell -1", mission(trigger("7,0,-1,-1"), kTeam, "\n[UNITS]\n0=Greece,1TNK,256,-1,0,Guard,None\n"),
       "cell -1"},
      {"a wall", mission(trigger("7,0,-1,-1"), kTeam, "\n[STRUCTURES]\n0=Greece,SBAG,256,2570,0,None,0,0\n"),
       "wall"},
      {"an unknown order", mission(trigger("7,0,-1,-1"), kTeam, "\n[UNITS]\n0=Greece,1TNK,256,2570,0,Dance,None\n"),
       "no order"},
      {"a map key in another case", mission(trigger("7,0,-1,-1"), kTeam, "\n[Map]\nx=1\n"),
       "no key of [Map]"},
      {"a frame without border", mission(trigger("7,0,-1,-1"), kTeam, "\n[Map]\nX=0\n"), "border"},
      {"Allow Win as the second action",
       mission("g000=0,1,0,1,13,-1,10,0,-1,-1,16,-1,-1,-1,15,-1,-1,-1"), "never wins"},
      {"an unknown theater", mission(trigger("7,0,-1,-1"), kTeam, "\n[Map]\nTheater=DESERT\n"),
       "no theater"},
      {"an unknown movie",
       mission(trigger("7,0,-1,-1"), kTeam, kUnits, std::string(kBasic) + "Brief=ALLY3\n"),
       "no movie"},
      {"a key of [Basic] in another case",
       mission(trigger("7,0,-1,-1"), kTeam, kUnits, "[Basic]\nplayer=USSR\nNewINIFormat=3\n"),
       "no key of [Basic]"},
      {"a key of a house in another case",
       mission(trigger("7,0,-1,-1"), kTeam, kUnits + std::string("\n[Greece]\ncredits=50\n")),
       "no key of a house"},
      {"an aircraft outside the frame",
       mission(trigger("7,0,-1,-1"), kTeam,
               "\n[Map]\nX=10\nY=10\nWidth=50\nHeight=50\n\n[AIRCRAFT]\n0=Greece,HIND,256,1162,0,Guard\n"),
       "deleted"},
      {"a cell trigger twice",
       mission(trigger("7,0,-1,-1"), kTeam, kUnits + std::string("\n[CellTriggers]\n2570=g000\n2570=g000\n")),
       "key 2570"},
      {"an aircraft section in another case",
       mission(trigger("7,0,-1,-1"), kTeam, "\n[Aircraft]\n0=Greece,HIND,256,2570,0,Guard\n"),
       "read by no name"},
      {"a base list miscounted", mission(trigger("7,0,-1,-1"), kTeam, "\n[Base]\nPlayer=USSR\nCount=002\n000=POWR,2570\n"),
       "Count"},
  };
  for (const auto& c : cases) {
    // All cases fail at the same lines below; the trace adds the name of the case to the message.
    SCOPED_TRACE(c.name);
    std::vector<std::string> problems = testing::game_reading_problems(c.mission, kTexts);
    // Stops the whole test, not just this case, since problems[0] below needs an element. The
    // cases after it and the check without TUTORIAL.INI then do not run.
    ASSERT_EQ(problems.size(), 1u) << all(problems);
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
  }
  // Without TUTORIAL.INI the game has no text at all.
  EXPECT_NE(all(testing::game_reading_problems(mission(trigger("11,-1,-1,1")), std::nullopt))
                .find("not in TUTORIAL.INI"),
            std::string::npos);
}

}  // namespace
}  // namespace tolk
