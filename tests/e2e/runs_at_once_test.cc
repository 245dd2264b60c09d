// Two runs at the screen started at once in one folder share its work files
// TMP1.$, TMP2.$ and TMP3.$: the second waits until the first has ended, so
// that each compiles its own mission whole, every time.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace tolk {
namespace {

using testing::TempFolder;

std::string e2e(const std::string& name) {
  return testing::source_tree_file("tests/e2e/" + name);
}

// The case `name` as the mission SCEN of the folder `mission`.
void put_case(const TempFolder& top, const std::string& mission,
              const std::string& name) {
  top.make_folder(mission);
  for (const char* file : {"SCEN.DEF", "SCEN.MPR"})
    top.write(mission + "/" + file, e2e(name + "/" + file));
  std::remove(top.file(mission + "/SCEN.INI").c_str());
}

TEST(RunsAtOnce, TwoRunsAtTheScreenInOneFolderEachCompileTheirOwnMission) {
  SKIP_WITHOUT_POSIX("runs started at once through the shell (the folder lock: DiskFiles.AHeldFolderMakesTheNextRunWait)");
  TempFolder top, streams;
  top.write("TOLK.LIB", e2e("TOLK.LIB"));
  streams.write("a.in", "a\nSCEN\n");
  streams.write("b.in", "b\nSCEN\n");
  auto run = [&](const char* mission) {
    std::string in = streams.file(std::string(mission) + ".in");
    std::string out = streams.file(mission);
    return "( " + testing::shell_quoted(TOLK_BINARY) + " < " + testing::shell_quoted(in) +
           " > " + testing::shell_quoted(out + ".out") + "; echo $? > " +
           testing::shell_quoted(out + ".status") + " ) &";
  };
  std::string both = "cd " + testing::shell_quoted(top.path()) + " && { " + run("a") +
                     " " + run("b") + " wait; }";
  const std::string waiting = "waiting for it to end";
  int waited = 0;
  for (int round = 0; round < 36; round++) {
    SCOPED_TRACE(round);
    put_case(top, "a", "sections");  // compiles without errors
    put_case(top, "b", "order");     // has errors: keeps no mission file
    ASSERT_EQ(std::system(both.c_str()), 0);
    EXPECT_EQ(streams.read("a.status"), "0\n") << streams.read("a.out");
    EXPECT_EQ(streams.read("b.status"), "1\n") << streams.read("b.out");
    EXPECT_EQ(top.read("a/SCEN.INI"), e2e("sections/expect/SCEN.INI"));
    EXPECT_EQ(top.read("a/SCEN.DEF"), e2e("sections/expect/SCEN.DEF"));
    EXPECT_EQ(top.read("b/SCEN.DEF"), e2e("order/expect/SCEN.DEF"));
    EXPECT_FALSE(top.exists("b/SCEN.INI"));
    for (const char* work : {"TMP1.$", "TMP2.$", "TMP3.$"}) EXPECT_FALSE(top.exists(work));
    for (const char* out : {"a.out", "b.out"})
      if (streams.read(out).find(waiting) != std::string::npos) waited++;
  }
  // How often one run had to wait depends on the machine; it is shown, not
  // required.
  std::cout << "[          ] one run waited for the other in " << waited << " of 36 rounds\n";
}

}  // namespace
}  // namespace tolk
