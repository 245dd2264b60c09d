#include "source/object_line.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace tolk {
namespace {

class ObjectLine : public ::testing::Test {
 protected:
  void SetUp() override { testing::library_to_change(ctx).DNAM[16] = "N16"; }  // tells entry 16 from 0
  // FLD(1..11) joined by "|".
  std::string fields(const std::string& line) {
    convert_object_line(ctx, line);
    std::string joined;
    for (long k = 1; k <= 11; k++) joined += (k > 1 ? "|" : "") + ctx.statement.FLD[k];
    return joined;
  }
  testing::Rig rig;
  Context& ctx = rig.ctx;
};

TEST_F(ObjectLine, Recognised) {
  EXPECT_TRUE(is_object_line("0=Spain"));
  EXPECT_TRUE(is_object_line("1234=x"));
  EXPECT_FALSE(is_object_line("12345=x"));
  EXPECT_FALSE(is_object_line(""));
}

TEST_F(ObjectLine, LayoutByCategory) {
  static const struct {
    const char* line;
    const char* fields;
  } cases[] = {
      // category 3: owner, type, strength, cell, direction, order, -, col 4
      {"0=Spain,1TNK,256,1234,64,Guard,x,TRIG", "SPAIN|ITEM|LIGHTTANK|TRIG|1234|||100|E||GUARD"},
      {"0=Greece,SS,128,9,0,Attack", "GREECE|ITEM|SUB||9|||50|N||ATTACK"},
      // category 2: subcell to column 10, direction seventh, column 4 ninth
      {"0=USSR,E1,256,77,3,Sleep,64,x,T2", "USSR|ITEM|RIFLE|T2|77|||100|E|3|SLEEP"},
      // category 1: "1" as eighth value adds "R" to column 11
      {"0=Spain,FACT,256,5,64,x,7,1", "SPAIN|ITEM|FACTORY||5|||100|E|7|R"},
      {"0=Spain,POWR,256,5,64,x,7,0,ab,T4", "SPAIN|ITEM|POWER|T4|5|||100|E|7|ab"},
      {"0=Spain,POWR,256,5,64,x,7,1,ab", "SPAIN|ITEM|POWER||5|||100|E|7|abR"},
      // unknown owner (letter case), type and order give "?"
      {"0=spain,1TNK,0,5,0,guard", "?|ITEM|LIGHTTANK||5|||0|N||?"},
      {"0=Spain,1tnk,0,5,0,x,x,x,x,T", "SPAIN|ITEM|?|T|5|||0|N|x|x"},
      // values keep their leading blanks; an empty order equals the first
      // empty order entry of the library
      {"0=Spain,SS,0, 5", "SPAIN|ITEM|SUB|| 5|||0|N||"},
  };
  for (const auto& c : cases) EXPECT_EQ(fields(c.line), c.fields) << c.line;
}

TEST_F(ObjectLine, Strength) {
  static const struct {
    const char* value;
    const char* percent;
  } cases[] = {{"0", "0"},    {"1", "0"},    {"2", "1"},   {"128", "50"},
               {"255", "100"}, {"256", "100"}, {"32", "13"},  // 2.56 in single precision
               {"x", "0"},    {"", "0"}};
  for (const auto& c : cases) {
    convert_object_line(ctx, std::string("0=Spain,1TNK,") + c.value + ",1");
    EXPECT_EQ(ctx.statement.FLD[8], c.percent) << c.value;
  }
}

TEST_F(ObjectLine, Directions) {
  static const struct {
    const char* value;
    long entry;
  } cases[] = {{"0", 0},  {"8", 0},   {"24", 2},   {"40", 2},  {"56", 4},
               {"64", 4}, {"247", 15}, {"248", 16}, {"255", 16}};
  for (const auto& c : cases) {
    convert_object_line(ctx, std::string("0=Spain,1TNK,0,1,") + c.value);
    EXPECT_EQ(ctx.statement.FLD[9], ctx.lib->DNAM[c.entry]) << c.value;
  }
  // A value beyond the compass table is no direction.
  convert_object_line(ctx, "0=Spain,1TNK,0,1,99999");
  EXPECT_EQ(ctx.statement.FLD[9], "?");
}

TEST_F(ObjectLine, ColumnForm) {
  // Columns start at 1, 7, 13, 23, 33, 43, 47, 51, 55, 61, 65.
  std::string form = column_form(ctx, "0=Spain,1TNK,256,1234,64,Guard");
  EXPECT_EQ(form, "SPAIN ITEM  LIGHTTANK           1234              100 E         GUARD");
  EXPECT_EQ(form.substr(6, 4), "ITEM");

  // An overlong cell runs on; columns 8 and 9 overwrite it from their starts.
  form = column_form(ctx, "0=Spain,1TNK,256,ABCDEFGHIJKLMNOPQRSTUVWXYZ,64");
  EXPECT_EQ(form.substr(32, 26), "ABCDEFGHIJKLMNOPQR100VEXYZ");

  // Nothing beyond position 78.
  form = column_form(ctx, "0=Spain,FACT,0,1,0,x,x,0,abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(form.size(), 78u);
  EXPECT_EQ(form.substr(64), "abcdefghijklmn");
}

TEST_F(ObjectLine, TheConversionLeavesHitAsItWas) {
  ctx.statement.HIT = 7;
  convert_object_line(ctx, "0=Spain,1TNK,256,1234,64,Guard");
  EXPECT_EQ(ctx.statement.FLD[3], "LIGHTTANK");
  EXPECT_EQ(ctx.statement.HIT, 7);
}

TEST_F(ObjectLine, TheRewrittenSourceKeepsALineWhoseColumnFormReadsOtherwise) {
  static const struct {
    const char* line;
    bool converted;  // else kept as it stands
  } cases[] = {
      {"0=Spain,1TNK,256,1234,64,Guard", true},
      {"0=spain,1tnk,256,1234,64,guard", true},  // read back in upper case
      // A cell of 26 characters would run into columns 6 to 8.
      {"0=Spain,1TNK,256,ABCDEFGHIJKLMNOPQRSTUVWXYZ,64", false},
      // " 2 or 5" keeps its blank: it would reach column 6.
      {"0=Spain,1TNK,256, 2 or 5 only", false},
      {"0=Greece,1TNK,256,1234,64,Guard", false},  // "GR=CE ITEM ..."
  };
  // An owner whose name holds "=" would make the form a pasted line again.
  testing::library_to_change(ctx).HNAM[1] = "GR=CE";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string physical = c.line;
    std::string form = column_form(ctx, c.line);
    EXPECT_EQ(rewritten_object_line(ctx, c.line, physical),
              c.converted ? form : physical);
    EXPECT_EQ(ctx.statement.FLD[2], "ITEM");  // the conversion stays in FLD
  }
}

TEST_F(ObjectLine, TheRemarkOfAPastedLineStaysWithIt) {
  const std::string line = "0=Spain,1TNK,256,1234,64,Guard";
  const std::string form = column_form(ctx, line);
  // The remark follows the column form after one blank.
  EXPECT_EQ(rewritten_object_line(ctx, line, line + "   ; the tank; at the bridge"),
            form + " ; the tank; at the bridge");
  // A backquoted text is numbered by column 4 of its line, which the column
  // form changes: the line is kept as it stands.
  const std::string texted = line + " ; `Hold the bridge`";
  EXPECT_EQ(rewritten_object_line(ctx, line, texted), texted);
  const std::string cut = "0=Spain,1TNK,256,1234,64,Guard`a;b`";
  EXPECT_EQ(rewritten_object_line(ctx, "0=Spain,1TNK,256,1234,64,Guard`a", cut), cut);
}

}  // namespace
}  // namespace tolk
