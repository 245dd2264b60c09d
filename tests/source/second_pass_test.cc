// The second pass with its dispatcher: what it reports where, and the
// column defaults. The copy step and the order check are shown end to end
// in tests/e2e/passes_test.cc.
#include "source/second_pass.h"

#include <gtest/gtest.h>

#include <vector>

#include "library/record_store.h"
#include "common/diagnostics.h"
#include "source/dispatcher.h"
#include "core/messages.h"
#include "driver/stages.h"
#include "source/first_pass.h"
#include "test_support.h"

namespace tolk {
namespace {


class SecondPass : public ::testing::Test {
 protected:
  explicit SecondPass(const std::string& library =
                          testing::small_library())
      : rig(library) {
    ctx.run.source_file = "SCEN.DEF";
  }

  // A statement line with `fields` in columns 1, 2, ...
  std::string st(const std::vector<std::string>& fields) {
    return testing::statement_line(ctx, fields) + "\n";
  }
  std::string note(long column, long message) {
    return annotation_line(ctx, column, ctx.lib->MSG[message]) + "\n";
  }

  // Both passes over `source`; the new source they wrote.
  std::string compile(const std::string& source) {
    rig.folder.write("SCEN.DEF", source);
    StagePlan plan;
    plan.last = Stage::kSecondPass;
    plan.prepare_store = true;
    plan.import_map = false;
    run_stages(ctx, plan);
    return rig.folder.read("TMP2.$");
  }

  testing::Rig rig;
  Context& ctx = rig.ctx;
};

TEST_F(SecondPass, RefusedDefinitionsAreReportedWhereTheyStand) {
  std::string cells, globals;
  for (int i = 1; i <= 500; i++)
    cells += st({"GOOD", "CELL", "", "C" + std::to_string(i), "100"});
  for (int i = 1; i <= 60; i++)
    globals += st({"GOOD", i == 1 ? "EVENT" : "OR", "GSET", "G" + std::to_string(i)});
  std::string extra_cell = st({"GOOD", "CELL", "", "C501", "100"});
  std::string extra_global = st({"GOOD", "OR", "GSET", "G61"});
  std::string head = "[TOLK]\n" + cells + extra_cell;
  std::string comment = "; a comment\n";
  std::string middle = st({"GOOD", "TRIG", "LAST"}) + globals + extra_global;
  std::string tail = st({"GOOD", "ACTION", "WIN"}) + st({"GOOD", "ITEM", "LIGHTTANK"});

  // The annotation stands under its statement, the comment after it.
  std::string rewritten = compile(head + comment + middle + tail);
  EXPECT_EQ(rewritten, head + note(4, kMsgTableFull) + comment + middle +
                           note(4, kMsgTableFull) + tail);
  EXPECT_EQ(ctx.diag.NERR, 2);
}

TEST_F(SecondPass, PassedThroughLinesTheStoreCutsAreReported) {
  std::string kept = "A=" + std::string(156, 'x') + "\n";   // 158 characters
  std::string cut = "B=" + std::string(157, 'y') + "\n";    // 159
  // 102 characters once its remark is gone: not cut.
  std::string remark = "C=" + std::string(100, 'z') + " ;" + std::string(100, 'r') + "\n";
  std::string header = "[" + std::string(160, 'H') + "]\n";  // an unknown section
  std::string made = "[Trigs]\n" + cut;  // the compiler's section: not filed
  std::string line_cut = note(1, kMsgLineCut);

  std::string rewritten =
      compile("[Basic]\n" + kept + cut + remark + header + cut + made + "[TOLK]\n");
  EXPECT_EQ(rewritten, "[Basic]\n" + kept + cut + line_cut + remark + header +
                           line_cut + cut + line_cut + made + "[TOLK]\n");
  EXPECT_EQ(ctx.diag.NERR, 3);
}

TEST_F(SecondPass, ObjectStatementsFindTheirType) {
  std::string tank = st({"GOOD", "ITEM", "LIGHTTANK"});
  std::string heli = st({"GOOD", "ITEM", "HELI"});
  std::string junk = st({"GOOD", "ITEM", "JUNK"});
  std::string rewritten = compile("[TOLK]\n" + tank + heli + junk + tank);
  EXPECT_EQ(rewritten, "[TOLK]\n" + tank + heli + note(3, 17) + junk +
                           note(3, 16) + tank);
  EXPECT_EQ(ctx.statement.object_type_row, 3);
}

TEST_F(SecondPass, AnEmptySourceGivesAnEmptyCopy) {
  EXPECT_EQ(compile(""), "");
  EXPECT_EQ(ctx.diag.NERR, 0);
}

// Table 4 of the small library with row 1 replaced: rows 0 and 1 for
// keyword 8, then the end row 2; row 3 lies behind the end.
class ColumnDefaults : public SecondPass {
 protected:
  ColumnDefaults()
      : SecondPass(testing::small_library_plus(4, "1=8,9,N\n2=0,0\n3=8,10,X\n")) {}
};

TEST_F(ColumnDefaults, FillOnlyEmptyColumnsOfTheirKeyword) {
  ctx.statement.FLD[2] = "ITEM";
  ctx.statement.FLD[8] = "", ctx.statement.FLD[9] = "E", ctx.statement.FLD[10] = "";
  apply_column_defaults(ctx);
  EXPECT_EQ(ctx.statement.FLD[8], "100");
  EXPECT_EQ(ctx.statement.FLD[9], "E");
  EXPECT_EQ(ctx.statement.FLD[10], "");

  for (const char* keyword : {"CELL", "BOGUS"}) {
    ctx.statement.FLD[2] = keyword;
    ctx.statement.FLD[8] = "", ctx.statement.FLD[9] = "";
    apply_column_defaults(ctx);
    EXPECT_EQ(ctx.statement.FLD[8], "") << keyword;
    EXPECT_EQ(ctx.statement.FLD[9], "") << keyword;
  }
}

}  // namespace
}  // namespace tolk
