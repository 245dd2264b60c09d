// The compile of a language server's document: in memory, on the text the
// editor holds, reading the disk's folder and writing nothing to it, with
// the library read once and kept.
#include <gtest/gtest.h>

#include "driver/lsp_command.h"
#include "platform/memory_files.h"
#include "test_support.h"

namespace tolk {
namespace {

// A source whose ITEM names a cell that no statement defines.
const char kSource[] =
    "[Basic]\nPlayer=Greece\nNewINIFormat=3\n\n[TOLK]\n"
    "GREECE  CELL              GBASE     @SW       -14  4\n"
    "GREECE  ITEM   MEDIUMTANK           GBSE      2    2\n";

struct Folder {
  Folder() {
    disk.put("m/TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
    disk.put("m/OP1.DEF", "the source as saved, which the compile never reads");
    disk.put("m/op1.mpr", testing::source_tree_file("examples/DEMO.MPR"));
    disk.put("m/TUTORIAL.INI", "[Tutorial]\n1=One\n");
  }
  MemoryFiles disk;
};

TEST(MemoryCompilerTest, CompilesTheTextReadingTheFolderAndWritingNothing) {
  Folder folder;
  std::vector<std::string> before;
  for (const std::string& name : folder.disk.names())
    before.push_back(name + "=" + folder.disk.content(name));
  MemoryCompiler compiler(folder.disk, "", "");
  DocumentCompile first = compiler.compile("m/OP1.DEF", kSource);
  ASSERT_TRUE(first.lib);
  EXPECT_EQ(first.fatal, "");
  ASSERT_EQ(first.diagnostics.size(), 1u);
  EXPECT_EQ(first.diagnostics[0].source_line, 7);
  EXPECT_EQ(first.diagnostics[0].column, 5);
  EXPECT_EQ(first.messages[0], "Unknown cell 'GBSE'");
  // The map is found regardless of case, the cell resolved on its frame.
  EXPECT_EQ(first.names.CNAM[1], "GBASE");
  EXPECT_EQ(first.names.CRES[1], 73 * 128 + 44);

  DocumentCompile second = compiler.compile("m/OP1.DEF", std::string(kSource) + "\n");
  EXPECT_EQ(second.lib, first.lib);  // the library of the folder, read once

  // The disk was only opened and read: no file made, written, renamed,
  // removed, checked or locked; every file as it was.
  for (const MemoryFiles::Done& done : folder.disk.log())
    EXPECT_TRUE(done.op == FileOperation::kOpen || done.op == FileOperation::kRead)
        << operation_name(done.op) << " " << done.name;
  std::vector<std::string> after;
  for (const std::string& name : folder.disk.names())
    after.push_back(name + "=" + folder.disk.content(name));
  EXPECT_EQ(after, before);
}

TEST(MemoryCompilerTest, NamesWhatIsMissing) {
  Folder folder;
  folder.disk.remove("m/op1.mpr");
  MemoryCompiler compiler(folder.disk, "", "");
  DocumentCompile result = compiler.compile("m/OP1.DEF", kSource);
  EXPECT_TRUE(result.lib);
  EXPECT_NE(result.fatal.find("m/OP1.MPR"), std::string::npos) << result.fatal;

  MemoryCompiler elsewhere(folder.disk, "", "");
  result = elsewhere.compile("other/OP1.DEF", kSource);
  EXPECT_FALSE(result.lib);
  EXPECT_EQ(result.no_library, "ERROR: File TOLK.LIB missing - unable to continue");
  EXPECT_EQ(result.no_library_notes,
            std::vector<std::string>{"Searched for the library: other/TOLK.LIB"});
}

}  // namespace
}  // namespace tolk
