// The cross-reference listing on a real folder: its layout column for
// column, its lists within their tables, and its file handling.
#include "output/listing.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <sstream>
#include <vector>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::files_in;

// The entry lines in the tests keep to these columns: the number ends in column 5, the name starts
// in 12, the formula in 27 and the waypoint field in 53.
const char kHead[] =
    "                         TOLK - Cross Reference\n"
    "                         ----------------------\n"
    "\n"
    "Cell#      Cell Name      Formula                   Waypoint\n"
    "-----      ---------      --------------------      --------\n";
// Each later heading opens with the blank line that ends the list before it. cell_lines() stops at
// this one.
const char kTriggerHead[] =
    "\n"
    "Symbol     Trigger Name\n"
    "------     ------------\n";
const char kTeamTypeHead[] =
    "\n"
    "Symbol     TeamType Name\n"
    "------     -------------\n";
const char kGlobalHead[] =
    "\n"
    "Global     Switch Name\n"
    "------     -----------\n";
const char kEnd[] =
    "\n"
    "\n"
    "                         ----  END OF FILE  ----\n";

// A rig with the small library (its waypoint, trigger and team-type tables)
// and the listing M.XRF in its folder.
struct Listing {
  Listing() { ctx.run.listing_file = "M.XRF"; }
  void add_cell(float number, const std::string& name, const std::string& base,
                float rows, float columns) {
    // The count is raised before it is used, so entries start at 1: the first cell added lands in
    // CNAM[1], and NCELL is also the highest index filled.
    long i = ++ctx.names.NCELL;
    ctx.names.CRES[i] = number;
    ctx.names.CNAM[i] = name;
    ctx.names.CPOS[i] = base;
    ctx.names.CNS[i] = rows;
    ctx.names.CWE[i] = columns;
  }
  // The order matters: write_listing() makes the complete listing beside its final name, as
  // M.XRF.$, and place_listing() then puts it at M.XRF, where it is read back.
  std::string written() {
    write_listing(ctx);
    place_listing(ctx);
    return rig.folder.read("M.XRF");
  }
  // The lines of the listing's cell list.
  std::vector<std::string> cell_lines() {
    // Every call writes and places the listing anew, so changes made to the tables between calls
    // show up.
    std::istringstream in(written());
    std::vector<std::string> lines;
    std::string line;
    // Skips the five lines of kHead. A change in the height of that heading must be matched here,
    // or entries are lost or titles taken for cells.
    for (int i = 0; i < 5; i++) std::getline(in, line);
    while (std::getline(in, line) && !line.empty()) lines.push_back(line);
    return lines;
  }
  // Must stay declared before ctx: members are initialised in the order of declaration, and ctx is
  // bound to a part of rig.
  testing::Rig rig;
  Context& ctx = rig.ctx;
};

TEST(Listing, AnEmptyMissionHasEveryTitleAndNoEntry) {
  Listing l;
  EXPECT_EQ(l.written(), std::string(kHead) + kTriggerHead + kTeamTypeHead +
                             kGlobalHead + kEnd);
  // The exact set also shows that no M.XRF.$ stays behind once the listing is placed.
  EXPECT_EQ(files_in(l.rig.folder.path()),
            (std::set<std::string>{"TOLK.LIB", "M.XRF"}));
}

TEST(Listing, TheDesignersExampleColumnForColumn) {
  Listing l;
  l.add_cell(650, "DEPOT", "520", 1, 2);
  // The waypoint is found by its value: WP[4] holds the cell's number 650, so the cell's line ends
  // in 4.
  l.ctx.names.WP[4] = 650;
  // NTRIG is the highest trigger number, not a count: 0 already lists g000. Globals start at 1
  // instead, so an NGLOB of 1 lists just GNAM[1].
  l.ctx.names.NTRIG = 0;
  l.ctx.names.TNAM[0] = "ALARM";
  l.ctx.names.NGLOB = 1;
  l.ctx.names.GNAM[1] = "SW1";
  EXPECT_EQ(l.written(),
            std::string(kHead) +
                "  650      DEPOT          520          +1   +2        4\n" +
                kTriggerHead + "g000       ALARM\n" + kTeamTypeHead + kGlobalHead +
                "   1       SW1         \n" + kEnd);
  // Columns counted from 1: 650 in 3 to 5, DEPOT in 12 to 16, 520 in 27 to
  // 29, +1 in 40 to 41, +2 in 45 to 46, the waypoint 4 in 55.
  std::string line = l.cell_lines().at(0);
  // substr() counts from 0, so column 3 is offset 2.
  EXPECT_EQ(line.substr(2, 3), "650");
  EXPECT_EQ(line.substr(11, 5), "DEPOT");
  EXPECT_EQ(line.substr(26, 3), "520");
  EXPECT_EQ(line.substr(39, 2), "+1");
  EXPECT_EQ(line.substr(44, 2), "+2");
  // Taken to the end of the line, so this also shows that nothing follows the waypoint.
  EXPECT_EQ(line.substr(54), "4");
}

TEST(Listing, CellLines) {
  static const struct {
    const char* what;
    float number;
    const char* name;
    const char* base;
    float rows, columns;
    // The number is set right in 5 places, the offsets in 4 with their sign, zero as +0. A wider
    // value pushes the rest along: 123456 takes 6 places, so its name starts in column 13 instead
    // of 12.
    const char* line;
  } cases[] = {
      {"no waypoint stands for the cell", 651, "YARD", "0", -12, 0,
       "  651      YARD           0           -12   +0      <none>"},
      {"an unresolved cell: a free waypoint stands for no cell", -1, "RING1",
       "RING2", 0, 0,
       "   -1      RING1          RING2        +0   +0      <none>"},
      {"the lowest of two waypoints of one cell", 700, "TWICE", "700", 0, 0,
       "  700      TWICE          700          +0   +0        1"},
      {"names cut at 12, bases at 10", 1000, "ABCDEFGHIJKLMNOP",
       "BASE567890XYZ", 127, -127,
       " 1000      ABCDEFGHIJKL   BASE567890 +127 -127      <none>"},
      {"numbers too wide for their fields in full", 123456, "FAR", "FAR",
       1000, -1000,
       "123456      FAR            FAR        +1000 -1000      <none>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Listing l;
    l.ctx.names.WP[3] = 700;
    l.ctx.names.WP[1] = 700;
    l.add_cell(c.number, c.name, c.base, c.rows, c.columns);
    // Comparing the whole list also checks that one cell gives exactly one line.
    EXPECT_EQ(l.cell_lines(), std::vector<std::string>{c.line});
    EXPECT_EQ(l.ctx.names.CNAM[1], c.name);  // the table itself is not cut
  }
}

TEST(Listing, SymbolsOfChainedTriggersAndTeamTypes) {
  Listing l;
  l.ctx.names.NTRIG = 2;
  l.ctx.names.TNAM[0] = "FIRST";
  l.ctx.names.TNAM[2] = "LAST";  // number 1 was added by a chain of actions
  l.ctx.names.NTT = 1;
  l.ctx.names.TTNAM[1] = "RAID";  // a header with an empty name
  l.ctx.names.NGLOB = 2;
  l.ctx.names.GNAM[1] = "A";
  l.ctx.names.GNAM[2] = "TWELVELETTER";
  EXPECT_EQ(l.written(), std::string(kHead) + kTriggerHead +
                             "g000       FIRST\n"
                             "g001       <none>\n"
                             "g002       LAST\n" +
                             kTeamTypeHead +
                             "t000       <none>\n"
                             "t001       RAID\n" +
                             kGlobalHead +
                             "   1       A           \n"
                             "   2       TWELVELETTER\n" +
                             kEnd);
}

TEST(Listing, ReadsNoTableBeyondItsEnd) {
  Listing l;
  // upper() is the last valid index, so the numbers set below point five entries past each table.
  long triggers = l.ctx.names.TNAM.upper(), team_types = l.ctx.names.TTNAM.upper();
  l.ctx.names.NTRIG = triggers + 5;
  l.ctx.names.NTT = team_types + 5;
  l.ctx.names.NGLOB = l.ctx.names.GNAM.upper() + 5;  // NGLOB counts past the 60 names
  l.ctx.names.GNAM[60] = "SIXTY";
  std::string listing = l.written();
  // The symbol has at least three digits. Writing "g0" before the number holds only while the
  // small library's upper bound has two digits; the team types below rely on the same.
  std::string last_trigger = "g0" + std::to_string(triggers) + "       <none>\n";
  // Finding the next heading directly after the last entry proves that the list stopped at the
  // table's end.
  EXPECT_NE(listing.find(last_trigger + kTeamTypeHead), std::string::npos);
  std::string last_team_type = "t0" + std::to_string(team_types) + "       <none>\n";
  EXPECT_NE(listing.find(last_team_type + kGlobalHead), std::string::npos);
  EXPECT_NE(listing.find("  60       SIXTY       \n" + std::string(kEnd)),
            std::string::npos);

  // A library with more than 999 triggers: the symbol is written in full.
  l.ctx.names.TNAM.resize(1000);
  // Index 1000 is now within the table, so the list must reach it. The fourth digit moves the name
  // one column right, and g999 before it still has three.
  l.ctx.names.NTRIG = 1000;
  EXPECT_NE(l.written().find("g999       <none>\ng1000       <none>\n"),
            std::string::npos);
}

TEST(Listing, AnOldListingIsReplacedWhole) {
  Listing l;
  l.rig.folder.write("M.XRF", "an old listing\n");
  // rfind() with position 0 can match only at the very start, so the old text must be gone from
  // there.
  EXPECT_EQ(l.written().rfind(kHead, 0), 0u);
  EXPECT_EQ(files_in(l.rig.folder.path()),
            (std::set<std::string>{"TOLK.LIB", "M.XRF"}));
}

TEST(Listing, AListingThatCannotBeWrittenIsFatalAndLeavesNoFile) {
  // A folder in its place fails when the listing is put there: the
  // complete one beside it is then the run's to remove (its fatal path).
  static const struct {
    const char* listing;
    int failure;
    // M.XRF here is the folder made below, which must survive both failures. In the first case the
    // finished M.XRF.$ is left as well; in the second, with no MISSING folder to hold it, nothing
    // is added.
    std::set<std::string> left;
  } cases[] = {
      {"M.XRF", kPathFileAccessError, {"TOLK.LIB", "M.XRF", "M.XRF.$"}},
      {"MISSING/M.XRF", kPathNotFound, {"TOLK.LIB", "M.XRF"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.listing);
    Listing l;
    l.rig.folder.make_folder("M.XRF");
    // Replaces the name set by the constructor, so the second case aims at a folder that does not
    // exist.
    l.ctx.run.listing_file = c.listing;
    // Both steps run inside the call, so the failure may come from either: with a folder at M.XRF
    // the writing succeeds and the placing fails.
    testing::expect_failure_on(c.failure, c.listing, [&] {
      write_listing(l.ctx);
      place_listing(l.ctx);
    });
    EXPECT_EQ(files_in(l.rig.folder.path()), c.left);
  }
}

}  // namespace
}  // namespace tolk
