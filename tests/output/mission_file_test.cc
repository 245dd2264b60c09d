/*
 * Checks the way from lines filed in the record store to the finished mission file. Lines are
 * filed under a section number, file_final_lines completes them with the base list at hand,
 * write_mission_file writes the sections to M.INI.$, and place_mission_file moves that file to
 * M.INI or, given false, leaves neither of the two. The calls share one context and run in that
 * order, which written() bundles; tests that look between the steps call them singly.
 */
#include "output/mission_file.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/failure.h"
#include "library/record_store.h"
#include "statements/placed_object.h"
#include "test_support.h"

namespace tolk {
namespace {

// A rig with a prepared record store and the mission file M.INI.
struct Mission {
  explicit Mission(const std::string& library = testing::small_library())
      : rig(library) {
    ctx.run.mission_file = "M.INI";
    prepare_record_store(ctx);
  }
  void file(long s, const std::string& line) { store_line(ctx, s, line); }
  std::string written() {
    file_final_lines(ctx, objects);
    write_mission_file(ctx);
    place_mission_file(ctx, true);
    return rig.folder.read("M.INI");
  }
  testing::Rig rig;
  // Refers into rig, so a copied Mission would still work on the first one's rig.
  Context& ctx = rig.ctx;
  ObjectGroup objects;  // the base list as the second pass left it
};

TEST(MissionFile, AnEmptyStoreWritesAnEmptyFile) {
  Mission m;
  file_final_lines(m.ctx, m.objects);
  write_mission_file(m.ctx);
  place_mission_file(m.ctx, true);
  EXPECT_EQ(m.rig.folder.read("M.INI"), "");
}

// Sections come out by number, here 0, 5, 23 and 34, though 34 is filed first. Section 0 gets no
// header of its own: its blank line and [Custom] are filed lines. A line of blanks stays as an
// empty line, and text past 158 characters (150 + 8) is cut, so "lost" goes.
TEST(MissionFile, SectionsComeInTheirOrderWithTrailingBlanksRemoved) {
  Mission m;
  std::string long_line(150, 'L');
  long_line += "12345678";
  m.file(34, "1=overlay");
  m.file(5, "Allies=Greece   ");
  m.file(0, "");
  m.file(0, "[Custom]");
  m.file(0, "a=1");
  m.file(5, "      ");
  m.file(23, long_line + "lost");
  EXPECT_EQ(m.written(),
            "\n[Custom]\na=1\n"
            "\n[Turkey]\nAllies=Greece\n\n"
            "\n[Trigs]\n" + long_line + "\n"
            "\n[OverlayPack]\n1=overlay\n");
}

TEST(MissionFile, WaypointLinesInAscendingNumberFromAnEmptyValueList) {
  Mission m;
  m.ctx.names.WP[3] = 520;
  m.ctx.names.WP[0] = 7;
  m.ctx.names.WP[30] = 16383;
  m.ctx.store.OUTV[2] = "left over";
  EXPECT_EQ(m.written(), "\n[Waypoints]\n0=7\n3=520\n30=16383\n");
}

TEST(MissionFile, TheCountLineLandsOnThePlaceholderOfTheBaseList) {
  Mission m;
  m.file(33, "Player=Greece");
  // Reserved after Player and before the entries, since the place of the record decides where
  // Count stands.
  m.objects.base_count_record = reserve_record(m.ctx, 33);
  std::string entries;
  for (int i = 0; i < 12; i++) {
    std::string entry = (i < 10 ? "00" : "0") + std::to_string(i) + "=x";
    m.file(33, entry);
    entries += entry + "\n";
  }
  // The highest entry number, not the count: 11 gives Count=012.
  m.objects.BASENO = 11;
  long spos = m.ctx.store.SPOS[33];
  m.ctx.store.OUTV[1] = "left over";
  EXPECT_EQ(m.written(), "\n[Base]\nPlayer=Greece\nCount=012\n" + entries);
  // The count fills the reserved record, so the section's last used record does not move.
  EXPECT_EQ(m.ctx.store.SPOS[33], spos);
}

TEST(MissionFile, ALargeSectionComesOutWhole) {
  // Row 0 with room for 1200 records: more than the writer's block.
  std::string library = testing::small_library();
  // The 7 is the length of the text sought; without that row find would give npos and replace
  // would throw.
  library.replace(library.find("\n0=,40\n"), 7, "\n0=,1200\n");
  Mission m(library);
  std::string expected;
  auto file = [&](const std::string& line) {
    m.file(0, line);
    expected += line + "\n";
  };
  for (long n = 1; n <= 511; n++) file("k" + std::to_string(n) + "=1");
  // A line of two records.
  file(std::string(79, 'a') + "tail");
  for (long n = 514; n <= 1100; n++) file("k" + std::to_string(n) + "=2");
  // 511 lines of one record, 2 records for the line of 83 characters, then 587 more lines make
  // 1100.
  EXPECT_EQ(m.ctx.store.SPOS[0], 1100);
  m.file(1, "Name=after");
  EXPECT_EQ(m.written(), expected + "\n[Basic]\nName=after\n");
}

TEST(MissionFile, AnEmptyBaseListGetsNoCountLine) {
  Mission m;
  m.objects.BASENO = 4;
  EXPECT_EQ(m.written(), "");
  // An empty section has its SPOS one below its first record.
  EXPECT_EQ(m.ctx.store.SPOS[33], m.ctx.lib->SBEG[33] - 1);
}

TEST(MissionFile, ItIsWrittenBesideItsPlaceAndPutThereOnlyWhenKept) {
  Mission m;
  m.rig.folder.write("M.INI", "old\n");
  m.file(1, "Name=new");
  write_mission_file(m.ctx);
  // Until it is placed the old file stays as it was.
  EXPECT_EQ(m.rig.folder.read("M.INI"), "old\n");
  EXPECT_EQ(m.rig.folder.read("M.INI.$"), "\n[Basic]\nName=new\n");
  place_mission_file(m.ctx, true);
  EXPECT_EQ(m.rig.folder.read("M.INI"), "\n[Basic]\nName=new\n");
  EXPECT_FALSE(m.rig.folder.exists("M.INI.$"));

  // A mission with errors keeps neither the new nor the old file.
  write_mission_file(m.ctx);
  place_mission_file(m.ctx, false);
  EXPECT_EQ(testing::files_in(m.rig.folder.path()),
            (std::set<std::string>{"TOLK.LIB"}));
}

TEST(MissionFile, AMissionFileThatCannotBeCreatedIsNamed) {
  Mission m;
  m.ctx.run.mission_file = "no-such-folder/M.INI";
  testing::expect_failure_on(kPathNotFound, "no-such-folder/M.INI",
                             [&] { write_mission_file(m.ctx); });
}

}  // namespace
}  // namespace tolk
