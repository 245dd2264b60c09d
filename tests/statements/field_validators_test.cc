#include "statements/field_validators.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tolk {
namespace {

// Reports are counted (PASS 2) and their message numbers kept; the
// annotation lines themselves belong to the diagnostic report's tests.
class LookUp : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.PASS = 2;
    ctx.COLNO = 4;
    ctx.statement_line = std::string(80, 'X');  // no raw column is blank
  }
  // Runs `find` on `word` with HIT at `before`; gives the message reported
  // (0 for none).
  long run(void (*find)(Context&), const std::string& word, long before = 77) {
    ctx.PROBE = word;
    ctx.HIT = before;
    ctx.MSGNO = 0;
    long errors = ctx.NERR;
    find(ctx);
    return ctx.NERR == errors ? 0 : ctx.MSGNO;
  }
  testing::Rig rig;
  Context& ctx = rig.ctx;
};

TEST_F(LookUp, FixedRangesPresetsAndMessages) {
  struct Case {
    const char* name;
    void (*find)(Context&);
    Table<std::string>* keys;
    long first, last;  // the range searched
    long preset;       // HIT after a miss; 77 when unchanged
    long message;
  };
  const Case cases[] = {
      {"T6", FIND_T6, &ctx.DNAM, 0, 15, 0, 4},
      {"T7", FIND_T7, &ctx.HNAM, 0, 20, 77, 1},
      {"T8", FIND_T8, &ctx.L8NAM, 0, 7, 77, 6},
      {"T9", FIND_T9, &ctx.MNAM, 0, 22, 77, 2},
      {"T10", FIND_T10, &ctx.L10NAM, 1, 11, 77, 3},
      {"T11", FIND_T11, &ctx.L11NAM, 0, 13, 77, 5},
      {"T12", FIND_T12, &ctx.ENAM, 0, 32, 77, 8},
      {"T13", FIND_T13, &ctx.ANAM, 0, 36, 77, 9},
      {"T14", FIND_T14, &ctx.TMNAM, 0, 16, 77, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Table<std::string>& keys = *c.keys;
    keys[c.first] = "FIRST";
    keys[c.last] = "LAST";
    keys[c.last - 1] = "LAST";  // a duplicate: the lower index wins
    if (keys.holds(c.last + 1)) keys[c.last + 1] = "BEYOND";
    if (c.first > 0) keys[c.first - 1] = "BEFORE";

    EXPECT_EQ(run(c.find, "FIRST"), 0);
    EXPECT_EQ(ctx.HIT, c.first);
    EXPECT_EQ(run(c.find, "LAST"), 0);
    EXPECT_EQ(ctx.HIT, c.last - 1);
    for (const char* absent : {"BEYOND", "BEFORE", "NOWHERE", "first"}) {
      EXPECT_EQ(run(c.find, absent), c.message) << absent;
      EXPECT_EQ(ctx.HIT, c.preset) << absent;
      EXPECT_EQ(ctx.PROBE, absent);
      EXPECT_EQ(ctx.COLNO, 4);
    }
  }
}

TEST_F(LookUp, TranslatingLookUps) {
  EXPECT_EQ(run(FIND_T9, "ATTACK"), 0);
  EXPECT_EQ(ctx.HIT, 1);
  EXPECT_EQ(ctx.PROBE, "Attack");
  EXPECT_EQ(run(FIND_T7, "GOOD"), 0);
  EXPECT_EQ(ctx.HIT, 4);
  EXPECT_EQ(ctx.PROBE, "GoodGuy");
}

TEST_F(LookUp, OwnerReportFollowsTheRawColumn) {
  ctx.COLNO = 1;  // positions 1 to 6
  for (const char* line : {"", "      EVENT", "   "}) {
    ctx.statement_line = line;
    EXPECT_EQ(run(FIND_T7, "NOBODY"), 0) << "'" << line << "'";
    EXPECT_EQ(ctx.HIT, 77);
  }
  ctx.statement_line = "    x EVENT";
  EXPECT_EQ(run(FIND_T7, "NOBODY"), 1);
  ctx.statement_line = "\t";  // a tab is not a blank
  EXPECT_EQ(run(FIND_T7, "NOBODY"), 1);
}

TEST_F(LookUp, ObjectTypes) {
  ctx.TYPEMASK = 23;
  EXPECT_EQ(run(FIND_TYPE, "FACT"), 0);
  EXPECT_EQ(ctx.HIT, 0);
  EXPECT_EQ(run(FIND_TYPE, "LIGHTTANK"), 0);
  EXPECT_EQ(ctx.HIT, 3);
  EXPECT_EQ(run(FIND_TYPE, "NOSUCH"), 16);
  EXPECT_EQ(ctx.HIT, 0);
  EXPECT_EQ(run(FIND_TYPE, "BADGER"), 17);  // category 450, bit 8
  EXPECT_EQ(ctx.HIT, 6);
  ctx.TYPEMASK = 8;
  EXPECT_EQ(run(FIND_TYPE, "BADR"), 0);
  // Categories without a CATBIT are never accepted.
  ctx.TYCAT[7] = 50;
  ctx.TYNAM[7] = ctx.TYNAM2[7] = "LOW";
  ctx.TYCAT[8] = 650;
  ctx.TYNAM[8] = ctx.TYNAM2[8] = "HIGH";
  ctx.TYCAT[139] = 100;
  ctx.TYNAM[139] = ctx.TYNAM2[139] = "LAST";
  ctx.TYNAM[140] = ctx.TYNAM2[140] = "BEYOND";
  ctx.TYPEMASK = 31;
  EXPECT_EQ(run(FIND_TYPE, "LOW"), 17);
  EXPECT_EQ(run(FIND_TYPE, "HIGH"), 17);
  EXPECT_EQ(run(FIND_TYPE, "LAST"), 0);
  EXPECT_EQ(ctx.HIT, 139);
  EXPECT_EQ(run(FIND_TYPE, "BEYOND"), 16);
  // Above 31 the look-up only searches.
  ctx.TYPEMASK = 32;
  EXPECT_EQ(run(FIND_TYPE, "NOSUCH"), 0);
  EXPECT_EQ(ctx.HIT, 0);
  EXPECT_EQ(run(FIND_TYPE, "LOW"), 0);
  EXPECT_EQ(ctx.HIT, 7);
}

TEST_F(LookUp, MissionNames) {
  EXPECT_EQ(run(FIND_TEAMTYPE, ""), 11);  // no team types collected
  EXPECT_EQ(ctx.HIT, -1);
  EXPECT_EQ(run(FIND_TRIGGER, ""), 10);
  EXPECT_EQ(ctx.HIT, -1);
  ctx.NTRIG = 1;
  ctx.TNAM[0] = "T0";
  ctx.TNAM[1] = "T1";
  ctx.TNAM[2] = "T2";
  EXPECT_EQ(run(FIND_TRIGGER, "T1"), 0);
  EXPECT_EQ(ctx.HIT, 1);
  EXPECT_EQ(run(FIND_TRIGGER, "T2"), 10);
  EXPECT_EQ(ctx.HIT, -1);
  ctx.NTT = 0;
  ctx.TTNAM[0] = "TEAM";
  EXPECT_EQ(run(FIND_TEAMTYPE, "TEAM"), 0);
  EXPECT_EQ(ctx.HIT, 0);
}

TEST_F(LookUp, GlobalsNeverReport) {
  ctx.GNAM[0] = "G0";
  ctx.GNAM[1] = "G1";
  ctx.GNAM[2] = "G2";
  ctx.GNAM[60] = "G60";
  ctx.NGLOB = 1;
  EXPECT_EQ(run(FIND_GLOBAL, "G1"), 0);
  EXPECT_EQ(ctx.HIT, 1);
  for (const char* absent : {"G0", "G2", "G60"}) {
    EXPECT_EQ(run(FIND_GLOBAL, absent), 0);
    EXPECT_EQ(ctx.HIT, 77);
  }
  ctx.NGLOB = 99;  // never beyond the 60 names of the table
  EXPECT_EQ(run(FIND_GLOBAL, "G60"), 0);
  EXPECT_EQ(ctx.HIT, 60);
}

TEST_F(LookUp, FailedLookUpsKeepHit) {
  EXPECT_EQ(run(FIND_T14, "NOSUCH", 5), 7);
  EXPECT_EQ(run(FIND_T12, "NOSUCH", ctx.HIT), 8);
  EXPECT_EQ(ctx.HIT, 5);
}

TEST_F(LookUp, EmptyProbeMatchesTheFirstEmptyEntry) {
  EXPECT_EQ(run(FIND_T8, ""), 0);  // entries 0 and 1 are filled
  EXPECT_EQ(ctx.HIT, 2);
  EXPECT_EQ(run(FIND_T6, ""), 4);  // entries 0 to 15 are all filled
  EXPECT_EQ(run(FIND_T10, "NONE"), 3);  // entry 0 is never matched
}

}  // namespace
}  // namespace tolk
