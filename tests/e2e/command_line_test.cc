// The command line through the real program: batch runs of one and several
// missions, their diagnostic lines and exit statuses, --check, --lib and the
// library search, help, version and usage errors, the same files as an
// interactive run, and eight runs at once from one folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "test_support.h"

namespace tolk {
namespace {

using testing::CommandRun;
using testing::TempFolder;
using Files = std::map<std::string, std::string>;

const char kUsage[] =
    "Usage: tolk [--check] [--lib FILE] [--color=WHEN] [--diagnostics-format=FORMAT] "
    "MISSION...\n";
const char kTryHelp[] = "Try 'tolk --help' for more information.\n";

std::string e2e(const std::string& name) {
  return testing::source_tree_file("tests/e2e/" + name);
}

// Every file below `folder` by its path relative to it, with its content.
Files tree(const std::string& folder) {
  Files all;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
    all[std::filesystem::relative(entry.path(), folder).string()] = text;
  }
  return all;
}

// `actual` holds the same files as `expected`, with the same contents; a
// difference is named by the file, not shown whole.
void expect_same_files(const Files& actual, const Files& expected) {
  for (const auto& [name, content] : expected) {
    auto found = actual.find(name);
    if (found == actual.end())
      ADD_FAILURE() << name << " is missing";
    else if (found->second != content)
      ADD_FAILURE() << name << " differs:\n" << found->second << "\nexpected:\n" << content;
  }
  for (const auto& entry : actual)
    if (!expected.count(entry.first)) ADD_FAILURE() << entry.first << " is extra";
}

// The end-to-end case `name` as the mission SCEN in the folder `mission`
// of `top`.
void put_case(const TempFolder& top, const std::string& mission,
              const std::string& name) {
  top.make_folder(mission);
  for (const char* file : {"SCEN.DEF", "SCEN.MPR"})
    top.write(mission + "/" + file, e2e(name + "/" + file));
}

// A current folder with the library of the end-to-end cases.
struct Top {
  Top() { folder.write("TOLK.LIB", e2e("TOLK.LIB")); }
  CommandRun run(const std::vector<std::string>& args) {
    return testing::run_with_args(folder.path(), args);
  }
  TempFolder folder;
};

// The diagnostics of tests/e2e/order: columns 6 (from position 43) and 7
// (from 47) of its cell statement, column 2 (from 7) of its bad keyword.
// In the rewritten source the cell statement keeps line 9 and the keyword
// moves from line 10 to 12, below the two annotation lines.
// The diagnostics of the case "order" in GCC's layout: the text read in
// quotes, the message number, the line under it with a caret under the
// column (column 6 from position 43, column 7 from 47, both 4 wide; column 2
// from 7, 6 wide) and, for the keyword that is none, the note naming the
// keywords of tests/e2e/TOLK.LIB in their order.
std::string order_diagnostics(const std::string& file, long keyword_line) {
  std::string line = std::to_string(keyword_line);
  std::string gutter = std::string(5 - line.size(), ' ') + line + " | ";
  return file + ":9:43: error: Out of range [-127,127] '200' [message 13]\n" +
         "    9 | GOOD  CELL            SPOT      0         200 X\n" +
         "      |                                           ^~~~\n" +
         file + ":9:47: error: Not a number 'X' [message 12]\n" +
         "    9 | GOOD  CELL            SPOT      0         200 X\n" +
         "      |                                               ^~~~\n" +
         file + ":" + line + ":7: error: Out of order 'BADKW' [message 15]\n" +
         gutter + "GOOD  BADKW\n" +
         "      |       ^~~~~~\n" +
         file + ":" + line + ":7: note: 'BADKW' is no keyword (TRIG, EVENT, OR, AND, ACTION, " +
         "TEAM, MEMBER, STEP, ITEM, CELL)\n";
}

const char kOrderReport[] =
    "  14 lines compiled\n\nCompilation failed!    3 error(s) detected.\n";

TEST(CommandLine, OneMissionWithOrWithoutItsExtension) {
  for (std::string given : {"m/SCEN", "m/SCEN.DEF", "<top>/m/SCEN"}) {
    SCOPED_TRACE(given);
    Top top;
    put_case(top.folder, "m", "order");
    if (given[0] == '<') given = top.folder.file("m/SCEN");
    std::string source = given.substr(0, given.find(".DEF")) + ".DEF";

    CommandRun run = top.run({given});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, order_diagnostics(source, 12));
    EXPECT_EQ(run.out, kOrderReport);
    EXPECT_EQ(top.folder.read("m/SCEN.DEF"), e2e("order/expect/SCEN.DEF"));
    // No mission file for a source with errors; no LAST.DAT, no work file.
    EXPECT_EQ(testing::files_in(top.folder.path()),
              (std::set<std::string>{"TOLK.LIB", "m"}));
    EXPECT_FALSE(top.folder.exists("m/SCEN.INI"));

    // The rewritten source names the same lines again.
    run = top.run({given});
    EXPECT_EQ(run.err, order_diagnostics(source, 12));
  }
}

TEST(CommandLine, SeveralMissionsGiveTheHighestStatus) {
  static const struct {
    std::vector<std::string> missions;
    int status;
    const char* out;
    std::string err;
  } cases[] = {
      {{"a/SCEN"}, 0, "  26 lines compiled\n\nNo errors.  Mission file a/SCEN.INI created.\n", ""},
      {{"a/SCEN", "b/SCEN"}, 1,
       "  26 lines compiled\n\nNo errors.  Mission file a/SCEN.INI created.\n"
       "  14 lines compiled\n\nCompilation failed!    3 error(s) detected.\n",
       order_diagnostics("b/SCEN.DEF", 12)},
      // The mission after a fatal failure is still compiled.
      {{"c/SCEN", "a/SCEN.DEF"}, 2,
       "  26 lines compiled\n\nNo errors.  Mission file a/SCEN.INI created.\n",
       // The system's reason with the full path, "TOP" the top folder.
       "tolk: error: c/SCEN.DEF: File Not Found (failure 53): "
       "TOP/c/SCEN.DEF: No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.missions.size());
    Top top;
    put_case(top.folder, "a", "sections");
    put_case(top.folder, "b", "order");
    top.folder.make_folder("c");
    CommandRun run = top.run(c.missions);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, testing::with_top_folder(c.err, top.folder.path()));
    EXPECT_EQ(top.folder.read("a/SCEN.INI"), e2e("sections/expect/SCEN.INI"));
    EXPECT_EQ(top.folder.read("a/SCEN.DEF"), e2e("sections/expect/SCEN.DEF"));
  }
}

TEST(CommandLine, ACheckLeavesEveryFileAsItWas) {
  Top top;
  put_case(top.folder, "m", "order");
  top.folder.write("m/SCEN.INI", "a mission file of an earlier run\n");
  top.folder.write("m/SCEN.XRF", "a listing of an earlier run\n");
  top.folder.write("m/TUTORIAL.INI", "[Tutorial]\n1=One\n");
  Files before = tree(top.folder.path());

  CommandRun run = top.run({"--check", "m/SCEN"});
  EXPECT_EQ(run.status, 1);
  // The source was not rewritten: its own lines are named.
  EXPECT_EQ(run.err, order_diagnostics("m/SCEN.DEF", 10));
  EXPECT_EQ(run.out, kOrderReport);
  expect_same_files(tree(top.folder.path()), before);

  // A clean check says "No errors." and writes no mission file either.
  put_case(top.folder, "a", "sections");
  before = tree(top.folder.path());
  run = top.run({"a/SCEN", "--check"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "  26 lines compiled\n\nNo errors.\n");
  EXPECT_EQ(run.err, "");
  expect_same_files(tree(top.folder.path()), before);
}

TEST(CommandLine, TheLibraryGivenOrSearched) {
  Top top;
  std::remove(top.folder.file("TOLK.LIB").c_str());
  top.folder.make_folder("libs");
  top.folder.write("libs/MY.LIB", e2e("TOLK.LIB"));
  put_case(top.folder, "m", "order");
  Files before = tree(top.folder.path());

  // The shipped library is looked for beside the program: for the program
  // <build>/tolk that is <build>/../share/tolk/TOLK.LIB, which is not there.
  std::filesystem::path program = std::filesystem::canonical(TOLK_BINARY);
#ifdef _WIN32
  // On Windows TOLK.LIB is looked for beside tolk.exe.
  std::string installed = (program.parent_path() / "TOLK.LIB").string();
#else
  std::string installed =
      (program.parent_path().parent_path() / "share/tolk/TOLK.LIB").string();
#endif
  static const struct {
    std::vector<std::string> args;
    const char* searched;
    const char* reason;  // the system's reason for a place that is there
  } missing[] = {
      {{"m/SCEN"}, "", ""},  // the current folder, then the installed library
      {{"--lib", "libs/NONE.LIB", "m/SCEN"}, "libs/NONE.LIB", ""},
      {{"--lib=libs", "m/SCEN"}, "libs", "TOP/libs: Is a directory\n"},  // no library
  };
  for (const auto& c : missing) {
    SCOPED_TRACE(c.searched);
    std::string searched = *c.searched ? c.searched : "TOLK.LIB, " + installed;
    std::string reason = testing::with_top_folder(c.reason, top.folder.path());
    CommandRun run = top.run(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "ERROR: File TOLK.LIB missing - unable to continue\n"
                       "Searched for the library: " + searched + "\n" + reason);
    expect_same_files(tree(top.folder.path()), before);
  }

  CommandRun run = top.run({"--lib", "libs/MY.LIB", "m/SCEN"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, order_diagnostics("m/SCEN.DEF", 12));
  EXPECT_EQ(top.folder.read("m/SCEN.DEF"), e2e("order/expect/SCEN.DEF"));
}

TEST(CommandLine, HelpVersionAndUsageErrors) {
  static const struct {
    std::vector<std::string> args;
    int status;
    const char* out;  // the start of standard output
    const char* err;
  } cases[] = {
      {{"--help"}, 0, kUsage, ""},
      {{"-h", "m/SCEN"}, 0, kUsage, ""},
      {{"--version"}, 0, "tolk 1.1\n", ""},
      {{"--bogus", "m/SCEN"}, 2, "", "tolk: unrecognized option '--bogus'\n"},
      {{"--check"}, 2, "", "tolk: no mission given\n"},
      {{"m/SCEN", "--lib"}, 2, "", "tolk: option '--lib' requires an argument\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    Top top;
    put_case(top.folder, "m", "order");
    Files before = tree(top.folder.path());
    CommandRun run = top.run(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << run.out;
    if (!*c.out) {
      EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(run.err, *c.err ? c.err + std::string(kUsage) + kTryHelp : "");
    expect_same_files(tree(top.folder.path()), before);
  }
}

TEST(CommandLine, WorkFilesLiveInAPrivateFolderUnderTmpdir) {
  SKIP_WITHOUT_POSIX("TMPDIR set through env (Windows: the user's %TEMP%)");
  Top top;
  put_case(top.folder, "m", "order");
  TempFolder tmpdir;
  CommandRun run = testing::run_with_args(
      top.folder.path(), {"TMPDIR=" + tmpdir.path(), TOLK_BINARY, "m/SCEN"}, "",
      "env");
  EXPECT_EQ(run.status, 1) << run.err;
  EXPECT_TRUE(testing::files_in(tmpdir.path()).empty());

  // A folder that cannot be made is a fatal failure of the whole run.
  run = testing::run_with_args(top.folder.path(),
                               {"TMPDIR=" + tmpdir.file("none"), TOLK_BINARY, "m/SCEN"},
                               "", "env");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "tolk: error: cannot make a work folder in " +
                         tmpdir.file("none") + ": No such file or directory\n");
}

// The interactive run and the batch run of one mission write the same files.
TEST(CommandLine, BatchAndInteractiveRunsWriteTheSameFiles) {
  for (const char* name : {"order", "sections", "pasted", "demo"}) {
    SCOPED_TRACE(name);
    Top interactive, batch;
    for (Top* top : {&interactive, &batch}) {
      if (std::string(name) == "demo") {
        top->folder.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
        top->folder.make_folder("m");
        for (const char* file : {"DEMO.DEF", "DEMO.MPR", "TUTORIAL.INI"})
          top->folder.write(std::string("m/") + file,
                            testing::source_tree_file(std::string("examples/") + file));
      } else {
        put_case(top->folder, "m", name);
      }
    }
    std::string mission = std::string(name) == "demo" ? "DEMO" : "SCEN";
    testing::ProgramRun asked =
        testing::run_program(interactive.folder.path(), "m\n" + mission + "\n");
    CommandRun given = batch.run({"m/" + mission});
    EXPECT_EQ(given.status, asked.status);
    expect_same_files(tree(batch.folder.file("m")), tree(interactive.folder.file("m")));
  }
}

// Eight batch runs of different missions started at once from one folder
// give the files that the same runs give one by one.
TEST(CommandLine, EightRunsAtOnceGiveTheFilesOfEightRunsInTurn) {
  SKIP_WITHOUT_POSIX("runs started at once through the shell");
  static const struct {
    const char* name;     // end-to-end case, or "demo" for the example
    const char* library;  // the library of the case
  } missions[] = {
      {"sections", "E2E.LIB"}, {"order", "E2E.LIB"},    {"pasted", "E2E.LIB"},
      {"tables", "TABLES.LIB"}, {"demo", "DEMO.LIB"},   {"order", "E2E.LIB"},
      {"sections", "E2E.LIB"}, {"demo", "DEMO.LIB"},
  };
  auto set_up = [&](const TempFolder& top) {
    top.write("E2E.LIB", e2e("TOLK.LIB"));
    top.write("TABLES.LIB", e2e("tables/TOLK.LIB"));
    top.write("DEMO.LIB", testing::source_tree_file("lib/TOLK.LIB"));
    for (size_t i = 0; i < 8; i++) {
      std::string m = "m" + std::to_string(i);
      if (std::string(missions[i].name) == "demo") {
        top.make_folder(m);
        for (const char* file : {"DEMO.DEF", "DEMO.MPR", "TUTORIAL.INI"})
          top.write(m + "/" + file,
                    testing::source_tree_file(std::string("examples/") + file));
      } else {
        put_case(top, m, missions[i].name);
        top.write(m + "/TUTORIAL.INI", testing::source_tree_file("examples/TUTORIAL.INI"));
      }
    }
  };
  auto command = [&](size_t i, const TempFolder& streams) {
    std::string m = "m" + std::to_string(i);
    std::string mission = std::string(missions[i].name) == "demo" ? "DEMO" : "SCEN";
    std::string out = streams.file(std::to_string(i));
    return testing::shell_quoted(TOLK_BINARY) + " --lib " + missions[i].library +
           " " + m + "/" + mission + " > " + testing::shell_quoted(out + ".out") +
           " 2> " + testing::shell_quoted(out + ".err") + "; echo $? > " +
           testing::shell_quoted(out + ".status");
  };

  TempFolder in_turn, at_once, streams_in_turn, streams_at_once;
  set_up(in_turn);
  set_up(at_once);
  std::string one_by_one = "cd " + testing::shell_quoted(in_turn.path());
  std::string together = "cd " + testing::shell_quoted(at_once.path()) + " && {";
  for (size_t i = 0; i < 8; i++) {
    one_by_one += " && { " + command(i, streams_in_turn) + "; }";
    together += " ( " + command(i, streams_at_once) + " ) &";
  }
  together += " wait; }";
  ASSERT_EQ(std::system(one_by_one.c_str()), 0);
  ASSERT_EQ(std::system(together.c_str()), 0);

  expect_same_files(tree(at_once.path()), tree(in_turn.path()));
  expect_same_files(tree(streams_at_once.path()), tree(streams_in_turn.path()));
  // Both kinds of run happened: clean missions and missions with errors.
  EXPECT_EQ(streams_in_turn.read("0.status"), "0\n");
  EXPECT_EQ(streams_in_turn.read("1.status"), "1\n");
}

}  // namespace
}  // namespace tolk
