/*
 * Checks how the file names of a run are derived, either from a folder and a name answered
 * separately or from one mission path. Both functions fill a RunFiles in which the mission, map,
 * source and listing share one base and differ only in extension. The texts file depends on the
 * folder alone, so missions in the same folder share it.
 */
#include "driver/file_names.h"

#include <gtest/gtest.h>

namespace tolk {
namespace {

TEST(FileNames, DerivedFromFolderAndName) {
  static const struct {
    const char* folder;
    const char* name;
    // Expected folder and name joined, with the name cut at its first dot: "/m/" and "scen.x.y"
    // give "/m/scen". A separator already at the end is not doubled, and dots in the folder stay.
    // An empty folder still gets its separator, so the base becomes "/".
    const char* base;
    const char* tutorial;
  } cases[] = {
#ifdef _WIN32
      {"C:\\MISS", "SCEN", "C:\\MISS\\SCEN", "C:\\MISS\\TUTORIAL.INI"},
      {"C:", "SCEN", "C:SCEN", "C:TUTORIAL.INI"},
      {"D:/m\\x/y", "B", "D:/m\\x/y/B", "D:/m\\x/y/TUTORIAL.INI"},
#else
      // A "\" is part of a name on a POSIX system.
      {"C:\\MISS", "SCEN", "C:\\MISS/SCEN", "C:\\MISS/TUTORIAL.INI"},
#endif
      {"missions", "A", "missions/A", "missions/TUTORIAL.INI"},
      {"/m", "SCEN.DEF", "/m/SCEN", "/m/TUTORIAL.INI"},
      {"/m/", "scen.x.y", "/m/scen", "/m/TUTORIAL.INI"},
      {"", "", "/", "/TUTORIAL.INI"},
      {"./missions/", "A", "./missions/A", "./missions/TUTORIAL.INI"},
      {"/home/u/.maps", "B.DEF", "/home/u/.maps/B", "/home/u/.maps/TUTORIAL.INI"},
  };
  for (const auto& c : cases) {
    RunFiles names = derive_file_names(c.folder, c.name);
    // A std::string, since two character pointers cannot be joined with +.
    std::string base = c.base;
    EXPECT_EQ(names.mission, base + ".INI") << c.folder << " " << c.name;
    EXPECT_EQ(names.map, base + ".MPR");
    EXPECT_EQ(names.source, base + ".DEF");
    EXPECT_EQ(names.listing, base + ".XRF");
    EXPECT_EQ(names.tutorial, c.tutorial);
  }
}

// Unlike the separate answers, a path without a folder gets no separator, so "SCEN" stays relative
// to the current folder. Only dots after the last separator count: "./a.b/C" keeps its folder
// whole, while "/abs/.maps/B.x.y" ends as "/abs/.maps/B".
TEST(FileNames, FromAMissionPathOfTheCommandLine) {
  static const struct {
    const char* path;
    const char* base;
    const char* tutorial;
  } cases[] = {
      {"missions/SCEN.DEF", "missions/SCEN", "missions/TUTORIAL.INI"},
      {"missions/SCEN", "missions/SCEN", "missions/TUTORIAL.INI"},
      {"SCEN", "SCEN", "TUTORIAL.INI"},  // the current folder, names as given
      {"scen.def", "scen", "TUTORIAL.INI"},
      {"/abs/.maps/B.x.y", "/abs/.maps/B", "/abs/.maps/TUTORIAL.INI"},
      {"./a.b/C", "./a.b/C", "./a.b/TUTORIAL.INI"},
      {"m/", "m/", "m/TUTORIAL.INI"},  // no name: the run finds no m/.MPR
#ifdef _WIN32
      {"C:\\m\\SCEN.DEF", "C:\\m\\SCEN", "C:\\m\\TUTORIAL.INI"},
      {"C:SCEN", "C:SCEN", "C:TUTORIAL.INI"},
      {"\\\\server\\share\\S.DEF", "\\\\server\\share\\S", "\\\\server\\share\\TUTORIAL.INI"},
#else
      {"a\\b.DEF", "a\\b", "TUTORIAL.INI"},
#endif
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    RunFiles names = mission_file_names(c.path);
    std::string base = c.base;
    EXPECT_EQ(names.mission, base + ".INI");
    EXPECT_EQ(names.map, base + ".MPR");
    EXPECT_EQ(names.source, base + ".DEF");
    EXPECT_EQ(names.listing, base + ".XRF");
    EXPECT_EQ(names.tutorial, c.tutorial);
  }
}

}  // namespace
}  // namespace tolk
