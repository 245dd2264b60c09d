#include "common/look_ups.h"

#include <gtest/gtest.h>

#include <functional>

#include "library/library_file.h"
#include "test_support.h"

namespace tolk {
namespace {

// A look-up as the tests call it: the word and the column reported at.
using Find = std::function<long(Context&, const std::string&, long)>;

using PlainLookUp = long (*)(const Library&, SourceStatement&, const std::string&, long,
                             Diagnostics&);
using NamedLookUp = long (*)(const Library&, const NameTables&, SourceStatement&,
                             const std::string&, long, Diagnostics&);
using TranslatingLookUp = Translation (*)(const Library&, SourceStatement&, const std::string&,
                                          long, Diagnostics&);

Find plain(PlainLookUp find) {
  return [find](Context& ctx, const std::string& word, long column) {
    return find(*ctx.lib, ctx.statement, word, column, ctx.diag);
  };
}

Find named(NamedLookUp find) {
  return [find](Context& ctx, const std::string& word, long column) {
    return find(*ctx.lib, ctx.names, ctx.statement, word, column, ctx.diag);
  };
}

Find translated(TranslatingLookUp find) {
  return [find](Context& ctx, const std::string& word, long column) {
    return find(*ctx.lib, ctx.statement, word, column, ctx.diag).row;
  };
}

Find object_types(long categories) {
  return [categories](Context& ctx, const std::string& word, long column) {
    return find_object_type(*ctx.lib, ctx.statement, word, column, categories, ctx.diag);
  };
}

const Find kFindGlobal = [](Context& ctx, const std::string& word, long) {
  return find_global(ctx.names, ctx.statement, word);
};
const Find kSearchObjectType = [](Context& ctx, const std::string& word, long) {
  return search_object_type(*ctx.lib, ctx.statement, word);
};

// Reports are counted (PASS 2) and their message numbers kept; the
// annotation lines themselves belong to the diagnostic report's tests.
// A statement line without a blank column.
const std::string kNoBlankColumn(80, 'X');

class LookUp : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.reader.PASS = 2;
    ctx.diag.active = true;
    ctx.statement.line = kNoBlankColumn;
    // Each message reads its own number, so that a report names it.
    Library& lib = testing::library_to_change(ctx);
    for (long n = 1; n <= lib.MSG.upper(); n++) lib.MSG[n] = std::to_string(n);
  }
  // Runs `find` on `word` at `column` with HIT at `before`; gives the
  // message reported (0 for none). The row given is HIT afterwards.
  long run(const Find& find, const std::string& word, long before = 77,
           long column = 4) {
    ctx.statement.HIT = before;
    long errors = ctx.diag.NERR;
    long row = find(ctx, word, column);
    EXPECT_EQ(row, ctx.statement.HIT) << word;
    if (ctx.diag.NERR == errors) return 0;
    const Diagnostic& reported = ctx.diag.list.back();
    EXPECT_EQ(reported.column, column) << word;
    return std::stol(reported.text);
  }
  testing::Rig rig;
  Context& ctx = rig.ctx;
};

TEST_F(LookUp, FixedRangesPresetsAndMessages) {
  struct Case {
    const char* name;
    Find find;
    Table<std::string>* keys;
    long first, last;  // the range searched
    long preset;       // HIT after a miss; 77 when unchanged
    long message;
  };
  const Case cases[] = {
      {"direction", plain(find_direction), &testing::library_to_change(ctx).DNAM, 0, 15, 0, 4},
      {"owner", translated(find_owner), &testing::library_to_change(ctx).HNAM, 0, 20, 77, 1},
      {"special weapon", plain(find_special_weapon), &testing::library_to_change(ctx).L8NAM, 0, 7, 77, 6},
      {"order", translated(find_order), &testing::library_to_change(ctx).MNAM, 0, 22, 77, 2},
      {"target kind", plain(find_target_kind), &testing::library_to_change(ctx).L10NAM, 1, 11, 77, 3},
      {"formation", plain(find_formation), &testing::library_to_change(ctx).L11NAM, 0, 13, 77, 5},
      {"event", plain(find_event), &testing::library_to_change(ctx).ENAM, 0, 32, 77, 8},
      {"action", plain(find_action), &testing::library_to_change(ctx).ANAM, 0, 36, 77, 9},
      {"team mission", plain(find_team_mission), &testing::library_to_change(ctx).TMNAM, 0, 16, 77, 7},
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
    EXPECT_EQ(ctx.statement.HIT, c.first);
    EXPECT_EQ(run(c.find, "LAST"), 0);
    EXPECT_EQ(ctx.statement.HIT, c.last - 1);
    for (const char* absent : {"BEYOND", "BEFORE", "NOWHERE", "first"}) {
      EXPECT_EQ(run(c.find, absent), c.message) << absent;
      EXPECT_EQ(ctx.statement.HIT, c.preset) << absent;
    }
  }
}

TEST_F(LookUp, TranslatingLookUps) {
  Translation order = find_order(*ctx.lib, ctx.statement, "ATTACK", 11, ctx.diag);
  EXPECT_EQ(order.row, 1);
  EXPECT_EQ(order.text, "Attack");
  Translation owner = find_owner(*ctx.lib, ctx.statement, "GOOD", 1, ctx.diag);
  EXPECT_EQ(owner.row, 4);
  EXPECT_EQ(owner.text, "GoodGuy");
  // An absent word keeps itself and the row found before.
  owner = find_owner(*ctx.lib, ctx.statement, "NOBODY", 1, ctx.diag);
  EXPECT_EQ(owner.row, 4);
  EXPECT_EQ(owner.text, "NOBODY");
}

TEST_F(LookUp, OwnerReportFollowsTheRawColumn) {
  Find owner = translated(find_owner);  // column 1: positions 1 to 6
  for (const char* line : {"", "      EVENT", "   "}) {
    ctx.statement.line = line;
    EXPECT_EQ(run(owner, "NOBODY", 77, 1), 0) << "'" << line << "'";
    EXPECT_EQ(ctx.statement.HIT, 77);
  }
  ctx.statement.line = "    x EVENT";
  EXPECT_EQ(run(owner, "NOBODY", 77, 1), 1);
  ctx.statement.line = "\t";  // a tab is not a blank
  EXPECT_EQ(run(owner, "NOBODY", 77, 1), 1);
}

TEST_F(LookUp, ObjectTypes) {
  Find placed = object_types(23);
  EXPECT_EQ(run(placed, "FACT"), 0);
  EXPECT_EQ(ctx.statement.HIT, 0);
  EXPECT_EQ(run(placed, "LIGHTTANK"), 0);
  EXPECT_EQ(ctx.statement.HIT, 3);
  EXPECT_EQ(run(placed, "NOSUCH"), 16);
  EXPECT_EQ(ctx.statement.HIT, 0);
  EXPECT_EQ(run(placed, "BADGER"), 17);  // category 450, bit 8
  EXPECT_EQ(ctx.statement.HIT, 6);
  EXPECT_EQ(run(object_types(8), "BADR"), 0);
  // Categories without a CATBIT are never accepted.
  testing::library_to_change(ctx).TYCAT[7] = 50;
  testing::library_to_change(ctx).TYNAM[7] = testing::library_to_change(ctx).TYNAM2[7] = "LOW";
  testing::library_to_change(ctx).TYCAT[8] = 650;
  testing::library_to_change(ctx).TYNAM[8] = testing::library_to_change(ctx).TYNAM2[8] = "HIGH";
  testing::library_to_change(ctx).TYCAT[139] = 100;
  testing::library_to_change(ctx).TYNAM[139] = testing::library_to_change(ctx).TYNAM2[139] = "LAST";
  testing::library_to_change(ctx).TYNAM[140] = testing::library_to_change(ctx).TYNAM2[140] = "BEYOND";
  index_library(testing::library_to_change(ctx));
  Find any = object_types(31);
  EXPECT_EQ(run(any, "LOW"), 17);
  EXPECT_EQ(run(any, "HIGH"), 17);
  EXPECT_EQ(run(any, "LAST"), 0);
  EXPECT_EQ(ctx.statement.HIT, 139);
  EXPECT_EQ(run(any, "BEYOND"), 16);
  // The silent search only searches.
  EXPECT_EQ(run(kSearchObjectType, "NOSUCH"), 0);
  EXPECT_EQ(ctx.statement.HIT, 0);
  EXPECT_EQ(run(kSearchObjectType, "LOW"), 0);
  EXPECT_EQ(ctx.statement.HIT, 7);
}

TEST_F(LookUp, MissionNames) {
  EXPECT_EQ(run(named(find_team_type), ""), 11);  // no team types collected
  EXPECT_EQ(ctx.statement.HIT, -1);
  EXPECT_EQ(run(named(find_trigger), ""), 10);
  EXPECT_EQ(ctx.statement.HIT, -1);
  ctx.names.NTRIG = 1;
  ctx.names.TNAM[0] = "T0";
  ctx.names.TNAM[1] = "T1";
  ctx.names.TNAM[2] = "T2";
  EXPECT_EQ(run(named(find_trigger), "T1"), 0);
  EXPECT_EQ(ctx.statement.HIT, 1);
  EXPECT_EQ(run(named(find_trigger), "T2"), 10);
  EXPECT_EQ(ctx.statement.HIT, -1);
  ctx.names.NTT = 0;
  ctx.names.TTNAM[0] = "TEAM";
  EXPECT_EQ(run(named(find_team_type), "TEAM"), 0);
  EXPECT_EQ(ctx.statement.HIT, 0);
  // The index that the first pass makes of the names (index_names) finds
  // the first entry of a name given twice; an index made for fewer names is
  // not used, the table is searched.
  index_names(ctx.names);
  ctx.names.NTRIG = 2;
  ctx.names.TNAM[2] = "T1";
  ctx.names.NTT = 1;
  ctx.names.TTNAM[1] = "TEAM";
  for (bool indexed : {false, true}) {
    if (indexed) index_names(ctx.names);
    EXPECT_EQ(run(named(find_trigger), "T1"), 0);
    EXPECT_EQ(ctx.statement.HIT, 1);
    EXPECT_EQ(first_trigger_named(ctx.names, "T0"), 0);
    EXPECT_EQ(run(named(find_team_type), "TEAM"), 0);
    EXPECT_EQ(ctx.statement.HIT, 0);
    EXPECT_EQ(first_team_type_named(ctx.names, "NONE"), -1);
  }
}

TEST_F(LookUp, GlobalsNeverReport) {
  ctx.names.GNAM[0] = "G0";
  ctx.names.GNAM[1] = "G1";
  ctx.names.GNAM[2] = "G2";
  ctx.names.GNAM[60] = "G60";
  ctx.names.NGLOB = 1;
  EXPECT_EQ(run(kFindGlobal, "G1"), 0);
  EXPECT_EQ(ctx.statement.HIT, 1);
  for (const char* absent : {"G0", "G2", "G60"}) {
    EXPECT_EQ(run(kFindGlobal, absent), 0);
    EXPECT_EQ(ctx.statement.HIT, 77);
  }
  ctx.names.NGLOB = 99;  // never beyond the 60 names of the table
  EXPECT_EQ(run(kFindGlobal, "G60"), 0);
  EXPECT_EQ(ctx.statement.HIT, 60);
}

TEST_F(LookUp, FailedLookUpsKeepHit) {
  EXPECT_EQ(run(plain(find_team_mission), "NOSUCH", 5), 7);
  EXPECT_EQ(run(plain(find_event), "NOSUCH", ctx.statement.HIT), 8);
  EXPECT_EQ(ctx.statement.HIT, 5);
}

TEST_F(LookUp, EmptyProbeMatchesTheFirstEmptyEntry) {
  EXPECT_EQ(run(plain(find_special_weapon), ""), 0);  // entries 0 and 1 are filled
  EXPECT_EQ(ctx.statement.HIT, 2);
  EXPECT_EQ(run(plain(find_direction), ""), 4);  // entries 0 to 15 are all filled
  EXPECT_EQ(run(plain(find_target_kind), "NONE"), 3);  // entry 0 is never matched
}

}  // namespace
}  // namespace tolk
