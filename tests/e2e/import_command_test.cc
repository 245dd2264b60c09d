// tolk import through the real program: the files it writes and where, an
// existing source or map left untouched without --force and replaced with
// it, exit statuses 0, 1 and 2, usage errors and the import's help; and
// the imported example, with the names of its listing and the texts of its
// TUTORIAL.INI, compiled by the program again.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "test_support.h"

namespace tolk {
namespace {

using testing::CommandRun;
using testing::TempFolder;

// The usage of the import and the line that says where to read more.
const char kImportUsage[] =
    "Usage: tolk import [OPTION]... MISSION.INI\n"
    "Try 'tolk import --help' for more information.\n";

struct Folder {
  Folder() {
    folder.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
    folder.make_folder("orig");
    folder.write("orig/DEMO.INI", testing::source_tree_file("examples/expected/DEMO.INI"));
  }
  CommandRun run(const std::vector<std::string>& args) {
    return testing::run_with_args(folder.path(), args);
  }
  TempFolder folder;
};

TEST(ImportCommand, WritesTheSourceAndTheMapThatCompileAgain) {
  Folder top;
  // The listing and the game's TUTORIAL.INI beside the mission: the names
  // and the texts come from there.
  top.folder.write("orig/DEMO.XRF", testing::source_tree_file("examples/expected/DEMO.XRF"));
  std::string texts = testing::source_tree_file("examples/expected/TUTORIAL.INI");
  top.folder.write("orig/TUTORIAL.INI", texts);
  CommandRun run = top.run({"import", "orig/DEMO.INI"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "wrote DEMO.DEF, DEMO.MPR\n");
  ASSERT_TRUE(top.folder.exists("DEMO.DEF"));
  ASSERT_TRUE(top.folder.exists("DEMO.MPR"));
  EXPECT_EQ(top.folder.read("DEMO.MPR").rfind("; DEMO.MPR: the map of the mission file", 0), 0u);
  std::string source = top.folder.read("DEMO.DEF");
  EXPECT_NE(source.find("GREECE  TRIG   RADARDOWN\n"), std::string::npos) << source;
  EXPECT_NE(source.find("        ACTION TEXT       22        ; `The radar is down. Well done.`\n"),
            std::string::npos) << source;
  // Compiled beside a TUTORIAL.INI without the texts, the source gives
  // them back.
  top.folder.write("TUTORIAL.INI", "[Tutorial]\n");
  CommandRun compiled = top.run({"DEMO"});
  EXPECT_EQ(compiled.status, 0) << compiled.err;
  EXPECT_TRUE(top.folder.exists("DEMO.INI"));
  std::string merged = top.folder.read("TUTORIAL.INI");
  for (const char* text : {"21=Destroy the Soviet radar dome in the north-east.\n",
                           "25=The tesla coils are gone: a parachute bomb is ready.\n"})
    EXPECT_NE(merged.find(text), std::string::npos) << merged;
}

TEST(ImportCommand, LeavesAnExistingSourceOrMapAloneWithoutForce) {
  for (const char* existing : {"DEMO.DEF", "DEMO.MPR"}) {
    SCOPED_TRACE(existing);
    Folder top;
    top.folder.write(existing, "mine\n");
    CommandRun run = top.run({"import", "orig/DEMO.INI"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, std::string("tolk: error: ") + existing + " exists (--force replaces it)\n");
    EXPECT_EQ(top.folder.read(existing), "mine\n");
    EXPECT_EQ(testing::files_in(top.folder.path()),
              (std::set<std::string>{"TOLK.LIB", "orig", existing}));

    CommandRun forced = top.run({"import", "--force", "orig/DEMO.INI"});
    EXPECT_EQ(forced.status, 0) << forced.err;
    EXPECT_NE(top.folder.read(existing), "mine\n");
  }
}

TEST(ImportCommand, WritesIntoTheOutputFolder) {
  Folder top;
  top.folder.make_folder("out");
  CommandRun run = top.run({"import", "-o", "out", "--lib", "TOLK.LIB", "orig/DEMO.INI"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(top.folder.exists("out/DEMO.DEF"));
  EXPECT_TRUE(top.folder.exists("out/DEMO.MPR"));
  EXPECT_FALSE(top.folder.exists("DEMO.DEF"));
}

TEST(ImportCommand, ExitsWithOneWhenALineCouldNotBeExpressed) {
  Folder top;
  top.folder.write("orig/ODD.INI",
                   "[Basic]\nNewINIFormat=3\n[UNITS]\n0=USSR,3TNK,256,500,40,Guard,None\n");
  CommandRun run = top.run({"import", "orig/ODD.INI"});
  EXPECT_EQ(run.status, 1);
  const std::string warning =
      "orig/ODD.INI:4:1: warning: the facing 40 is written as 48, ENE (the nearest of the "
      "sixteen directions)\n";
  EXPECT_EQ(run.err, warning + "wrote ODD.DEF, ODD.MPR\n");
  EXPECT_NE(top.folder.read("ODD.DEF").find("; " + warning +
                                            "USSR    ITEM   HEAVYTANK            500  "),
            std::string::npos)
      << top.folder.read("ODD.DEF");
}

TEST(ImportCommand, FailuresAndUsage) {
  Folder top;
  const struct {
    std::vector<std::string> args;
    int status;
    std::string err;
  } cases[] = {
      {{"import", "orig/NONE.INI"}, 2,
       "tolk: error: orig/NONE.INI: File Not Found (failure 53): " +
           top.folder.file("orig/NONE.INI") + ": No such file or directory\n"},
      {{"import"}, 2, "tolk: no mission file given\n" + std::string(kImportUsage)},
      {{"import", "a.INI", "b.INI"}, 2, "tolk: one mission file at a time\n" + std::string(kImportUsage)},
      {{"import", "--frobnicate", "a.INI"}, 2,
       "tolk: unrecognized option '--frobnicate'\n" + std::string(kImportUsage)},
      {{"import", "-o"}, 2, "tolk: option '--output' requires an argument\n" + std::string(kImportUsage)},
      {{"import", "--lib", "NO.LIB", "orig/DEMO.INI"}, 2,
       "ERROR: File TOLK.LIB missing - unable to continue\nSearched for the library: NO.LIB\n"},
      {{"import", "--listing", "orig/NO.XRF", "orig/DEMO.INI"}, 2,
       "tolk: error: orig/NO.XRF: File Not Found (failure 53): " +
           top.folder.file("orig/NO.XRF") + ": No such file or directory\n"},
      {{"import", "--texts=orig/NO.INI", "orig/DEMO.INI"}, 2,
       "tolk: error: orig/NO.INI: File Not Found (failure 53): " +
           top.folder.file("orig/NO.INI") + ": No such file or directory\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    CommandRun run = top.run(c.args);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_FALSE(top.folder.exists("DEMO.DEF"));
}

// In the mission's own folder the compile of the source would write its
// mission file over the one imported: refused, unless --force. The
// default output folder stays the current one.
TEST(ImportCommand, TheMissionsOwnFolderIsRefusedUnlessForced) {
  Folder top;
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"import", "--lib", top.folder.file("TOLK.LIB"), "DEMO.INI"},
        std::vector<std::string>{"import", "-o", "orig", "orig/DEMO.INI"}}) {
    SCOPED_TRACE(args.back());
    bool inside = args[1] == "--lib";
    CommandRun run = testing::run_with_args(inside ? top.folder.file("orig") : top.folder.path(), args);
    EXPECT_EQ(run.status, 2);
    std::string mission = inside ? "DEMO.INI" : "orig/DEMO.INI";
    std::string source = inside ? "DEMO.DEF" : "orig/DEMO.DEF";
    EXPECT_EQ(run.err, "tolk: error: " + mission + ": the compile of " + source +
                           " would write its mission file " + mission +
                           " over this mission file: import into another folder (-o OUTDIR), "
                           "or give --force to import here all the same\n");
    EXPECT_EQ(testing::files_in(top.folder.file("orig")), std::set<std::string>{"DEMO.INI"});
  }
  CommandRun forced = top.run({"import", "--force", "-o", "orig", "orig/DEMO.INI"});
  EXPECT_EQ(forced.status, 0) << forced.err;
  EXPECT_EQ(testing::files_in(top.folder.file("orig")),
            (std::set<std::string>{"DEMO.DEF", "DEMO.INI", "DEMO.MPR"}));
}

// The compiler's rule for mission names: a name with a second "." would be
// another mission, TUTORIAL the texts file; the source and the map are
// never written over the mission file or the library (compared as files),
// nor in the place of a FIFO.
TEST(ImportCommand, NamesTheCompilerWouldReadOtherwiseAndItsOwnInputsAreRefused) {
  Folder top;
  std::string demo = testing::source_tree_file("examples/expected/DEMO.INI");
  top.folder.write("orig/my.mission.INI", demo);
  top.folder.write("orig/tutorial.ini", demo);
  top.folder.write("orig/SCEN.MPR", demo);
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"import", "orig/my.mission.INI"},
       "tolk: error: orig/my.mission.INI: the compiler reads my.mission.INI as the mission my "
       "(the text before the first \".\"), whose files are my.DEF, my.MPR, my.INI and my.XRF; "
       "rename it without the other \".\"\n"},
      {{"import", "orig/tutorial.ini"},
       "tolk: error: orig/tutorial.ini: tutorial.ini is named like the texts file TUTORIAL.INI, "
       "which no mission may replace; rename it\n"},
      {{"import", "--force", "-o", "orig", "orig/SCEN.MPR"},
       "tolk: error: orig/SCEN.MPR: Bad File Name (failure 64): orig/SCEN.MPR is the same file "
       "as orig/SCEN.MPR: writing it would destroy that file; nothing was written\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    CommandRun run = top.run(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(testing::files_in(top.folder.path()), (std::set<std::string>{"TOLK.LIB", "orig"}));
  }
  // A link from the source's place to the library; a FIFO in the map's.
#ifndef _WIN32
  ASSERT_EQ(::symlink("TOLK.LIB", top.folder.file("DEMO.DEF").c_str()), 0);
  CommandRun linked = top.run({"import", "--force", "orig/DEMO.INI"});
  EXPECT_EQ(linked.status, 2);
  EXPECT_EQ(linked.err, "tolk: error: DEMO.DEF: Bad File Name (failure 64): DEMO.DEF is the "
                        "same file as TOLK.LIB: writing it would destroy that file; nothing "
                        "was written\n");
  EXPECT_EQ(top.folder.read("TOLK.LIB"), testing::source_tree_file("lib/TOLK.LIB"));
  ::unlink(top.folder.file("DEMO.DEF").c_str());
  ASSERT_EQ(::mkfifo(top.folder.file("DEMO.MPR").c_str(), 0600), 0);
  CommandRun fifo = top.run({"import", "--force", "orig/DEMO.INI"});
  EXPECT_EQ(fifo.status, 2);
  EXPECT_EQ(fifo.err, "tolk: error: DEMO.MPR: Path/File Access Error (failure 75): DEMO.MPR: "
                      "not a regular file (a device, a FIFO or a socket): the run would put a "
                      "new file in its place; nothing was written\n");
  EXPECT_EQ(testing::files_in(top.folder.path()),
            (std::set<std::string>{"TOLK.LIB", "orig", "DEMO.MPR"}));
#endif
}

// What the compile would refuse is a warning with its fix (exit 1): a
// frame off the map, a section longer than the library's count for it. A
// map line that begins with "[" (no header to the game) is written behind a
// blank.
TEST(ImportCommand, WarnsOfWhatItsCompileWouldRefuse) {
  Folder top;
  top.folder.write("orig/FRAME.INI",
                   "[Basic]\nNewINIFormat=3\n\n[Map]\nX=10\nY=20\n[no header\nWidth=500\n"
                   "Height=50\n");
  CommandRun run = top.run({"import", "orig/FRAME.INI"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "orig/FRAME.INI:4:1: warning: the compiler would refuse the source made of it: "
            "FRAME.MPR: Overflow (failure 6): FRAME.MPR line 7: the frame Width=500 does not "
            "fit in the 128 columns of the map (X and Width, Y and Height of [Map] must keep "
            "the frame within the game's 128 by 128 cells)\n"
            "wrote FRAME.DEF, FRAME.MPR\n");
  EXPECT_NE(top.folder.read("FRAME.MPR").find("\nY=20\n [no header\nWidth=500\n"),
            std::string::npos)
      << top.folder.read("FRAME.MPR");

  // Row 0 of the end-to-end library keeps 40 records of sections it does
  // not name.
  top.folder.write("small.lib", testing::source_tree_file("tests/e2e/TOLK.LIB"));
  std::string long_section = "[Basic]\nNewINIFormat=3\n[Extra]\n";
  for (int k = 0; k < 50; k++) long_section += "K" + std::to_string(k) + "=1\n";
  top.folder.write("orig/LONG.INI", long_section);
  CommandRun full = top.run({"import", "--lib", "small.lib", "orig/LONG.INI"});
  EXPECT_EQ(full.status, 1);
  // (The sections the library does not name share their records: the
  // warning stands at line 1.)
  EXPECT_EQ(full.err, "orig/LONG.INI:1:1: warning: the compiler would refuse the source made "
                      "of it: LONG.DEF: Subscript Out of Range (failure 9): Section of unknown "
                      "source sections (row 0) is full: raise its count 40 in small.lib\n"
                      "wrote LONG.DEF, LONG.MPR\n");
}

TEST(ImportCommand, HelpNamesTheImport) {
  Folder top;
  CommandRun help = top.run({"--help"});
  EXPECT_NE(help.out.find("or: tolk import [OPTION]... MISSION.INI"), std::string::npos);
  CommandRun import_help = top.run({"import", "--help"});
  EXPECT_EQ(import_help.status, 0);
  EXPECT_EQ(import_help.out.rfind("Usage: tolk import [OPTION]... MISSION.INI\n", 0), 0u);
  for (const char* option : {"--force", "--listing FILE", "--texts FILE"})
    EXPECT_NE(import_help.out.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace tolk
