// The names that the first pass collects and the cell resolution.
#include "source/first_pass.h"

#include "driver/stages.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/record_store.h"
#include "test_support.h"

namespace tolk {
namespace {

// A source compiled by the first pass alone, on the small library with the
// map frame X 10, Y 20, width 50, height 40.
class FirstPass : public ::testing::Test {
 protected:
  explicit FirstPass(const std::string& library = testing::small_library())
      : rig(library) {
    ctx.run.source_file = "SCEN.DEF";
    ctx.frame.MAPX = 10, ctx.frame.MAPY = 20, ctx.frame.MAPW = 50, ctx.frame.MAPH = 40;
  }

  // A statement line with `fields` in columns 1, 2, ...
  std::string st(const std::vector<std::string>& fields) {
    return testing::statement_line(ctx, fields) + "\n";
  }

  void run(const std::string& source) {
    rig.folder.write("SCEN.DEF", source);
    StagePlan plan;
    plan.last = Stage::kFirstPass;
    plan.prepare_store = true;
    plan.import_map = false;
    run_stages(ctx, plan);
  }

  // The cell of `name` defined `nth` (from 1).
  long cell(const std::string& name, int nth = 1) {
    for (long i = 1; i <= ctx.names.NCELL; i++)
      if (ctx.names.CNAM[i] == name && --nth == 0) return i;
    ADD_FAILURE() << "no cell " << name;
    return 0;
  }

  testing::Rig rig;
  Context& ctx = rig.ctx;
};

TEST_F(FirstPass, CellsResolveAlongChainsAndCarets) {
  run("[TOLK]\n" +
      st({"", "CELL", "", "LOST", "^", "", "1"}) +  // "^" before any cell
      st({"GOOD", "CELL", "7", "A1", "A2", "1"}) +  // a chain defined backwards
      st({"", "", "", "A2", "A3", "1"}) +
      st({"", "", "", "A3", "A4", "1"}) +
      st({"", "", "", "A4", "1000"}) +
      st({"", "", "", "B1", "2000"}) +
      st({"", "", "", "B2", "^", "", "1"}) +
      st({"", "", "", "B3", "^", "", "1"}) +
      st({"", "", "", "MIDDLE", "@CENTER"}) +
      st({"", "", "", "RING1", "RING2"}) +
      st({"", "", "", "RING2", "RING1"}) +
      st({"", "", "", "TAIL", "RING1", "1"}) +
      st({"", "", "", "HOME", "1000", "", "5"}) +
      st({"", "", "", "FAR", "HOME", "1"}) +
      st({"", "", "", "HOME", "", "3", "3"}) +
      st({"", "ITEM", "LIGHTTANK", "TANK"}));
  static const struct {
    const char* name;
    int nth;
    const char* cpos;
    float cres;
    int cwp;
  } cases[] = {
      {"LOST", 1, "", -1, 0},  // continues an empty entry
      {"A1", 1, "A2", 1384, 1},     {"A2", 1, "A3", 1256, 1},
      {"A3", 1, "A4", 1128, 1},     {"A4", 1, "1000", 1000, 1},
      {"B2", 1, "2000", 2001, 1},   {"B3", 1, "2000", 2002, 1},
      {"MIDDLE", 1, "5155", 5155, 1},
      {"RING1", 1, "RING2", -1, 0}, {"RING2", 1, "RING1", -1, 0},
      {"TAIL", 1, "RING1", -1, 0},
      {"FAR", 1, "HOME", 1133, 1},  // against the first HOME only
      {"HOME", 2, "0", 387, 2},     {"TANK", 1, "0", 0, 1},
  };
  for (const auto& c : cases) {
    long i = cell(c.name, c.nth);
    EXPECT_EQ(ctx.names.CPOS[i], c.cpos) << c.name;
    EXPECT_EQ(ctx.names.CRES[i], c.cres) << c.name;
    EXPECT_EQ(ctx.names.CWP[i], c.cwp) << c.name;
  }
  EXPECT_EQ(ctx.names.CNS[cell("B3")], 0);
  EXPECT_EQ(ctx.names.CWE[cell("B3")], 2);
}

TEST_F(FirstPass, OnlyStatementsWithAPlaceDefineCells) {
  run("[TOLK]\n" +
      st({"GOOD", "TRIG", "T", "NOTHEAD", "100"}) +
      st({"GOOD", "ACTION", "WIN", "ACT", "100"}) +
      st({"GOOD", "TEAM", "X", "TEAMPOS", "", "1"}) +
      st({"GOOD", "MEMBER", "RIFLE", "NOTMEMBER", "100"}) +
      st({"GOOD", "EVENT", "TIME", "NOTEVENT"}) +
      st({"GOOD", "CELL", "", "CELL9"}) +
      st({"GOOD", "ITEM", "", "", "100"}));
  ASSERT_EQ(ctx.names.NCELL, 3);
  EXPECT_EQ(ctx.names.CNAM[1], "ACT");
  EXPECT_EQ(ctx.names.CNAM[2], "TEAMPOS");
  EXPECT_EQ(ctx.names.CNAM[3], "CELL9");
}

TEST_F(FirstPass, TriggersAndTeamTypesAreNumbered) {
  run("[TOLK]\n" + st({"GOOD", "TRIG", "ALARM"}) + st({"", "EVENT", "TIME"}) +
      st({"", "ACTION", "WIN"}) +
      st({"", "TRIG", "NOEVENT"}) +  // an OR line follows: no number
      st({"", "OR", "TIME"}) + st({"", "ACTION", "WIN"}) +
      st({"", "TRIG", "TWICE"}) +  // another header follows: no number
      st({"", "TRIG", "FOUR"}) + st({"", "ACTION", "WIN"}) +
      st({"", "ACTION", "WIN"}) + st({"", "ACTION", "WIN"}) +
      st({"", "ACTION", "WIN"}) + st({"", "TEAM", "T1"}) +
      st({"", "STEP", "MOVE"}) + st({"", "TEAM", "T2"}));
  ASSERT_EQ(ctx.names.NTRIG, 3);
  EXPECT_EQ(ctx.names.TNAM[0], "ALARM");
  EXPECT_EQ(ctx.names.TNAM[1], "FOUR");
  EXPECT_EQ(ctx.names.TNAM[2], "");
  EXPECT_EQ(ctx.names.TNAM[3], "");
  ASSERT_EQ(ctx.names.NTT, 1);
  EXPECT_EQ(ctx.names.TTNAM[0], "T1");
  EXPECT_EQ(ctx.names.TTNAM[1], "T2");
  EXPECT_TRUE(ctx.names.refused.empty());
}

TEST_F(FirstPass, GlobalsAreRecordedWhenFirstMet) {
  run("[TOLK]\n" + st({"GOOD", "EVENT", "GSET", "G1"}) +
      st({"", "OR", "GCLEAR", "G1"}) + st({"", "ACTION", "GSET", "G2"}) +
      st({"", "EVENT", "GSET", "G2"}) + st({"", "STEP", "SETGLOBAL", "G3"}) +
      st({"", "ACTION", "GCLEAR", "G4"}) +
      st({"", "EVENT", "TIME", "G5"}));  // not a global event
  ASSERT_EQ(ctx.names.NGLOB, 4);
  const char* globals[] = {"G1", "G2", "G3", "G4"};
  for (long i = 1; i <= 4; i++) EXPECT_EQ(ctx.names.GNAM[i], globals[i - 1]) << i;
}

TEST_F(FirstPass, FullTablesRefuseFurtherDefinitions) {
  std::string source = "[TOLK]\n";
  for (int i = 1; i <= 501; i++)
    source += st({"GOOD", "CELL", "", "C" + std::to_string(i), "100"});
  for (int i = 1; i <= 62; i++)
    source += st({"GOOD", "EVENT", "GSET", "G" + std::to_string(i)});
  source += st({"GOOD", "EVENT", "GSET", "G61"});  // still not stored
  long triggers = ctx.names.TNAM.upper() + 2, teams = ctx.names.TTNAM.upper() + 2;
  for (long i = 0; i < triggers; i++)
    source += st({"GOOD", "TRIG", "T" + std::to_string(i)}) +
              st({"GOOD", "ACTION", "WIN"});
  for (long i = 0; i < teams; i++)
    source += st({"GOOD", "TEAM", "X" + std::to_string(i)});
  run(source);

  EXPECT_EQ(ctx.names.NCELL, 500);
  EXPECT_EQ(ctx.names.CNAM[500], "C500");
  EXPECT_EQ(ctx.names.NGLOB, 63);  // counted, never stored beyond 60
  EXPECT_EQ(ctx.names.GNAM[60], "G60");
  // The 20 records of "[Trigs]" hold the empty line, the header and 18
  // trigger lines: numbers 0 to 17, while TNAM has room for 0 to 20.
  EXPECT_EQ(ctx.names.NTRIG, 17);
  EXPECT_EQ(ctx.names.TNAM[17], "T17");
  EXPECT_EQ(ctx.names.NTT, ctx.names.TTNAM.upper());
  std::vector<long> columns;
  for (const auto& refusal : ctx.names.refused) columns.push_back(refusal.second);
  // The 501st cell, globals 61, 62 and 61 again, the last four trigger
  // headers (T18 to T21) and the last team type.
  EXPECT_EQ(columns, (std::vector<long>{4, 4, 4, 4, 3, 3, 3, 3, 3}));
}

// The small library with room for 1100 records of "[Trigs]".
class ManyTriggers : public FirstPass {
 protected:
  ManyTriggers() : FirstPass(many_triggers_library()) {}
  static std::string many_triggers_library() {
    std::string library = testing::small_library();
    return library.replace(library.find("23=[Trigs],20"), 13, "23=[Trigs],1100");
  }
};

TEST_F(ManyTriggers, NumbersStopWhereTheSymbolHasNoFourthDigit) {
  std::string source = "[TOLK]\n";
  for (int i = 0; i <= 1000; i++)
    source += st({"GOOD", "TRIG", "T" + std::to_string(i)}) +
              st({"GOOD", "ACTION", "WIN"});
  run(source);
  EXPECT_EQ(ctx.names.NTRIG, 999);
  EXPECT_EQ(ctx.names.TNAM[999], "T999");
  EXPECT_EQ(ctx.names.TNAM[1000], "");
  ASSERT_EQ(ctx.names.refused.size(), 1u);
  EXPECT_EQ(ctx.names.refused.begin()->second, 3);  // at the header of T1000
}

}  // namespace
}  // namespace tolk
