// The check that every trigger and team type the first pass counted has
// its line: a compile that files one line less ends in the fatal report.
#include "source/filed_groups.h"

#include <gtest/gtest.h>

#include "core/sections.h"
#include "library/record_store.h"
#include "platform/failure.h"
#include "statements/compiled_mission.h"

namespace tolk {
namespace {

using testing::CompiledMission;

// Two triggers (the second a chain of two lines) and two team types.
std::string groups(const CompiledMission& m) {
  return m.st({"GOOD", "TRIG", "ONE"}) + m.st({"", "ACTION", "WIN"}) +
         m.st({"", "TRIG", "TWO"}) + m.st({"", "ACTION", "WIN"}) +
         m.st({"", "ACTION", "WIN"}) + m.st({"", "ACTION", "WIN"}) +
         m.st({"", "TEAM", "A"}) + m.st({"", "STEP", "WAIT"}) +
         m.st({"", "TEAM", "B"}) + m.st({"", "STEP", "WAIT"});
}

// The message of the fatal report for the compile's record store with the
// last line of `section` blanked out, as if it had never been filed; "" when
// the check passes.
std::string failure_without_last_line(long section) {
  CompiledMission m;
  m.compile(groups(m));
  EXPECT_EQ(m.ctx.diag.NERR, 0);
  EXPECT_EQ(m.ctx.names.NTRIG, 2);
  EXPECT_EQ(m.ctx.names.NTT, 1);
  if (section >= 0) overwrite_record(m.ctx, section, m.ctx.store.SPOS[section], "");
  try {
    check_groups_filed(m.ctx);
  } catch (const FatalError& failure) {
    EXPECT_EQ(failure.number, kInternalError);
    return failure.detail;
  }
  return "";
}

TEST(FiledGroups, ACompileThatFilesOneLineLessEndsInTheFatalReport) {
  EXPECT_EQ(failure_without_last_line(-1), "");
  EXPECT_EQ(failure_without_last_line(kTriggerSection), "Internal error: TRIG 2 not filed");
  EXPECT_EQ(failure_without_last_line(kTeamTypeSection), "Internal error: TEAM 1 not filed");
}

TEST(FiledGroups, ARunWithErrorsIsNotChecked) {
  CompiledMission m;
  m.compile(groups(m));
  overwrite_record(m.ctx, kTriggerSection, m.ctx.store.SPOS[kTriggerSection], "");
  m.ctx.diag.NERR = 1;
  EXPECT_NO_THROW(check_groups_filed(m.ctx));
}

}  // namespace
}  // namespace tolk
