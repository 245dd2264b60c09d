// How tolk import writes its files, on the in-memory file system: beside
// their places and renamed into them, so that a failure at any operation
// leaves no file of the import behind and a forced import keeps the files
// it would have replaced.
#include <gtest/gtest.h>

#include <sstream>

#include "core/context.h"
#include "import/mission_import.h"
#include "library/library_file.h"
#include "platform/failure.h"
#include "platform/memory_files.h"
#include "test_support.h"

namespace tolk {
namespace {

using Op = FileOperation;

struct Import {
  Import() {
    files.put("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
    files.put("orig/GEN.INI", testing::source_tree_file("examples/expected/DEMO.INI"));
  }
  // The import's status; -1 when it ended through a failure.
  int run(bool force) {
    std::ostringstream out, err;
    std::istringstream in;
    std::unique_ptr<Console> console = make_console(out, in, false);
    Context ctx(*console, files);
    EXPECT_TRUE(load_library(ctx));
    ImportSettings settings;
    settings.mission = "orig/GEN.INI";
    settings.force = force;
    try {
      return run_import(ctx, settings, err);
    } catch (const FatalError&) {
      return -1;
    }
  }
  MemoryFiles files;
};

TEST(ImportFiles, AFailureAtAnyWriteLeavesNoFileOfTheImport) {
  static const struct {
    Op op;
    const char* file;
  } cases[] = {
      {Op::kOpen, "GEN.DEF.$"},  {Op::kWrite, "GEN.DEF.$"}, {Op::kClose, "GEN.DEF.$"},
      {Op::kOpen, "GEN.MPR.$"},  {Op::kWrite, "GEN.MPR.$"}, {Op::kClose, "GEN.MPR.$"},
      {Op::kRename, "GEN.DEF"}, {Op::kRename, "GEN.MPR"},
  };
  for (bool force : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(force ? "forced over old files, " : "") + operation_name(c.op) +
                   " " + c.file);
      Import import;
      if (force) {
        import.files.put("GEN.DEF", "old source");
        import.files.put("GEN.MPR", "old map");
      }
      import.files.fail_at(c.op, c.file, 1, kDiskFull);
      EXPECT_EQ(import.run(force), -1);
      EXPECT_FALSE(import.files.exists("GEN.DEF.$"));
      EXPECT_FALSE(import.files.exists("GEN.MPR.$"));
      if (!force) {
        EXPECT_FALSE(import.files.exists("GEN.DEF"));
        EXPECT_FALSE(import.files.exists("GEN.MPR"));
        continue;
      }
      // The map's rename is the last step: the new source is in place then.
      bool source_placed = c.op == Op::kRename && std::string(c.file) == "GEN.MPR";
      EXPECT_EQ(import.files.content("GEN.DEF") == "old source", !source_placed);
      EXPECT_EQ(import.files.content("GEN.MPR"), "old map");
    }
  }
  // Without a failure both are written and nothing is left beside them.
  Import clean;
  EXPECT_EQ(clean.run(false), 0);
  EXPECT_EQ(clean.files.names(),
            (std::vector<std::string>{"GEN.DEF", "GEN.MPR", "TOLK.LIB", "orig/GEN.INI"}));
}

}  // namespace
}  // namespace tolk
