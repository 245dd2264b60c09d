#include "driver/file_names.h"

#include <gtest/gtest.h>

namespace tolk {
namespace {

TEST(FileNames, DerivedFromFolderAndName) {
  static const struct {
    const char* folder;
    const char* name;
    const char* base;
    const char* tutorial;
  } cases[] = {
      {"C:\\MISS", "SCEN", "C:\\MISS/SCEN", "C:\\MISS/TUTORIAL.INI"},
      {"/m", "SCEN.DEF", "/m/SCEN", "/m/TUTORIAL.INI"},
      {"/m/", "scen.x.y", "/m/scen", "/m/TUTORIAL.INI"},
      {"", "", "/", "/TUTORIAL.INI"},
      {"./missions/", "A", "./missions/A", "./missions/TUTORIAL.INI"},
      {"/home/u/.maps", "B.DEF", "/home/u/.maps/B", "/home/u/.maps/TUTORIAL.INI"},
  };
  for (const auto& c : cases) {
    RunFiles names = derive_file_names(c.folder, c.name);
    std::string base = c.base;
    EXPECT_EQ(names.mission, base + ".INI") << c.folder << " " << c.name;
    EXPECT_EQ(names.map, base + ".MPR");
    EXPECT_EQ(names.source, base + ".DEF");
    EXPECT_EQ(names.listing, base + ".XRF");
    EXPECT_EQ(names.tutorial, c.tutorial);
  }
}

}  // namespace
}  // namespace tolk
