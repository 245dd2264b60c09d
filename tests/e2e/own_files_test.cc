// A compile never writes over a file of its own run under another name, nor
// puts a regular file in the place of a device or a FIFO, and a mission
// named like the texts file is refused: each before anything is written,
// with the fatal line saying why (through the real program; the FIFOs and
// device nodes are made in the test's own folder).
#include <gtest/gtest.h>

#include <sys/stat.h>
#ifndef _WIN32
#include <sys/sysmacros.h>
#include <unistd.h>
#endif

#include "test_support.h"

namespace tolk {
namespace {

using testing::CommandRun;
using testing::TempFolder;

// The mission m/SCEN of the end-to-end case "trigger" with a TUTORIAL.INI,
// and the library of the end-to-end cases.
struct Mission {
  Mission() {
    top.write("TOLK.LIB", testing::source_tree_file("tests/e2e/TOLK.LIB"));
    top.make_folder("m");
    top.write("m/SCEN.DEF", source);
    top.write("m/SCEN.MPR", testing::source_tree_file("tests/e2e/trigger/SCEN.MPR"));
    top.write("m/TUTORIAL.INI", kTexts);
  }
  CommandRun run(const std::string& mission) {
    return testing::run_with_args(top.path(), {mission});
  }
  // Nothing was written: the source and the texts as they were, and in m/
  // only `files`.
  void expect_untouched(const std::set<std::string>& files) const {
    EXPECT_EQ(top.read("m/SCEN.DEF"), source);
    EXPECT_EQ(top.read("m/TUTORIAL.INI"), kTexts);
    EXPECT_EQ(testing::files_in(top.file("m")), files);
  }
  static constexpr const char* kTexts = "[Tutorial]\n1=One\n";
  TempFolder top;
  std::string source = testing::source_tree_file("tests/e2e/trigger/SCEN.DEF");
};

const std::set<std::string> kMissionFiles = {"SCEN.DEF", "SCEN.MPR", "TUTORIAL.INI"};

TEST(OwnFiles, AMissionNamedLikeTheTextsFileIsRefused) {
  for (const char* name : {"m/TUTORIAL", "m/tutorial.DEF", "m/Tutorial.x"}) {
    SCOPED_TRACE(name);
    // (Refused before its source is looked for.)
    Mission mission;
    CommandRun run = mission.run(name);
    EXPECT_EQ(run.status, 2);
    std::string shown = std::string(name).substr(2, 8);
    EXPECT_EQ(run.err, "tolk: error: m/" + shown + ".INI: Bad File Name (failure 64): the mission " +
                           shown + " would replace the texts file m/TUTORIAL.INI: give the "
                           "mission another name\n");
    mission.expect_untouched(kMissionFiles);
  }
}

TEST(OwnFiles, AFileOfTheRunUnderAnotherNameIsRefused) {
  SKIP_WITHOUT_POSIX("symbolic links");
#ifndef _WIN32
  static const struct {
    const char* link;
    const char* target;  // relative to m/
    const char* err;
  } cases[] = {
      {"m/SCEN.INI", "SCEN.DEF",
       "tolk: error: m/SCEN.INI: Bad File Name (failure 64): m/SCEN.INI is the same file as "
       "m/SCEN.DEF: writing it would destroy that file; nothing was written\n"},
      {"m/SCEN.XRF", "../TOLK.LIB",
       "tolk: error: m/SCEN.XRF: Bad File Name (failure 64): m/SCEN.XRF is the same file as "
       "TOLK.LIB: writing it would destroy that file; nothing was written\n"},
      {"m/SCEN.INI", "SCEN.MPR",
       "tolk: error: m/SCEN.INI: Bad File Name (failure 64): m/SCEN.INI is the same file as "
       "m/SCEN.MPR: writing it would destroy that file; nothing was written\n"},
      {"m/SCEN.INI", "TUTORIAL.INI",
       "tolk: error: m/SCEN.INI: Bad File Name (failure 64): m/SCEN.INI is the same file as "
       "m/TUTORIAL.INI: writing it would destroy that file; nothing was written\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    Mission mission;
    ASSERT_EQ(::symlink(c.target, mission.top.file(c.link).c_str()), 0);
    std::string library = mission.top.read("TOLK.LIB");
    CommandRun run = mission.run("m/SCEN");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, c.err);
    std::set<std::string> files = kMissionFiles;
    files.insert(std::string(c.link).substr(2));
    mission.expect_untouched(files);
    EXPECT_EQ(mission.top.read("TOLK.LIB"), library);
  }
#endif
}

// A FIFO, or a device node where the test may make one, reached through a
// link from the mission file or standing as the listing.
TEST(OwnFiles, ADeviceOrAFifoIsNeverReplaced) {
  SKIP_WITHOUT_POSIX("FIFOs, device nodes and symbolic links");
#ifndef _WIN32
  for (bool device : {false, true}) {
    SCOPED_TRACE(device ? "a device" : "a FIFO");
    Mission mission;
    std::string special = mission.top.file("special");
    int made = device ? ::mknod(special.c_str(), S_IFCHR | 0666, makedev(1, 3))
                      : ::mkfifo(special.c_str(), 0666);
    if (made != 0) continue;  // a device node needs the right to make one
    for (const char* name : {"m/SCEN.INI", "m/SCEN.XRF"}) {
      SCOPED_TRACE(name);
      ASSERT_EQ(::symlink("../special", mission.top.file(name).c_str()), 0);
      CommandRun run = mission.run("m/SCEN");
      EXPECT_EQ(run.status, 2);
      EXPECT_EQ(run.err, std::string("tolk: error: ") + name +
                             ": Path/File Access Error (failure 75): " + name +
                             ": not a regular file (a device, a FIFO or a socket): the run "
                             "would put a new file in its place; nothing was written\n");
      struct stat info;
      ASSERT_EQ(::stat(special.c_str(), &info), 0);
      EXPECT_TRUE(device ? S_ISCHR(info.st_mode) : S_ISFIFO(info.st_mode));
      std::set<std::string> files = kMissionFiles;
      files.insert(std::string(name).substr(2));
      mission.expect_untouched(files);
      ::unlink(mission.top.file(name).c_str());
    }
  }
#endif
}

// A TUTORIAL.INI that is there but cannot be read (a folder here: the tests
// run as root, who reads a file of mode 000) is one diagnostic with the
// system's reason, not an error for each text the example shows.
TEST(OwnFiles, AnUnreadableTextsFileIsOneDiagnosticWithItsReason) {
  TempFolder top;
  top.write("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
  top.make_folder("m/TUTORIAL.INI");
  top.write("m/DEMO.DEF", testing::source_tree_file("examples/DEMO.DEF"));
  top.write("m/DEMO.MPR", testing::source_tree_file("examples/DEMO.MPR"));
  CommandRun run = testing::run_with_args(top.path(), {"m/DEMO"});
  EXPECT_EQ(run.status, 1);
  // Its line and a caret under column 4 (from position 27, 10 wide) follow.
  EXPECT_EQ(run.err, "m/DEMO.DEF:95:27: error: No such text in TUTORIAL.INI: m/TUTORIAL.INI "
                     "cannot be read: " + top.file("m/TUTORIAL.INI") + ": Is a directory "
                     "[message 44]\n"
                     "   95 |         ACTION TEXT       21            ; `Destroy the Soviet "
                     "radar dome in the north-east.`\n"
                     "      |                           ^~~~~~~~~~\n");
  EXPECT_EQ(testing::files_in(top.file("m")),
            (std::set<std::string>{"DEMO.DEF", "DEMO.MPR", "DEMO.XRF", "TUTORIAL.INI"}));
}

}  // namespace
}  // namespace tolk
