// The path rules of the system the tests run on: POSIX ("/" alone), or
// Windows ("/" and "\", drives, shares, names regardless of case).
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace tolk {
namespace {

#ifdef _WIN32
// Picks which of the two expected values in the tables below is compared; the other system's value
// is not checked in this build.
constexpr bool kWindows = true;
#else
constexpr bool kWindows = false;
#endif

// The result is an offset into the path. In "C:\m/x\SCEN" POSIX sees only the "/" at 4 and gives
// 5, while Windows takes the "\" at 6 and gives 7. "m/" gives 2, its length: an empty name.
TEST(Paths, TheNameStartsBehindTheLastSeparator) {
  static const struct {
    const char* path;
    size_t posix, windows;
  } cases[] = {
      {"SCEN", 0, 0},          {"m/SCEN", 2, 2},       {"/a/b/SCEN.DEF", 5, 5},
      {"m\\SCEN", 0, 2},       {"C:SCEN", 0, 2},       {"C:\\m/x\\SCEN", 5, 7},
      {"\\\\srv\\share\\S", 0, 12}, {"m/", 2, 2},      {"", 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(name_start(c.path), kWindows ? c.windows : c.posix) << c.path;
}

// Windows repeats the last separator in the path, so "C:\a/b" gets "/" and "D:/a\b" gets "\". A
// bare "C:" gets none, since "C:\" would mean the drive's root instead of its current folder.
TEST(Paths, AFolderGetsTheSeparatorThatItUses) {
  static const struct {
    const char* folder;
    const char* posix;
    const char* windows;
  } cases[] = {
      {"m", "m/", "m/"},
      {"m/", "m/", "m/"},
      {"/a/b", "/a/b/", "/a/b/"},
      {"C:\\MISS", "C:\\MISS/", "C:\\MISS\\"},
      {"C:\\a/b", "C:\\a/b/", "C:\\a/b/"},
      {"D:/a\\b", "D:/a\\b/", "D:/a\\b\\"},
      {"C:", "C:/", "C:"},
      {"C:\\", "C:\\/", "C:\\"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(with_separator(c.folder), kWindows ? c.windows : c.posix) << c.folder;
}

TEST(Paths, WhereAPathStarts) {
  EXPECT_TRUE(has_root("/m/SCEN"));
  EXPECT_FALSE(has_root("m/SCEN"));
  EXPECT_FALSE(has_root(""));
  // "C:m" counts as rooted too, although Windows resolves it against the drive's current folder.
  // To POSIX all five are ordinary relative names.
  for (const char* path : {"\\m", "C:\\m", "C:m", "c:/m", "\\\\srv\\share\\m"})
    EXPECT_EQ(has_root(path), kWindows) << path;
}

// Only the texts are compared; none of these files is created. "m/x/.." folds to "m", and ".."
// directly behind the root is dropped, but a leading ".." of a relative path has to stay.
TEST(Paths, OneFileByTheTextsOfItsPaths) {
  static const struct {
    const char* a;
    const char* b;
    bool posix, windows;
  } cases[] = {
      {"m/SCEN.INI", "m/SCEN.INI", true, true},
      {"m/./SCEN.INI", "m/x/../SCEN.INI", true, true},
      {"m//SCEN.INI", "m/SCEN.INI", true, true},
      {"m/SCEN.INI", "m/SCEN.svg", false, false},
      {"m/scen.ini", "M/SCEN.INI", false, true},
      {"m\\SCEN.INI", "m/SCEN.INI", false, true},
      {"c:\\m\\Scen.Ini", "C:/m/SCEN.INI", false, true},
      {"/m/SCEN.INI", "m/SCEN.INI", false, false},
      {"../SCEN.INI", "SCEN.INI", false, false},
      {"/../SCEN.INI", "/SCEN.INI", true, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(same_path(c.a, c.b), kWindows ? c.windows : c.posix) << c.a << " " << c.b;
}

}  // namespace
}  // namespace tolk
