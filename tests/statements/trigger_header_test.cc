// The trigger header: the flags, the duplicate test, which headers open a
// trigger, and the symbols they give.
#include "statements/trigger_header.h"

#include <gtest/gtest.h>

#include "core/messages.h"
#include "statements/trigger_fixture.h"

namespace tolk {
namespace {

using testing::TriggerRig;

// Columns 4 to 11 of the header give the flag code; each column with a
// letter other than R, F and O draws message 14 once. (Columns 6 and 7 are
// also the offset columns, which want numbers: the cases leave them empty.)
TEST(TriggerHeader, FlagLettersGiveTheFlagCode) {
  static const struct {
    std::vector<std::string> flags;  // columns 4, 5, ...
    const char* code;
    std::vector<long> bad_columns;
  } cases[] = {
      {{}, "0", {}},
      {{"O"}, "0", {}},
      {{"R"}, "1", {}},
      {{"r"}, "1", {}},  // columns are upper-cased
      {{"F"}, "2", {}},
      {{"RF"}, "2", {}},
      {{"R", "", "", "", "F"}, "2", {}},  // columns 4 and 8: F wins
      {{"O R"}, "1", {}},
      {{"X"}, "0", {4}},
      {{"RX"}, "1", {4}},  // the R found still counts
      {{"", "Y", "", "", "", "", "", "FZZ"}, "2", {5, 11}},
  };
  for (const auto& c : cases) {
    TriggerRig t;
    std::vector<std::string> fields = {"GOOD", "TRIG", "A"};
    fields.insert(fields.end(), c.flags.begin(), c.flags.end());
    SCOPED_TRACE(t.st(fields));
    std::string header = t.st(fields);
    std::string notes;
    for (long column : c.bad_columns)
      notes += t.note(column, kMsgBadCharacter, " [ RFO]");
    std::string action = t.st({"", "ACTION", "WIN"});
    EXPECT_EQ(t.compile(header + action), header + notes + action);
    EXPECT_EQ(t.filed(), (std::vector<std::string>{
                             "g000=" + std::string(c.code) +
                             ",4,0,0,0,-1,-1,0,-1,-1,20,-1,-1,-1,0,-1,-1,-1"}));
  }
}

// Message 18 on the second of two equal names only (letter case does not
// tell names apart); empty names are never duplicates. A duplicate still
// opens its trigger with the next number.
TEST(TriggerHeader, TheSecondOfTwoEqualNamesIsReported) {
  TriggerRig t;
  std::string action = t.st({"", "ACTION", "WIN"});
  std::string source, expected;
  static const struct {
    const char* name;
    bool reported;
  } headers[] = {{"A", false}, {"B", false}, {"A", true},
                 {"", false},  {"", false},  {"b", true}};
  for (const auto& h : headers) {
    std::string header = t.st({"GOOD", "TRIG", h.name});
    source += header + action;
    expected += header + (h.reported ? t.note(3, kMsgDuplicateTrigger) : "") + action;
  }
  EXPECT_EQ(t.compile(source), expected);
  std::vector<std::string> lines = t.filed();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[5], "g005=0,4,0,0,0,-1,-1,0,-1,-1,20,-1,-1,-1,0,-1,-1,-1");
}

// Only a header followed by an EVENT or an action opens a trigger; the
// others use no number and leave no symbol.
TEST(TriggerHeader, AHeaderWithoutEventOrActionOpensNoTrigger) {
  TriggerRig t;
  std::string source =
      t.st({"GOOD", "TRIG", "X"}) +  // another header follows
      t.st({"", "TRIG", "Y"}) + t.st({"", "EVENT", "TIME", "1"}) +
      t.st({"", "ACTION", "WIN"}) +
      t.st({"", "TRIG", "Z"}) +  // an OR follows: it and the action that
      t.st({"", "OR", "TIME", "2"}) +  // follows have no open trigger
      t.st({"", "ACTION", "TEXT", "3"}) + t.st({"", "TRIG", "V"}) +
      t.st({"", "ACTION", "FORCE", "V"}) +
      t.st({"", "TRIG", "W"});  // the end of the source follows
  EXPECT_EQ(t.compile(source), source);
  EXPECT_EQ(t.filed(), (std::vector<std::string>{
                           "g000=0,4,0,0,7,-1,1,0,-1,-1,20,-1,-1,-1,0,-1,-1,-1",
                           "g001=0,4,0,0,0,-1,-1,0,-1,-1,12,-1,1,-1,0,-1,-1,-1"}));
  EXPECT_EQ(t.groups.trigger.TRIGNO, 1);
  EXPECT_EQ(t.groups.trigger.current.number(), kNoTrigger);
}

TEST(TriggerHeader, TheSymbolNamesTheOpenTrigger) {
  TriggerRig t;
  t.compile(t.st({"GOOD", "TRIG", "A"}) + t.st({"", "ACTION", "WIN"}) +
            t.st({"", "TRIG", "B"}) + t.st({"", "EVENT", "TIME", "1"}) +
            t.st({"", "ACTION", "WIN"}) + t.st({"", "ACTION", "WIN"}) +
            t.st({"", "ACTION", "WIN"}));
  // The chain moved the number on; the symbol stays the header's.
  EXPECT_EQ(t.groups.trigger.TRIGNO, 2);
  EXPECT_EQ(t.groups.trigger.current.number(), 1);
}

}  // namespace
}  // namespace tolk
