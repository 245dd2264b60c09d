// The library that the project ships, lib/TOLK.LIB, held against the rules
// that the compiler and the game set for it: the fixed section rows, the
// rows at the game's own numbers with kinds that say how the game reads
// their argument, the order rules, and the room that the messages need.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/library_rows.h"
#include "library/library_file.h"
#include "library/text_helpers.h"
#include "source/dispatcher.h"
#include "source/second_pass.h"
#include "statements/compiled_mission.h"
#include "test_support.h"

namespace tolk {
namespace {

std::vector<std::string> words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> list;
  for (std::string w; in >> w;) list.push_back(w);
  return list;
}

// The game's lists, in the game's own order (its numbers).
const std::vector<std::string> kHouses = words(
    "Spain Greece USSR England Ukraine Germany France Turkey GoodGuy BadGuy "
    "Neutral Special Multi1 Multi2 Multi3 Multi4 Multi5 Multi6 Multi7 Multi8");
const std::vector<std::string> kOrders = words(
    "Sleep Attack Move QMove Retreat Guard Sticky Enter Capture Harvest Area_Guard "
    "Return Stop Ambush Hunt Unload Sabotage Construction Selling Repair Rescue "
    "Missile Harmless");
// Object classes by category 1 to 5.
const std::vector<std::string> kClasses[6] = {
    {},
    words("ATEK IRON WEAP PDOX PBOX HBOX DOME GAP GUN AGUN FTUR FACT PROC SILO "
          "HPAD SAM AFLD POWR APWR STEK HOSP BARR TENT KENN FIX BIO MISS SYRD "
          "SPEN MSLO FCOM TSLA WEAF FACF SYRF SPEF DOMF SBAG CYCL BRIK BARB WOOD "
          "FENC MINV MINP V01 V02 V03 V04 V05 V06 V07 V08 V09 V10 V11 V12 V13 "
          "V14 V15 V16 V17 V18 V19 V20 V21 V22 V23 V24 V25 V26 V27 V28 V29 V30 "
          "V31 V32 V33 V34 V35 V36 V37 BARL BRL3 QUEE LAR1 LAR2"),
    words("E1 E2 E3 E4 E6 E7 SPY THF MEDI GNRL DOG C1 C2 C3 C4 C5 C6 C7 C8 C9 "
          "C10 EINSTEIN DELPHI CHAN SHOK MECH"),
    words("4TNK 3TNK 2TNK 1TNK APC MNLY JEEP HARV ARTY MRJ MGG MCV V2RL TRUK "
          "ANT1 ANT2 ANT3 CTNK TTNK QTNK DTRK STNK"),
    words("TRAN BADR U2 MIG YAK HELI HIND"),
    words("SS DD CA LST PT MSUB CARR"),
};
// Types of the original release: the first n of each class.
const size_t kOriginal[6] = {0, 84, 24, 14, 7, 5};

struct Shipped : ::testing::Test {
  Shipped() : rig(testing::source_tree_file("lib/TOLK.LIB")) {}
  testing::Rig rig;
  Context& c = rig.ctx;
  long width(int column) const { return c.lib->COLW[column]; }
};

TEST_F(Shipped, SectionsStandAtTheirRowsWithRoomForTheLargestMission) {
  static const struct {
    long row;
    const char* header;
    long records;  // the game's limit of lines, the two header records and
                   // second records of long lines included
  } cases[] = {
      {1, "[Basic]", 0},          {3, "[Greece]", 0},
      {22, "[TeamTypes]", 2 + 2 * 60}, {23, "[Trigs]", 2 + 2 * 80},
      {24, "[Map]", 2 + 5},       {25, "[Waypoints]", 2 + 101},
      {26, "[CellTriggers]", 2 + 128 * 128},
      {27, "[MapPack]", 0},       {28, "[TERRAIN]", 2 + 500},
      {29, "[UNITS]", 2 + 500},   {30, "[SHIPS]", 2 + 100},
      {31, "[INFANTRY]", 2 + 500}, {32, "[STRUCTURES]", 2 + 500},
      {33, "[Base]", 2 + 2 + 999}, {34, "[OverlayPack]", 0},
      {36, "[TOLK]", 0},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(c.lib->SNAM[k.row], k.header) << "row " << k.row;
    EXPECT_EQ(find_section(c, k.header), k.row) << k.header;
    EXPECT_GE(c.lib->SCNT[k.row], k.records) << k.header;
  }
  EXPECT_EQ(c.lib->SNAM[0], "");
  std::set<std::string> headers;
  for (long s = 1; s <= 36; s++) {
    EXPECT_TRUE(headers.insert(c.lib->SNAM[s]).second) << "row " << s;
    EXPECT_EQ(c.lib->SNAM[s].front(), '[') << "row " << s;
    EXPECT_EQ(c.lib->SNAM[s].back(), ']') << "row " << s;
  }
  for (long h = 0; h < 20; h++)
    EXPECT_EQ(find_section(c, "[" + kHouses[h] + "]"), h + 2) << kHouses[h];
  EXPECT_EQ(c.names.WP.upper(), c.lib->SCNT[25]);
  for (long s = 37; s <= 40; s++) EXPECT_EQ(c.lib->SNAM[s], "") << "row " << s;
}

TEST_F(Shipped, KeywordsAndColumns) {
  std::set<std::string> seen;
  for (long k = 0; k <= 9; k++) {
    const std::string& kw = c.lib->KW[k];
    EXPECT_FALSE(kw.empty()) << k;
    EXPECT_EQ(kw.find(' '), std::string::npos) << kw;
    EXPECT_EQ(to_upper(kw), kw);
    EXPECT_LE(static_cast<long>(kw.size()), width(2)) << kw;
    EXPECT_TRUE(seen.insert(kw).second) << kw;
  }
  EXPECT_EQ(c.lib->KW[8], "ITEM");
  for (int k = 1; k <= 11; k++) EXPECT_GT(width(k), 0) << "column " << k;
  EXPECT_LE(c.lib->COLS[11] + c.lib->COLW[11] - 1, 78);
}

// A structure line ends at its first empty value, and the game crashes on a
// missing number: column 10 of an object statement must have a default.
TEST_F(Shipped, ColumnDefaultsCompleteEveryObjectLine) {
  bool column10 = false;
  long end = -1;
  for (long i = 0; i <= 30; i++) {
    if (c.lib->CDFCOL[i] == 0) {
      end = i;
      break;
    }
    if (c.lib->CDFKW[i] == 8 && c.lib->CDFCOL[i] == 10 && !c.lib->CDFTXT[i].empty())
      column10 = true;
  }
  EXPECT_GE(end, 0);
  EXPECT_TRUE(column10);
}

// The values of a mission-file line after its "=" (empty ones included).
std::vector<std::string> line_values(const std::string& line) {
  std::vector<std::string> values;
  std::string rest = line.substr(line.find('=') + 1) + ",";
  for (size_t at = 0, comma; (comma = rest.find(',', at)) != std::string::npos;
       at = comma + 1)
    values.push_back(rest.substr(at, comma - at));
  return values;
}

// Statements that leave every column they may leave empty still write
// every value the game reads: the objects of each section and a team type.
// (An object's place is not among them: the game needs a cell.)
TEST(ShippedLibrary, EmptyColumnsStillGiveCompleteLines) {
  testing::CompiledMission m(testing::source_tree_file("lib/TOLK.LIB"));
  m.head = "[Basic]\nNewINIFormat=3\n";
  std::string source;
  long cell = 1000;
  for (const char* type : {"CONYARD", "RIFLEMAN", "LIGHTTANK", "GUNBOAT"})
    source += m.st({"GREECE", "ITEM", type, "", std::to_string(cell++)});
  source += m.st({"GREECE", "TEAM", "T"}) + m.st({"", "MEMBER", "APC"}) +
            m.st({"", "STEP", "DEPLOY"});
  m.compile(source);
  EXPECT_EQ(m.ctx.diag.NERR, 0);
  static const struct {
    const char* section;
    size_t values;
  } cases[] = {{"[STRUCTURES]", 8}, {"[INFANTRY]", 8}, {"[UNITS]", 7},
               {"[SHIPS]", 7}, {"[TeamTypes]", 11}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    std::vector<std::string> lines = m.section(c.section);
    ASSERT_EQ(lines.size(), 1u);
    std::vector<std::string> values = line_values(lines[0]);
    EXPECT_EQ(values.size(), c.values) << lines[0];
    for (const std::string& v : values) EXPECT_FALSE(v.empty()) << lines[0];
  }
}

// The state the order rules reach after `statements` (keywords separated by
// blanks), walked by the second pass's own order check; 0 when one is not
// allowed.
long order_state(Context& c, const std::string& statements) {
  c.reader.ORD = 1;
  for (const std::string& kw : words(statements)) {
    c.statement.FLD[2] = kw;
    check_order(c);
  }
  return c.reader.ORD;
}

bool unfinished(long state) { return ends_inside_group(state); }

TEST_F(Shipped, OrderRulesAllowTheGroupsAndNothingElse) {
  // The rules fill rows 0 to n - 1 sorted by state; the rows after them are
  // empty, and row 31 is the last one that the check reads.
  long n = 0;
  while (n <= 40 && c.lib->SEQST[n] > 0) n++;
  EXPECT_LE(n, 32);
  for (long i = 1; i < n; i++) EXPECT_LE(c.lib->SEQST[i - 1], c.lib->SEQST[i]) << "row " << i;
  for (long i = n; i <= 40; i++) EXPECT_EQ(c.lib->SEQST[i], 0) << "row " << i;

  static const char* complete[] = {
      "",
      "ITEM CELL ITEM",
      "TRIG ACTION",
      "TRIG EVENT ACTION ACTION ACTION",
      "TRIG EVENT AND ACTION",
      "TRIG EVENT OR ACTION",
      "TRIG EVENT EVENT ACTION ACTION",
      "TRIG EVENT ACTION ITEM ITEM CELL TRIG EVENT ACTION CELL",
      "TRIG ITEM",
      "TRIG TEAM MEMBER STEP",
      "TRIG",
      "TEAM MEMBER MEMBER STEP STEP TEAM MEMBER STEP TRIG ACTION",
      "TEAM MEMBER STEP ITEM CELL",
  };
  for (const char* s : complete) {
    long state = order_state(c, s);
    EXPECT_GT(state, 0) << s;
    EXPECT_FALSE(unfinished(state)) << s;
  }
  static const char* incomplete[] = {
      "TRIG EVENT", "TRIG EVENT AND", "TRIG EVENT EVENT", "TEAM", "TEAM MEMBER",
      "ITEM TRIG EVENT OR",
  };
  for (const char* s : incomplete) EXPECT_TRUE(unfinished(order_state(c, s))) << s;
  static const char* refused[] = {
      "EVENT", "ACTION", "MEMBER", "STEP", "AND",
      "TRIG AND", "TRIG OR", "TRIG EVENT EVENT EVENT", "TRIG EVENT AND OR",
      "TRIG EVENT ITEM", "TRIG ACTION EVENT", "TRIG EVENT ACTION AND",
      "TEAM STEP", "TEAM ITEM", "TEAM MEMBER ITEM", "TEAM MEMBER STEP MEMBER",
      "TRIG EVENT TEAM", "TEAM MEMBER ACTION",
  };
  for (const char* s : refused) EXPECT_EQ(order_state(c, s), 0) << s;
}

TEST_F(Shipped, DirectionsAndNamedPositions) {
  std::set<std::string> names;
  long h = 0;
  for (; h <= 100 && !c.lib->DNAM[h].empty(); h++) {
    EXPECT_GE(c.lib->DROW[h], 0) << c.lib->DNAM[h];
    EXPECT_LE(c.lib->DROW[h], 1) << c.lib->DNAM[h];
    EXPECT_GE(c.lib->DCOL[h], 0) << c.lib->DNAM[h];
    EXPECT_LE(c.lib->DCOL[h], 1) << c.lib->DNAM[h];
    EXPECT_LE(static_cast<long>(c.lib->DNAM[h].size()) + 1, width(5)) << "@" << c.lib->DNAM[h];
    EXPECT_EQ(c.lib->DNAM[h].find_first_of("; "), std::string::npos) << c.lib->DNAM[h];
    if (h != 16) {
      EXPECT_TRUE(names.insert(c.lib->DNAM[h]).second) << c.lib->DNAM[h];
    }
    if (h < 16) {
      EXPECT_LE(static_cast<long>(c.lib->DNAM[h].size()), width(9)) << c.lib->DNAM[h];
    }
  }
  EXPECT_GT(h, 17) << "the 16 facings, entry 16 and named positions";
  // Entry 16 stands for facings from 248 on: north again.
  EXPECT_EQ(c.lib->DNAM[16], c.lib->DNAM[0]);
  EXPECT_EQ(c.lib->DROW[16], c.lib->DROW[0]);
  EXPECT_EQ(c.lib->DCOL[16], c.lib->DCOL[0]);
  // The facings run clockwise from north around the frame: north is the
  // middle of the top row, east the middle of the right column, and so on.
  static const struct { long row; float drow, dcol; } compass[] = {
      {0, 0, 0.5f}, {2, 0, 1}, {4, 0.5f, 1}, {6, 1, 1},
      {8, 1, 0.5f}, {10, 1, 0}, {12, 0.5f, 0}, {14, 0, 0}};
  for (const auto& k : compass) {
    EXPECT_EQ(c.lib->DROW[k.row], k.drow) << c.lib->DNAM[k.row];
    EXPECT_EQ(c.lib->DCOL[k.row], k.dcol) << c.lib->DNAM[k.row];
  }
}

// Every searched row of a name table holds a name: an empty column would
// otherwise match an empty row without a message. Names are unique within
// their searched rows, fit the columns they are written in and hold no ";"
// (a remark with a "," would have ended up in the field).
void expect_names(const Table<std::string>& names, long from, long to,
                  long width, const char* table) {
  std::set<std::string> seen;
  for (long i = from; i <= to; i++) {
    const std::string& n = names[i];
    EXPECT_FALSE(n.empty()) << table << " row " << i;
    EXPECT_LE(static_cast<long>(n.size()), width) << table << " " << n;
    EXPECT_EQ(n.find_first_of("; "), std::string::npos) << table << " " << n;
    EXPECT_TRUE(seen.insert(n).second) << table << " " << n;
  }
}

TEST_F(Shipped, NameListsAtTheGamesNumbers) {
  long col4 = width(4);
  expect_names(c.lib->HNAM, 0, 19, std::min(width(1), col4), "owners");
  for (long h = 0; h < 20; h++) EXPECT_EQ(c.lib->HTXT[h], kHouses[h]) << "house " << h;
  EXPECT_EQ(c.lib->HNAM[20], "") << "the game has no house 20";
  expect_names(c.lib->L8NAM, 0, 7, col4, "special weapons");
  expect_names(c.lib->MNAM, 0, 22, std::min(width(11), col4), "orders");
  for (long o = 0; o <= 22; o++) {
    std::string text = kOrders[o];
    for (char& ch : text)
      if (ch == '_') ch = ' ';
    EXPECT_EQ(c.lib->MTXT[o], text) << "order " << o;
  }
  EXPECT_EQ(c.lib->DEFORDER, "GUARD");
  expect_names(c.lib->L10NAM, 1, 11, col4, "target kinds");
  // Formations 0 to 8; rows 9 to 13 repeat a name above so that they are
  // never found.
  for (long f = 9; f <= 13; f++) {
    bool earlier = false;
    for (long g = 0; g <= 8; g++) earlier = earlier || c.lib->L11NAM[g] == c.lib->L11NAM[f];
    EXPECT_TRUE(earlier) << "formation row " << f;
  }
  expect_names(c.lib->L11NAM, 0, 8, col4, "formations");
  expect_names(c.lib->ENAM, 0, 32, width(3), "events");
  expect_names(c.lib->ANAM, 0, 36, width(3), "actions");
  expect_names(c.lib->TMNAM, 0, 16, width(3), "team missions");
}

// How the game reads the argument of each event, action and team mission,
// by number, and the kinds that read it so.
struct Reading {
  const char* numbers;  // the game's numbers read this way
  std::set<long> kinds;
};

void expect_kinds(const Table<long>& kinds, long rows, const Reading* readings,
                  size_t count, long max_kind, const char* table) {
  std::set<long> covered;
  for (size_t r = 0; r < count; r++)
    for (const std::string& n : words(readings[r].numbers)) {
      long row = std::stol(n);
      covered.insert(row);
      EXPECT_TRUE(readings[r].kinds.count(kinds[row]))
          << table << " " << row << " has kind " << kinds[row];
    }
  EXPECT_EQ(static_cast<long>(covered.size()), rows + 1) << table;
  for (long row = 0; row <= rows; row++) {
    EXPECT_GE(kinds[row], 0) << table << " " << row;
    EXPECT_LE(kinds[row], max_kind) << table << " " << row;
  }
}

TEST_F(Shipped, EventsActionsAndMissionsReadTheirArgumentsAsTheGameDoes) {
  // Event kinds: 0/11 nothing, 1 owner, 2/4/12 number, 3 minutes,
  // 5..8 object type, 9 team type, 10 global.
  static const Reading events[] = {
      {"0 2 4 6 7 8 14 17 18 29 31", {0, 11}},
      {"1 3 5 9 10 11 24 25 26 30", {1}},
      {"12 15 16", {2, 4, 12}},
      {"13", {3}},
      {"19 32", {5}},
      {"20", {2, 4, 6, 12}},
      {"21", {2, 4, 7, 12}},
      {"22", {2, 4, 8, 12}},
      {"23", {9}},
      {"27 28", {10}},
  };
  expect_kinds(c.lib->EKND, 32, events, std::size(events), 12, "event");
  // Action kinds: 0/9 nothing, 1 owner, 2 team type, 3 waypoint, 4/11/12/15
  // number, 5 trigger, 6 minutes, 7 global, 8 table 8, 14 table 10.
  static const Reading actions[] = {
      {"0 14 15 16 23 24 31 32 36", {0, 9}},
      {"1 2 3 6 9 13", {1}},
      {"4 5 7", {2}},
      {"8 17 18", {3}},
      {"10 11 19 20 21 30", {4, 11, 12, 15}},
      {"12 22", {5}},
      {"25 26 27", {6}},
      {"28 29", {7}},
      {"33 34", {8}},
      {"35", {14}},
  };
  expect_kinds(c.lib->AKND, 36, actions, std::size(actions), 15, "action");
  // Team mission kinds: 0 nothing, 2 waypoint, 3 formation, 4 cell,
  // 5 minutes, 6 loop, 7 order, 8 global, 9 target kind.
  static const Reading missions[] = {
      {"0", {9}},    {"1 3 15 16", {2}}, {"2", {3}},  {"4", {4}},
      {"5", {5}},    {"6", {6}},         {"7 8 9 10 13 14", {0}},
      {"11", {7}},   {"12", {8}},
  };
  expect_kinds(c.lib->TMKND, 16, missions, std::size(missions), 9, "team mission");
  // The rows the compiler uses by number: a chain hands over with row 22,
  // which must take a trigger (kind 5); the first pass collects globals from
  // the events of rows 27 and 28 and the actions of rows 28 and 29, which
  // must take a global (kind 10 and kind 7).
  EXPECT_EQ(c.lib->AKND[kActionHandOver], 5) << "the hand-over of a chain names a trigger";
  EXPECT_EQ(c.lib->EKND[kEventGlobalSet], 10) << "an event testing a global";
  EXPECT_EQ(c.lib->EKND[kEventGlobalClear], 10) << "an event testing a global";
  EXPECT_EQ(c.lib->AKND[kActionSetGlobal], 7) << "an action setting a global";
  EXPECT_EQ(c.lib->AKND[kActionClearGlobal], 7) << "an action clearing a global";
  EXPECT_EQ(c.lib->TMKND[6], 6) << "the loop marker";
}

// The class of object types that an event of `kind` names (0: none).
long kind_category(long kind) {
  switch (kind) {
    case 5: return 1;
    case 6: return 3;
    case 7: return 2;
    case 8: return 4;
  }
  return 0;
}

TEST_F(Shipped, ObjectTypesStandWhereEventsFindTheirNumbers) {
  std::set<std::string> names;
  std::set<std::string> placed[6];
  for (long i = 0; i <= 139; i++) {
    long cat = static_cast<long>(c.lib->TYCAT[i]) / 100;
    ASSERT_GE(cat, 1) << "row " << i;
    ASSERT_LE(cat, 5) << "row " << i;
    const std::vector<std::string>& list = kClasses[cat];
    auto at = std::find(list.begin(), list.end(), c.lib->TYNAM[i]);
    ASSERT_NE(at, list.end()) << c.lib->TYNAM[i] << " is no type of class " << cat;
    placed[cat].insert(c.lib->TYNAM[i]);
    EXPECT_TRUE(names.insert(c.lib->TYNAM[i]).second) << c.lib->TYNAM[i];
    if (c.lib->TYNAM2[i] != c.lib->TYNAM[i]) {
      EXPECT_TRUE(names.insert(c.lib->TYNAM2[i]).second) << c.lib->TYNAM2[i];
    }
    EXPECT_LE(static_cast<long>(c.lib->TYNAM2[i].size()), std::min(width(3), width(4)))
        << c.lib->TYNAM2[i];
    EXPECT_EQ(c.lib->TYNAM2[i].find_first_of("; "), std::string::npos) << c.lib->TYNAM2[i];
    // An event of a type kind writes row modulo 100: the classes that such
    // an event names must stand at their numbers.
    for (long e = 0; e <= 32; e++) {
      if (kind_category(c.lib->EKND[e]) == cat) {
        EXPECT_EQ(i % 100, at - list.begin())
            << c.lib->TYNAM[i] << " at row " << i << " for event " << e;
      }
    }
  }
  for (long i = 140; i <= 200; i++) EXPECT_EQ(c.lib->TYNAM[i], "") << "row " << i << " is never read";
  for (int cat = 1; cat <= 5; cat++)
    for (size_t n = 0; n < kOriginal[cat]; n++)
      EXPECT_TRUE(placed[cat].count(kClasses[cat][n])) << kClasses[cat][n] << " missing";
}

TEST_F(Shipped, MessagesFitInFrontOfTheirColumns) {
  // 1 to 25 of the language, 26 to 28 of the mission's own tables.
  for (long n = 1; n <= 28; n++) {
    EXPECT_EQ(c.lib->MSGON[n], 1) << n;
    EXPECT_FALSE(c.lib->MSG[n].empty()) << n;
  }
  // Messages that can be reported at columns 5 to 11, with the text that
  // the checks append for the report.
  static const struct {
    long message;
    long column;
    const char* appended;
  } reports[] = {
      {2, 11, ""},          {4, 9, ""},           {11, 8, ""},
      {12, 6, ""},          {12, 7, ""},          {12, 8, ""},
      {12, 9, ""},          {12, 10, ""},
      {13, 6, " [-127,127]"}, {13, 7, " [-127,127]"}, {13, 8, " [-127,127]"},
      {13, 9, " [-127,127]"}, {13, 10, " [0,31]"},
      {14, 5, " [ RFO]"},   {14, 11, " [ RSADE]"}, {14, 11, " [ R+-]"},
      {21, 5, ""},          {22, 11, ""},         {24, 5, ""},
      {27, 5, ""},
  };
  for (const auto& r : reports) {
    long length = static_cast<long>(c.lib->MSG[r.message].size() + std::string(r.appended).size());
    EXPECT_LE(length, c.lib->COLS[r.column] - 3)
        << "message " << r.message << " at column " << r.column;
  }
}

}  // namespace
}  // namespace tolk

namespace tolk {
namespace {

// Table 17 holds the game's limits and ranges (rows 1 to 26), the range of
// every event's, action's and team mission's value that the game reads with
// a fixed range (a house, a type, a global, a waypoint, a sound ...), and
// the events that spring only for what carries their trigger.
TEST_F(Shipped, GameChecksHoldTheGamesValues) {
  EXPECT_TRUE(c.lib->game.present);
  static const struct {
    long row;
    double low, high;
  } limits[] = {
      {1, 0, 127},     {2, 0, 79},      {3, 0, 59},    {4, 0, 5},
      {5, 0, 20},      {6, 0, 100},     {7, 98, 100},  {8, 0, 19},
      {9, 0, 16383},   {10, 1, 126},    {11, 0, 499},  {12, 0, 99},
      {13, 0, 499},    {14, 0, 499},    {15, 0, 499},  {16, 0, 224},
      {17, 11, 11},    {18, 37, 42},    {19, 3, 2147483647.0},
      {20, -2147483648.0, 2147483647.0},
      {21, 0, 31},     {22, 0, 255},    {23, 0, 255},  {24, 0, 1},
      {25, 4, 4},      {26, 15, 15},
  };
  for (const auto& l : limits) {
    EXPECT_EQ(c.lib->game.GAMEON[l.row], 1) << "row " << l.row;
    EXPECT_EQ(c.lib->game.GAMELO[l.row], l.low) << "row " << l.row;
    EXPECT_EQ(c.lib->game.GAMEHI[l.row], l.high) << "row " << l.row;
  }
  for (long row = 27; row < 100; row++) EXPECT_EQ(c.lib->game.GAMEON[row], 0) << "row " << row;

  // The values with a fixed range, by the game's number: events (data, and
  // the team type of event 23), actions (data, team type, trigger), team
  // missions.
  struct Range {
    long number;
    double low, high;
  };
  auto block = [&](long base, const std::vector<Range>& ranges) {
    for (long n = 0; n < 100; n++) {
      auto it = std::find_if(ranges.begin(), ranges.end(),
                             [n](const Range& r) { return r.number == n; });
      long row = base + n;
      if (it == ranges.end()) {
        EXPECT_EQ(c.lib->game.GAMEON[row], 0) << "row " << row;
        continue;
      }
      EXPECT_EQ(c.lib->game.GAMEON[row], 1) << "row " << row;
      EXPECT_EQ(c.lib->game.GAMELO[row], it->low) << "row " << row;
      EXPECT_EQ(c.lib->game.GAMEHI[row], it->high) << "row " << row;
    }
  };
  block(100, {{1, 0, 19}, {3, 0, 19}, {5, 0, 19}, {9, 0, 19}, {10, 0, 19},
              {11, 0, 19}, {19, 0, 86}, {20, 0, 21}, {21, 0, 25}, {22, 0, 6},
              {24, 0, 19}, {25, 0, 19}, {26, 0, 19}, {27, 0, 29}, {28, 0, 29},
              {30, 0, 19}, {32, 0, 31}});
  block(200, {{23, 0, 59}});
  block(300, {{1, 0, 19}, {2, 0, 19}, {3, 0, 19}, {6, 0, 19}, {8, 0, 100},
              {9, 0, 19}, {10, 0, 123}, {11, 0, 224}, {13, 0, 19}, {17, 0, 100},
              {18, 0, 100}, {19, 0, 165}, {20, 253, 38}, {21, 0, 115},
              {28, 0, 29}, {29, 0, 29}, {33, 0, 7}, {34, 0, 7}, {35, 0, 11}});
  block(400, {{4, 0, 59}, {5, 0, 59}, {7, 0, 59}});
  block(500, {{12, 0, 79}, {22, 0, 79}});
  block(600, {{0, 0, 11}, {1, 0, 100}, {2, 0, 8}, {3, 0, 100}, {4, 0, 16383},
              {11, 0, 22}, {12, 0, 29}, {15, 0, 100}, {16, 0, 100}});
  // Events 0, 1, 2, 4, 6, 7 and 24 to 26 spring only for a cell or object.
  std::set<long> attached = {0, 1, 2, 4, 6, 7, 24, 25, 26};
  for (long e = 0; e < 100; e++)
    EXPECT_EQ(c.lib->game.GAMEON[700 + e], attached.count(e) ? 1 : 0) << "event " << e;

  // Every event and action whose kind names a house has the houses' range.
  for (long e = 0; e <= 32; e++) {
    if (c.lib->EKND[e] != 1) continue;
    EXPECT_EQ(c.lib->game.GAMEHI[100 + e], 19) << "event " << e;
  }
  for (long a = 0; a <= 36; a++) {
    if (c.lib->AKND[a] != 1) continue;
    EXPECT_EQ(c.lib->game.GAMEHI[300 + a], 19) << "action " << a;
  }
}

TEST_F(Shipped, GameCheckMessagesFitInFrontOfTheirColumns) {
  for (long n = 29; n <= 61; n++) {
    EXPECT_EQ(c.lib->MSGON[n], 1) << n;
    EXPECT_FALSE(c.lib->MSG[n].empty()) << n;
  }
  // In front of columns 5 to 11 an error's message keeps its first letter
  // (s - 4 characters), a warning's after its ";!" (s - 5).
  static const struct {
    long message;
    long column;
    const char* appended;
    bool warning;
  } reports[] = {
      {38, 5, "", false},          {39, 5, "", false},
      {39, 8, "", false},          {39, 9, "", false},
      {39, 10, "", false},         {42, 5, " [0,16383]", false},
      {42, 8, " [0,31]", false},   {42, 9, " [0,255]", false},
      {42, 10, " [0,1]", false},   {46, 5, "", false},
      {47, 5, "", false},          {53, 5, "", true},
      {54, 5, "", true},           {55, 5, "", true},
      {56, 5, "", true},           {57, 5, "", true},
  };
  for (const auto& r : reports) {
    long length = static_cast<long>(c.lib->MSG[r.message].size() + std::string(r.appended).size());
    EXPECT_LE(length, c.lib->COLS[r.column] - (r.warning ? 5 : 4))
        << "message " << r.message << " at column " << r.column;
  }
}

}  // namespace
}  // namespace tolk
