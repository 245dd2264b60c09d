// Where a run looks for its library.
#include "driver/library_search.h"

#include <gtest/gtest.h>

#include "platform/memory_files.h"

namespace tolk {
namespace {

TEST(LibrarySearch, TheGivenFileAloneElseTheCurrentFolderThenTheInstalledOne) {
  using Places = std::vector<std::string>;
  EXPECT_EQ(library_places("my/X.LIB", "/p/share/tolk/TOLK.LIB"), Places{"my/X.LIB"});
  // An empty first argument means that no library was given; an empty second one, as below, adds
  // no place.
  EXPECT_EQ(library_places("", "/p/share/tolk/TOLK.LIB"),
            (Places{"TOLK.LIB", "/p/share/tolk/TOLK.LIB"}));
  EXPECT_EQ(library_places("", ""), Places{"TOLK.LIB"});
  EXPECT_EQ(searched_line({"TOLK.LIB", "/p/share/tolk/TOLK.LIB"}),
            "Searched for the library: TOLK.LIB, /p/share/tolk/TOLK.LIB");
}

TEST(LibrarySearch, TheInstalledLibraryLiesInTheDataFolderBesideTheProgram) {
#ifdef _WIN32
  // Written as Windows writes paths; TOLK.LIB stands beside tolk.exe.
  EXPECT_EQ(installed_library("C:\\tolk", "."), "C:\\tolk\\TOLK.LIB");
  EXPECT_EQ(installed_library("/opt/tolk/bin", "../share/tolk"),
            "\\opt\\tolk\\share\\tolk\\TOLK.LIB");
#else
  // The result holds no "..": it takes "bin" off "/opt/tolk/bin" before "share/tolk" is joined on.
  EXPECT_EQ(installed_library("/opt/tolk/bin", "../share/tolk"),
            "/opt/tolk/share/tolk/TOLK.LIB");
  // The root has no parent, so ".." stays at "/".
  EXPECT_EQ(installed_library("/", "../share/tolk"), "/share/tolk/TOLK.LIB");
#endif
  // An empty program folder gives an empty path, which library_places then leaves out.
  EXPECT_EQ(installed_library("", "../share/tolk"), "");
}

TEST(LibrarySearch, TakesTheFirstPlaceThatOpens) {
  // The searches share one file system because fail_at counts the openings of TOLK.LIB from the
  // start: the first finds none, the second succeeds and the third is made to fail. A search added
  // ahead of that one shifts the count.
  MemoryFiles files;
  files.put("/p/TOLK.LIB", "x");
  EXPECT_EQ(find_library(files, {"TOLK.LIB", "/p/TOLK.LIB"}), "/p/TOLK.LIB");
  files.put("TOLK.LIB", "y");
  EXPECT_EQ(find_library(files, {"TOLK.LIB", "/p/TOLK.LIB"}), "TOLK.LIB");
  // One that exists but cannot be opened is passed over.
  files.fail_at(FileOperation::kOpen, "TOLK.LIB", 3, 70);  // the third look
  EXPECT_EQ(find_library(files, {"TOLK.LIB", "/p/TOLK.LIB"}), "/p/TOLK.LIB");
  EXPECT_EQ(find_library(files, {"none"}), "");
}

}  // namespace
}  // namespace tolk
