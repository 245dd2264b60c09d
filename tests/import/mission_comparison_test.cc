// The comparison of the round trips: what the game reads alike is equal,
// every difference that the game would see is found.
#include "import/mission_comparison.h"

#include <gtest/gtest.h>

namespace tolk {
namespace {

// A mission: two triggers (the first forces the second, the second creates
// the team type), one team type carrying the first trigger, objects and a
// cell that carry the triggers by name.
const char kMission[] =
    "[Basic]\nNewINIFormat=3\n"
    "[Trigs]\n"
    "one=0,1,0,1,13,-1,20,0,-1,-1,22,-1,1,-1,16,-1,-1,-1\n"
    "two=2,2,0,0,0,-1,-1,0,-1,-1,4,0,-1,-1,0,-1,-1,-1\n"
    "[TeamTypes]\n"
    "crew=2,0,7,0,0,-1,0,1,E1:3,1,3:0\n"
    "[Waypoints]\n0=500\n"
    "[UNITS]\n0=USSR,3TNK,256,500,0,Guard,two\n"
    "[CellTriggers]\n600=one\n"
    "[Base]\nPlayer=USSR\nCount=1\n000=FACT,700\n"
    "[Briefing]\n1=first\n2=second\n";

// Replaces the first place where `from` stands in `text`. A pattern that is not found is reported
// as a failure, but EXPECT_NE lets the test run on, so the text then comes back unchanged.
std::string with(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  // In the cases that expect equality an unchanged text would simply compare equal, so this check
  // is what shows that a case has lost its edit.
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The second case traces the reference rules: the two trigger lines trade places, so the trigger
// number of action 22 goes from 1 to 0 and that of the team type from 0 to 1, while the unit and
// the cell name the new keys in small letters.
TEST(MissionComparison, IgnoresWhatTheGameReadsAlike) {
  const std::string m = kMission;
  // The cases on unused parts rest on the controls in kMission: trigger one has event control 0
  // and action control 1, so its second event may change; trigger two has action control 0, so its
  // second action may.
  const struct {
    const char* what;
    std::string other;
  } cases[] = {
      {"the same text", m},
      {"keys renamed and lines swapped, the references following",
       "[Basic]\nNewINIFormat=3\n"
       "[Trigs]\n"
       "B=2,2,0,0,0,-1,-1,0,-1,-1,4,0,-1,-1,0,-1,-1,-1\n"
       "A=0,1,0,1,13,-1,20,0,-1,-1,22,-1,0,-1,16,-1,-1,-1\n"
       "[TeamTypes]\n"
       "gang=2,0,7,0,0,-1,1,1,E1:3,1,3:0\n"
       "[Waypoints]\n0=500\n"
       "[UNITS]\n0=USSR,3TNK,256,500,0,Guard,b\n"
       "[CellTriggers]\n600=a\n"
       "[Base]\nPlayer=USSR\nCount=1\n000=FACT,700\n"
       "[Briefing]\n1=first\n2=second\n"},
      {"number spelling", with(m, "13,-1,20,", "13,-1,020,")},
      {"letter case of names in values", with(m, "USSR,3TNK", "ussr,3tnk")},
      {"team type parts split by commas", with(m, "E1:3,1,3:0", "E1,3,1,3,0")},
      {"the order of sections and of lines", with(m, "[Basic]\nNewINIFormat=3\n", "") +
                                                 "[Basic]\nNewINIFormat=3\n"},
      {"comments and blanks", with(m, "0=500\n", "0 = 500 ; here\n\n")},
      {"an unused second event", with(m, "13,-1,20,0,-1,-1,22", "13,-1,20,7,-1,-1,22")},
      {"an unused second action", with(m, "4,0,-1,-1,0,-1,-1,-1", "4,0,-1,-1,9,-1,-1,3")},
      {"the value of a non-zero action control", with(m, "one=0,1,0,1", "one=0,1,0,2")},
      {"a waypoint not set", with(m, "0=500\n", "0=500\n7=-1\n")},
      {"a later line of a cell", with(m, "600=one\n", "600=one\n600=two\n")},
      {"the keys of object lines", with(m, "0=USSR,3TNK", "17=USSR,3TNK")},
      {"the base count's spelling", with(m, "Count=1", "Count=001")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Comparing with the empty text makes a failure print the difference that was found.
    EXPECT_EQ(testing::mission_difference(m, c.other), "");
  }
  // A unit without a trigger is the same as one with "None" only.
  EXPECT_EQ(testing::mission_difference(with(m, "Guard,two", "Guard"),
                                        with(m, "Guard,two", "Guard,None")),
            "");
}

// Each case is one edit to kMission, so a difference can come from that edit alone. A changed
// second action counts here because the edit hits trigger one, whose action control is 1: 16
// becomes 15 in an action that runs.
TEST(MissionComparison, FindsWhatTheGameReadsOtherwise) {
  const std::string m = kMission;
  const struct {
    const char* what;
    std::string other;
  } cases[] = {
      {"a value of a trigger", with(m, "13,-1,20,", "13,-1,30,")},
      {"a second action that runs", with(m, "16,-1,-1,-1", "15,-1,-1,-1")},
      {"a reference to another trigger", with(m, "22,-1,1,-1", "22,-1,0,-1")},
      {"an object carrying the other trigger", with(m, "Guard,two", "Guard,one")},
      {"a cell carrying the other trigger", with(m, "600=one", "600=two")},
      {"a cell moved", with(m, "600=one", "601=one")},
      {"the team type's trigger", with(m, "crew=2,0,7,0,0,-1,0", "crew=2,0,7,0,0,-1,1")},
      {"a team member", with(m, "E1:3", "E1:4")},
      {"a waypoint", with(m, "0=500", "0=501")},
      {"a base entry", with(m, "000=FACT,700", "000=FACT,701")},
      {"the order of the briefing", with(m, "1=first\n2=second", "1=second\n2=first")},
      {"a section's value", with(m, "NewINIFormat=3", "NewINIFormat=2")},
      {"a trigger more",
       with(m, "[Trigs]\n", "[Trigs]\nthree=0,1,0,0,0,-1,-1,0,-1,-1,0,-1,-1,-1,0,-1,-1,-1\n")},
      {"a duplicate section adds nothing, an entry does",
       m + "[Basic]\nName=x\n"},
      {"a line more", with(m, "[UNITS]\n", "[UNITS]\n1=USSR,3TNK,256,500,0,Guard,two\n")},
      {"the letter case of a section", with(m, "[Waypoints]", "[waypoints]")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Only the presence of a difference is asked for, so the wording of the descriptions can
    // change without touching the cases.
    EXPECT_NE(testing::mission_difference(m, c.other), "");
  }
}

}  // namespace
}  // namespace tolk
