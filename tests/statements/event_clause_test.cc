// The event clauses: every event kind with its value and its place in the
// slot, the link codes of the second clause, and the clauses that write
// nothing.
#include "statements/event_clause.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "statements/trigger_fixture.h"

namespace tolk {
namespace {

using testing::TriggerRig;

// One event clause between a header of GOOD (owner row 4) and the action
// WIN (row 20, kind 0): the line with the event slot at positions 5 to 7.
TEST(Events, EveryKindWritesItsValueAtItsPlace) {
  static const struct {
    const char* event;
    const char* argument;
    const char* slot;  // positions 5 to 7
    long message;      // at column 4, 0 for none
  } cases[] = {
      {"NONE", "5", "0,-1,-1", 0},          // kind 0: nothing read
      {"ENTERED", "", "1,-1,4", 0},         // kind 1: the clause's owner
      {"ENTERED", "USSR", "1,-1,2", 0},     //   an owner of table 7
      {"ENTERED", "NOBODY", "1,-1,1", kMsgUnknownOwner},  // HIT: the event's row
      {"TIME", "30", "7,-1,30", 0},         // kind 2: a number
      {"TIME", "2.5", "7,-1,2.5", 0},       //   a fraction survives
      {"TIME", "-3", "7,-1,3", 0},          //   the minus sign is lost
      {"TIME", "", "7,-1,0", 0},
      {"TIME", "X", "7,-1,0", kMsgNotANumber},
      {"MINUTES", "1.5", "3,-1,15", 0},     // kind 3: times ten
      {"MINUTES", "2.5", "3,-1,25", 0},
      {"NUM4", "8000", "4,-1,8000", 0},     // kind 4: a number
      {"BUILT", "TESLA", "5,-1,4", 0},      // kind 5: structure row 104
      {"BUILT", "POWER", "5,-1,1", 0},
      {"BUILT", "RIFLE", "5,-1,2", kMsgWrongObjectType},
      {"BUILT", "JUNK", "5,-1,0", kMsgUnknownObjectType},
      {"BUILTUNIT", "JEEP", "6,-1,33", 0},  // kind 6: unit row 133
      {"BUILTUNIT", "TESLA", "6,-1,4", kMsgWrongObjectType},
      {"BUILTINF", "DOG", "8,-1,20", 0},    // kind 7: infantry row 120
      {"BUILTAIR", "MIG", "9,-1,11", 0},    // kind 8: aircraft row 111
      {"TEAMGONE", "T0", "13,0,-1", 0},     // kind 9: one place earlier
      {"TEAMGONE", "T1", "13,1,-1", 0},
      {"TEAMGONE", "NOTEAM", "13,1,-1", kMsgUnknownTeamType},  // -1 loses its sign
      {"GSET", "G1", "27,-1,1", 0},         // kind 10: the global's number
      {"KIND11", "5", "10,-1,-1", 0},       // kind 11: nothing read
      {"NUM12", "7", "12,-1,7", 0},         // kind 12: a number
      {"KIND13", "JUNK", "14,-1,-1", 0},    // no kind 13: nothing read
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.event) + " " + c.argument);
    TriggerRig t;
    std::string header = t.st({"GOOD", "TRIG", "A"});
    std::string event = t.st({"", "EVENT", c.event, c.argument});
    std::string action = t.st({"", "ACTION", "WIN"});
    std::string notes = c.message ? t.note(4, c.message) : "";
    EXPECT_EQ(t.compile(header + event + action), header + event + notes + action);
    EXPECT_EQ(t.filed(), (std::vector<std::string>{
                             "g000=0,4,0,0," + std::string(c.slot) +
                             ",0,-1,-1,20,-1,-1,-1,0,-1,-1,-1"}));
  }
}

// The second clause sets the link code by its keyword; a third clause has
// no slot: it is checked and writes nothing.
TEST(Events, TheSecondClauseLinksTheEvents) {
  static const struct {
    const char* second;  // keyword of the second clause, "" for none
    const char* third;   // keyword of a third clause, "" for none
    const char* line;
  } cases[] = {
      {"", "", "g000=0,4,0,0,7,-1,1,0,-1,-1,20,-1,-1,-1,0,-1,-1,-1"},
      {"EVENT", "", "g000=0,4,3,0,7,-1,1,4,-1,2,20,-1,-1,-1,0,-1,-1,-1"},
      {"AND", "", "g000=0,4,1,0,7,-1,1,4,-1,2,20,-1,-1,-1,0,-1,-1,-1"},
      {"OR", "", "g000=0,4,2,0,7,-1,1,4,-1,2,20,-1,-1,-1,0,-1,-1,-1"},
      {"AND", "OR", "g000=0,4,1,0,7,-1,1,4,-1,2,20,-1,-1,-1,0,-1,-1,-1"},
      {"OR", "EVENT", "g000=0,4,2,0,7,-1,1,4,-1,2,20,-1,-1,-1,0,-1,-1,-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.second) + " " + c.third);
    TriggerRig t;
    std::string source = t.st({"GOOD", "TRIG", "A"}) + t.st({"", "EVENT", "TIME", "1"});
    if (*c.second) source += t.st({"", c.second, "NUM4", "2"});
    if (*c.third) source += t.st({"", c.third, "NUM12", "3"});
    source += t.st({"", "ACTION", "WIN"});
    EXPECT_EQ(t.compile(source), source);
    EXPECT_EQ(t.filed(), (std::vector<std::string>{c.line}));
  }
}

// A third event is still checked: the unknown event of column 3 and, read
// by the kind of row 4 that the owner look-up of column 1 left in HIT (a
// number), column 4.
TEST(Events, AThirdEventIsCheckedOnly) {
  TriggerRig t;
  std::string head = t.st({"GOOD", "TRIG", "A"}) + t.st({"", "EVENT", "TIME", "1"}) +
                     t.st({"", "AND", "NUM4", "2"});
  std::string third = t.st({"", "OR", "BOGUS", "X"});
  std::string action = t.st({"GOOD", "ACTION", "WIN"});
  EXPECT_EQ(t.compile(head + third + action),
            head + third + t.note(3, kMsgUnknownEvent) +
                t.note(4, kMsgNotANumber) + action);
  EXPECT_EQ(t.filed(), (std::vector<std::string>{
                           "g000=0,4,1,0,7,-1,1,4,-1,2,20,-1,-1,-1,0,-1,-1,-1"}));
}

// An unknown event whose HIT lies outside the kind table (the row 133 of
// the unit found before, kept by the unknown owner too) reads nothing: the
// object type of column 4 is not looked up.
TEST(Events, ARowOutsideTheKindTableReadsNothing) {
  TriggerRig t;
  std::string head = t.st({"GOOD", "TRIG", "A"}) +
                     t.st({"", "EVENT", "BUILTUNIT", "JEEP"});
  std::string second = t.st({"NOBODY", "OR", "BOGUS", "JUNK"});
  std::string action = t.st({"GOOD", "ACTION", "WIN"});
  EXPECT_EQ(t.compile(head + second + action),
            head + second + t.note(1, kMsgUnknownOwner) +
                t.note(3, kMsgUnknownEvent) + action);
  EXPECT_EQ(t.filed(), (std::vector<std::string>{
                           "g000=0,4,2,0,6,-1,33,133,-1,-1,20,-1,-1,-1,0,-1,-1,-1"}));
}

}  // namespace
}  // namespace tolk
