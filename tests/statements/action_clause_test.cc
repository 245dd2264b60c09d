// The action clauses: every action kind with its value and its place in the
// slot, the action link code, the filing of the line, the chains, and the
// trigger numbers that stay in step with the first pass.
#include "statements/action_clause.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "statements/trigger_fixture.h"

namespace tolk {
namespace {

using testing::TriggerRig;

// One action clause under a header A of GOOD (owner row 4): the line with
// the action slot at positions 11 to 14.
TEST(Actions, EveryKindWritesItsValueAtItsPlace) {
  static const struct {
    std::vector<std::string> columns;  // 3, 4, ...
    const char* slot;                  // positions 11 to 14
    long column, message;              // one message, 0 for none
    const char* suffix;
  } cases[] = {
      {{"NONE", "5"}, "0,-1,-1,-1", 0, 0, ""},  // kind 0: nothing read
      {{"WINNER"}, "1,-1,-1,4", 0, 0, ""},      // kind 1: the clause's owner
      {{"WINNER", "USSR"}, "1,-1,-1,2", 0, 0, ""},
      {{"REINFORCE", "T1"}, "2,1,-1,-1", 0, 0, ""},  // kind 2: team place
      {{"REINFORCE", "NOTEAM"}, "2,1,-1,-1", 4, kMsgUnknownTeamType, ""},
      {{"FLARE", "", "1000"}, "3,-1,-1,0", 0, 0, ""},  // kind 3: waypoint 0
      {{"FLARE"}, "3,-1,-1,-1", 5, kMsgNoLocation, ""},
      {{"ADDTIMER", "2.5"}, "4,-1,-1,25", 0, 0, ""},  // kind 6: times ten
      {{"SPECIAL", "CHRONO"}, "5,-1,-1,1", 0, 0, ""},  // kind 8: table 8
      {{"SPECIAL", "JUNK"}, "5,-1,-1,5", 4, kMsgUnknownSpecialWeapon, ""},
      {{"KIND9", "5"}, "6,-1,-1,-1", 0, 0, ""},  // kind 9: nothing read
      // kind 10: a place (not required) and a team type across 8 to 11
      {{"DROP", "", "1000", "", "", "T", "1"}, "7,1,-1,0", 0, 0, ""},
      {{"DROP", "", "", "", "", "T0"}, "7,0,-1,-1", 0, 0, ""},
      {{"DROP", "", "", "", "", "T", "X"}, "7,1,-1,-1", 8, kMsgUnknownTeamType, ""},
      {{"NUM11", "3"}, "8,-1,-1,3", 0, 0, ""},  // kinds 4, 11, 12, 15: a number
      {{"TEXT", "21"}, "9,-1,-1,21", 0, 0, ""},
      {{"TEXT", "X"}, "9,-1,-1,0", 4, kMsgNotANumber, ""},
      {{"NUM12", "-4"}, "10,-1,-1,4", 0, 0, ""},
      {{"NUM15", "9"}, "14,-1,-1,9", 0, 0, ""},
      {{"SMALL", "1"}, "11,-1,-1,1", 0, 0, ""},  // kind 13: 1 to 127
      {{"SMALL", "127"}, "11,-1,-1,127", 0, 0, ""},
      {{"SMALL", "0"}, "11,-1,-1,0", 4, kMsgOutOfRange, " [1,127]"},
      {{"SMALL", "128"}, "11,-1,-1,128", 4, kMsgOutOfRange, " [1,127]"},
      {{"FORCE", "A"}, "12,-1,0,-1", 0, 0, ""},  // kind 5: trigger place
      {{"FORCE", "NOSUCH"}, "12,-1,1,-1", 4, kMsgUnknownTrigger, ""},
      {{"TARGET", "UNITS"}, "13,-1,-1,2", 0, 0, ""},  // kind 14: table 10
      {{"TARGET", "NONE"}, "13,-1,-1,13", 4, kMsgUnknownTargetKind, ""},
      {{"GSET", "G1"}, "28,-1,-1,1", 0, 0, ""},  // kind 7: the global
      {{"KIND16", "9"}, "15,-1,-1,-1", 0, 0, ""},  // no kind 16: nothing
      // Unknown: row 4 of the owner look-up is kind 6, minutes.
      {{"BOGUS", "3"}, "4,-1,-1,30", 3, kMsgUnknownAction, ""},
  };
  for (const auto& c : cases) {
    TriggerRig t;
    std::vector<std::string> fields = {"", "ACTION"};
    fields.insert(fields.end(), c.columns.begin(), c.columns.end());
    std::string header = t.st({"GOOD", "TRIG", "A"});
    std::string action = t.st(fields);
    SCOPED_TRACE(action);
    std::string notes = c.message ? t.note(c.column, c.message, c.suffix) : "";
    EXPECT_EQ(t.compile(header + action), header + action + notes);
    EXPECT_EQ(t.filed(), (std::vector<std::string>{
                             "g000=0,4,0,0,0,-1,-1,0,-1,-1," +
                             std::string(c.slot) + ",0,-1,-1,-1"}));
  }
}

// A second action runs too (link code 1), unless the events are linked.
// Each clause writes the trigger house of its own column 1: the line keeps
// the last one.
TEST(Actions, TheSecondActionAndTheTriggerHouse) {
  static const struct {
    const char* events;  // the keyword of a second event, "" for none
    long actions;
    const char* line;
  } cases[] = {
      {"", 1, "g000=0,2,0,0,7,-1,1,0,-1,-1,9,-1,-1,1,0,-1,-1,-1"},
      {"", 2, "g000=0,0,0,1,7,-1,1,0,-1,-1,9,-1,-1,1,9,-1,-1,2"},
      {"EVENT", 2, "g000=0,0,3,0,7,-1,1,7,-1,2,9,-1,-1,1,9,-1,-1,2"},
      {"OR", 2, "g000=0,0,2,1,7,-1,1,7,-1,2,9,-1,-1,1,9,-1,-1,2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.events) + " " + std::to_string(c.actions));
    TriggerRig t;
    std::string source = t.st({"GOOD", "TRIG", "A"}) + t.st({"", "EVENT", "TIME", "1"});
    if (*c.events) source += t.st({"", c.events, "TIME", "2"});
    source += t.st({"USSR", "ACTION", "TEXT", "1"});
    if (c.actions == 2) source += t.st({"SPAIN", "ACTION", "TEXT", "2"});
    EXPECT_EQ(t.compile(source), source);
    EXPECT_EQ(t.filed(), (std::vector<std::string>{c.line}));
  }
}

// The worked chain of three actions, and chains of four and five: each line
// but the last ends with the hand-over (action 22) to the next number; the
// next line starts with flag code 0 and no events, the trigger house of the
// clause before and the action link code 1.
TEST(Actions, MoreThanTwoActionsMakeAChain) {
  TriggerRig t;
  std::string source =
      t.st({"BAD", "TRIG", "A"}) + t.st({"", "ACTION", "FORCE", "E"}) +
      t.st({"", "ACTION", "TEXT", "100"}) + t.st({"", "ACTION", "WIN"}) +
      t.st({"GOOD", "TRIG", "B", "R"}) + t.st({"", "EVENT", "TIME", "5"}) +
      t.st({"", "OR", "NUM4", "6"}) + t.st({"", "ACTION", "TEXT", "1"}) +
      t.st({"USSR", "ACTION", "TEXT", "2"}) + t.st({"", "ACTION", "TEXT", "3"}) +
      t.st({"SPAIN", "ACTION", "TEXT", "4"}) + t.st({"GOOD", "TRIG", "C"}) +
      t.st({"", "EVENT", "TIME", "1"}) + t.st({"", "EVENT", "NUM4", "2"}) +
      t.st({"", "ACTION", "TEXT", "1"}) + t.st({"", "ACTION", "TEXT", "2"}) +
      t.st({"", "ACTION", "TEXT", "3"}) + t.st({"", "ACTION", "TEXT", "4"}) +
      t.st({"", "ACTION", "TEXT", "5"}) + t.st({"", "TRIG", "E"}) +
      t.st({"", "ACTION", "WIN"});
  EXPECT_EQ(t.compile(source), source);
  EXPECT_EQ(t.filed(), (std::vector<std::string>{
      "g000=0,5,0,1,0,-1,-1,0,-1,-1,12,-1,9,-1,22,-1,1,-1",
      "g001=0,5,0,1,0,-1,-1,0,-1,-1,9,-1,-1,100,20,-1,-1,-1",
      "g002=1,2,2,1,7,-1,5,4,-1,6,9,-1,-1,1,22,-1,3,-1",
      "g003=0,2,0,1,0,-1,-1,0,-1,-1,9,-1,-1,2,22,-1,4,-1",
      "g004=0,0,0,1,0,-1,-1,0,-1,-1,9,-1,-1,3,9,-1,-1,4",
      "g005=0,4,3,0,7,-1,1,4,-1,2,9,-1,-1,1,22,-1,6,-1",
      "g006=0,4,0,1,0,-1,-1,0,-1,-1,9,-1,-1,2,22,-1,7,-1",
      "g007=0,4,0,1,0,-1,-1,0,-1,-1,9,-1,-1,3,22,-1,8,-1",
      "g008=0,4,0,1,0,-1,-1,0,-1,-1,9,-1,-1,4,9,-1,-1,5",
      "g009=0,4,0,0,0,-1,-1,0,-1,-1,20,-1,-1,-1,0,-1,-1,-1",
  }));
}

// An EVENT after an action goes into the same line; an AND or OR after an
// action finds the line filed, and it and the actions after it are checked
// only. The numbers of the following triggers stay those that the first
// pass gave (FORCE names them).
TEST(Actions, ClausesAfterAnActionKeepTheNumbersInStep) {
  TriggerRig t;
  std::string source =
      t.st({"GOOD", "TRIG", "A"}) + t.st({"", "ACTION", "TEXT", "1"}) +
      t.st({"", "ACTION", "TEXT", "2"}) + t.st({"", "EVENT", "TIME", "5"}) +
      t.st({"", "ACTION", "TEXT", "3"}) + t.st({"", "TRIG", "B"}) +
      t.st({"", "ACTION", "TEXT", "4"}) + t.st({"", "AND", "TIME", "6"}) +
      t.st({"", "ACTION", "FORCE", "C"}) + t.st({"", "TRIG", "C"}) +
      t.st({"", "ACTION", "FORCE", "C"});
  EXPECT_EQ(t.compile(source), source);
  EXPECT_EQ(t.filed(), (std::vector<std::string>{
      "g000=0,4,0,1,7,-1,5,0,-1,-1,9,-1,-1,1,22,-1,1,-1",
      "g001=0,4,0,1,0,-1,-1,0,-1,-1,9,-1,-1,2,9,-1,-1,3",
      "g002=0,4,0,0,0,-1,-1,0,-1,-1,9,-1,-1,4,0,-1,-1,-1",
      "g003=0,4,0,0,0,-1,-1,0,-1,-1,12,-1,3,-1,0,-1,-1,-1",
  }));
}

// The trigger library with four records of "[Trigs]": the empty line, the
// header and two lines, so trigger numbers 0 and 1.
std::string two_trigger_library() {
  std::string library = testing::trigger_library();
  return library.replace(library.find("23=[Trigs],20"), 13, "23=[Trigs],4");
}

// What the first pass refused (message 26) is checked but never filed: the
// action that found no number for its chain, a header and all its clauses.
// The duplicate test and the trigger look-up know only the numbered names.
TEST(Actions, RefusedTriggersAreCheckedAndNotFiled) {
  TriggerRig t(two_trigger_library());
  std::string a = t.st({"GOOD", "TRIG", "A"}) + t.st({"", "ACTION", "TEXT", "1"});
  std::string b = t.st({"", "TRIG", "B"}) + t.st({"", "ACTION", "TEXT", "2"}) +
                  t.st({"", "ACTION", "TEXT", "3"});
  std::string b3 = t.st({"", "ACTION", "TEXT", "4"});
  std::string c = t.st({"", "TRIG", "C"});
  std::string c1 = t.st({"", "EVENT", "BOGUS"});
  std::string c2 = t.st({"", "ACTION", "FORCE", "C"});
  std::string again = t.st({"", "TRIG", "A"});
  std::string again1 = t.st({"", "ACTION", "FORCE", "A"});
  std::string end = t.st({"", "TRIG"});
  EXPECT_EQ(t.compile(a + b + b3 + c + c1 + c2 + again + again1 + end),
            a + b + b3 + t.note(2, kMsgTableFull) + c + t.note(3, kMsgTableFull) +
                c1 + t.note(3, kMsgUnknownEvent) + c2 +
                t.note(4, kMsgUnknownTrigger) + again +
                t.note(3, kMsgTableFull) + t.note(3, kMsgDuplicateTrigger) +
                again1 + end);
  EXPECT_EQ(t.filed(), (std::vector<std::string>{
      "g000=0,4,0,0,0,-1,-1,0,-1,-1,9,-1,-1,1,0,-1,-1,-1",
      "g001=0,4,0,1,0,-1,-1,0,-1,-1,9,-1,-1,2,9,-1,-1,3",
  }));
  EXPECT_EQ(t.groups.trigger.TRIGNO, 1);
  EXPECT_EQ(t.groups.trigger.current.number(), kNoTrigger);
}

// Errors in every column of a trigger group (annotated as the end-to-end
// case "errors" shows) still give whole lines of 18 values: the look-ups
// that fail write the row they leave, the chain runs on.
TEST(Actions, ErrorsInEveryColumnStillFileWholeLines) {
  TriggerRig t;
  t.compile(t.st({"GOOD", "TRIG", "ALARM"}) + t.st({"", "ACTION", "WIN"}) +
            t.st({"NOBODY", "TRIG", "ALARM", "X", "X", "X", "X", "X", "X", "X", "X"}) +
            t.st({"GOOD", "EVENT", "TIME", "X"}) + t.st({"", "OR", "BOGUS"}) +
            t.st({"", "ACTION", "BOGUS"}) + t.st({"", "ACTION", "FORCE", "NOSUCH"}) +
            t.st({"", "ACTION", "FLARE", "", "NOWHERE", "200", "-200"}) +
            t.st({"", "ACTION", "DROP", "", "", "", "", "NO", "TE", "AM"}));
  EXPECT_EQ(t.ctx.diag.NERR, 20);
  EXPECT_EQ(t.filed(), (std::vector<std::string>{
      "g000=0,4,0,0,0,-1,-1,0,-1,-1,20,-1,-1,-1,0,-1,-1,-1",
      "g001=0,4,2,1,7,-1,0,4,-1,0,4,-1,-1,0,22,-1,2,-1",
      "g002=0,4,0,1,0,-1,-1,0,-1,-1,12,-1,1,-1,22,-1,3,-1",
      "g003=0,4,0,1,0,-1,-1,0,-1,-1,3,-1,-1,-1,7,1,-1,-1",
  }));
}

}  // namespace
}  // namespace tolk
