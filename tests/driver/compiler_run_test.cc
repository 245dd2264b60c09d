// The whole run through the real program, answered on standard input.
#include "driver/compiler_run.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#ifndef _WIN32
#include <sys/sysmacros.h>
#endif
#include <unistd.h>

#include <cstdio>

#include <set>

#include "platform/paths.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::run_program;
using testing::files_in;
using testing::TempFolder;

const char kBanner[] =
    "TOLK Mission Compiler                 (C) The TOLK developers\n"
    "==========================\n"
    "Revision 1.1   (July 1997)\n";

TEST(CompilerRun, WithoutLibraryTheRunStopsAndWritesNothing) {
  TempFolder folder;
  testing::ProgramRun run = run_program(folder.path(), "");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, std::string(kBanner) + "Loading arrays....\n"
                        "ERROR: File TOLK.LIB missing - unable to continue\n");
  EXPECT_TRUE(files_in(folder.path()).empty());
}

TEST(CompilerRun, ALibraryThatCannotBeReadIsToldWhy) {
  TempFolder folder;
  folder.make_folder("TOLK.LIB");
  testing::ProgramRun run = run_program(folder.path(), "");
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.output, std::string(kBanner) + "Loading arrays....\n"
                        "ERROR: File TOLK.LIB missing - unable to continue\n" +
                        folder.file("TOLK.LIB") + ": Is a directory\n");
}

TEST(CompilerRun, OnATerminalTheScreenIsDrawnWithAnsiSequences) {
  SKIP_WITHOUT_POSIX("a pseudo-terminal through script (Windows: .ci/windows-console.sh)");
  if (std::system("command -v script >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no pseudo-terminal runner (script) on this machine";
  TempFolder folder;
  std::string out = folder.file("screen");
  std::string command = "cd '" + folder.path() + "' && script -qec '" +
                        TOLK_BINARY + "' /dev/null < /dev/null > '" + out + "'";
  ASSERT_EQ(std::system(command.c_str()) == -1, false);
  std::string screen = folder.read("screen");
  EXPECT_EQ(screen.rfind("\x1b[2J\x1b[H", 0), 0u) << screen;
  EXPECT_NE(screen.find("\x1b[6;1HLoading arrays...."), std::string::npos);
  EXPECT_NE(screen.find("\x1b[8;1HERROR: File TOLK.LIB missing - unable to continue"),
            std::string::npos);
}

// A folder with the small library and an empty mission M in folder "m".
struct MissionFolder {
  MissionFolder() {
    folder.write("TOLK.LIB", testing::small_library());
    folder.make_folder("m");
    folder.write("m/SCEN.DEF", "");
    folder.write("m/SCEN.MPR", "");
  }
  TempFolder folder;
};

TEST(CompilerRun, ShowsEveryStageAndRemembersTheAnswers) {
  MissionFolder mission;
  std::string m = mission.folder.file("m");
  testing::ProgramRun run = run_program(mission.folder.path(), m + "\nSCEN.DEF\n");
  std::string pad(49, ' ');
  EXPECT_EQ(run.output,
            std::string(kBanner) +
                "Loading arrays....\n"
                "Path/Folder            \n"
                "Filename               \n" +
                pad + ": \n" + pad + ": \n" +
                "Importing map data.....      \n"
                "Performing first pass.....   \n"
                "Performing second pass.....   \n"
                "Performing final pass.....      0 lines compiled\n"
                "\n"
                "No errors.  Mission file " + with_separator(m) + "SCEN.INI created.\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(mission.folder.read("LAST.DAT"), m + ",SCEN.DEF,,,\n");
  EXPECT_TRUE(mission.folder.exists("m/SCEN.INI"));
  EXPECT_FALSE(mission.folder.exists("TMP1.$"));
  EXPECT_FALSE(mission.folder.exists("TMP2.$"));

  // Empty answers take the remembered ones; the further values stay.
  mission.folder.write("LAST.DAT", m + ",SCEN,one,\"t,w\",three\n");
  run = run_program(mission.folder.path(), "\n\n");
  EXPECT_NE(run.output.find("Path/Folder            " + m + "\n"), std::string::npos);
  EXPECT_NE(run.output.find("Filename               SCEN\n"), std::string::npos);
  EXPECT_NE(run.output.find("Mission file " + with_separator(m) + "SCEN.INI created."),
            std::string::npos);
  EXPECT_EQ(mission.folder.read("LAST.DAT"), m + ",SCEN,one,\"t,w\",three\n");
}

TEST(CompilerRun, FirstRunWritesLastDatAsAnswered) {
  MissionFolder mission;
  run_program(mission.folder.path(), "C:\\MISS\nSCEN\n");
  EXPECT_EQ(mission.folder.read("LAST.DAT"), "C:\\MISS,SCEN,,,\n");
}

TEST(CompilerRun, AnswerWithACommaOrAQuoteIsAskedAgain) {
  MissionFolder mission;
  std::string m = mission.folder.file("m");
  testing::ProgramRun run = run_program(
      mission.folder.path(), "a,b\n\"" + m + "\n" + m + "\nSC\"EN\nSCEN\n");
  std::string pad(49, ' ');
  EXPECT_NE(run.output.find("Redo from start\n" + pad + ": \nRedo from start\n" +
                            pad + ": \n" + pad + ": \nRedo from start\n" + pad +
                            ": \nImporting"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(mission.folder.read("LAST.DAT"), m + ",SCEN,,,\n");
  // The next run reads the answers back.
  run = run_program(mission.folder.path(), "\n\n");
  EXPECT_EQ(run.status, 0) << run.output;
}

// A LAST.DAT without the five values (empty, short, an unclosed quote)
// ends the run with failure 62 and what to do only when an answer needs
// one of its values; both questions answered, the run goes on and writes a
// LAST.DAT that reads again.
TEST(CompilerRun, ALastDatWithoutItsValuesNeedsBothAnswers) {
  for (const char* content : {"a,b,c\n", "", "\"m,SCEN,,,\n"}) {
    SCOPED_TRACE(content);
    MissionFolder mission;
    mission.folder.write("LAST.DAT", content);
    testing::ProgramRun run = run_program(mission.folder.path(), "m\n\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(testing::ends_with(
        run.output,
        "FATAL ERROR  62  at  0   - PROGRAM ABORTED\n"
        "Input Past End:  LAST.DAT\n"
        "LAST.DAT of the current folder does not hold the five answers of the last run: "
        "delete LAST.DAT or answer both questions\n"))
        << run.output;
    EXPECT_FALSE(mission.folder.exists("TMP1.$"));
    EXPECT_EQ(mission.folder.read("LAST.DAT"), content);

    run = run_program(mission.folder.path(), "m\nSCEN\n");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(mission.folder.read("LAST.DAT"), "m,SCEN,,,\n");
  }
}

// Only the head of LAST.DAT is read, only from a regular file: a long one
// gives its first line, a FIFO is not waited for and a device is not read
// (both are passed over as a missing LAST.DAT and left as they are).
TEST(CompilerRun, OnlyTheHeadOfARegularLastDatIsRead) {
  MissionFolder mission;
  mission.folder.write("LAST.DAT", "m,SCEN,,,\n" + std::string(1 << 20, 'x'));
  testing::ProgramRun run = run_program(mission.folder.path(), "\n\n");
  EXPECT_EQ(run.status, 0) << run.output;
#ifndef _WIN32
  for (bool device : {false, true}) {
    SCOPED_TRACE(device ? "a device" : "a FIFO");
    MissionFolder other;
    std::string last = other.folder.file("LAST.DAT");
    // /dev/zero's numbers: a device that never ends.
    int made = device ? ::mknod(last.c_str(), S_IFCHR | 0666, makedev(1, 5))
                      : ::mkfifo(last.c_str(), 0666);
    if (made != 0) continue;  // a device node needs the right to make one
    run = run_program(other.folder.path(), "m\nSCEN\n");
    EXPECT_EQ(run.status, 0) << run.output;
    struct stat info;
    ASSERT_EQ(::stat(last.c_str(), &info), 0);
    EXPECT_TRUE(device ? S_ISCHR(info.st_mode) : S_ISFIFO(info.st_mode));
  }
#endif
}

TEST(CompilerRun, AConsoleThatCannotBeWrittenEndsTheRunAndCleansUp) {
  MissionFolder mission;
  mission.folder.write("m/SCEN.DEF", "[Basic]\nName=x\n");
  std::set<std::string> before = files_in(mission.folder.path());
  // At the screen the banner cannot be shown: the run ends before it
  // touches a file.
  EXPECT_EQ(testing::run_into_closed_pipe(mission.folder.path(), {}, "m\nSCEN\n"),
            2);
  EXPECT_EQ(files_in(mission.folder.path()), before);
  // A batch run compiles and then cannot print its final report.
  EXPECT_EQ(testing::run_into_closed_pipe(mission.folder.path(), {"m/SCEN"}, ""), 2);
  EXPECT_TRUE(mission.folder.exists("m/SCEN.INI"));
  EXPECT_EQ(files_in(mission.folder.path()), before);  // no work file here
  EXPECT_EQ(mission.folder.read("m/SCEN.DEF"), "[Basic]\nName=x\n");
}

TEST(CompilerRun, ALastDatThatIsAFolderIsNamedWithTheSystemsReason) {
  MissionFolder mission;
  mission.folder.make_folder("LAST.DAT");
  testing::ProgramRun run = run_program(mission.folder.path(), "m\nSCEN\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_TRUE(testing::ends_with(run.output,
                                 "FATAL ERROR  75  at  0   - PROGRAM ABORTED\n"
                                 "Path/File Access Error\n" +
                                     mission.folder.file("LAST.DAT") +
                                     ": Is a directory\n"))
      << run.output;
  EXPECT_FALSE(mission.folder.exists("TMP1.$"));
}

TEST(CompilerRun, ASourceAndTextsThatAreLinksAreReplacedWhereTheyPoint) {
  SKIP_WITHOUT_POSIX("symbolic links and permission bits");
#ifndef _WIN32
  MissionFolder mission;
  TempFolder& top = mission.folder;
  top.make_folder("real");
  // Text 2 in a remark whose column 4 (from position 23) gives its number.
  const std::string source =
      "[Basic]\n; ?? an old annotation\nName=x\n;" + std::string(21, ' ') + "2 `Hello`\n";
  top.write("real/SCEN.DEF", source);
  top.write("real/TUTORIAL.INI", "[Tutorial]\n1=One\n");
  ASSERT_EQ(::chmod(top.file("real/SCEN.DEF").c_str(), 0640), 0);
  ASSERT_EQ(::chmod(top.file("real/TUTORIAL.INI").c_str(), 0604), 0);
  for (const char* name : {"SCEN.DEF", "TUTORIAL.INI"}) {
    std::remove(top.file(std::string("m/") + name).c_str());
    ASSERT_EQ(::symlink((std::string("../real/") + name).c_str(),
                        top.file(std::string("m/") + name).c_str()),
              0);
  }
  testing::ProgramRun run = run_program(top.path(), "m\nSCEN\n");
  EXPECT_EQ(run.status, 0) << run.output;
  struct stat info;
  for (const char* name : {"m/SCEN.DEF", "m/TUTORIAL.INI"}) {
    ASSERT_EQ(::lstat(top.file(name).c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode)) << name;
  }
  EXPECT_EQ(top.read("real/SCEN.DEF"),
            "[Basic]\nName=x\n;" + std::string(21, ' ') + "2 `Hello`\n");
  EXPECT_EQ(top.read("real/TUTORIAL.INI"), "[Tutorial]\n1=One\n2=Hello\n");
  ASSERT_EQ(::stat(top.file("real/SCEN.DEF").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  ASSERT_EQ(::stat(top.file("real/TUTORIAL.INI").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
  EXPECT_EQ(files_in(top.file("real")), (std::set<std::string>{"SCEN.DEF", "TUTORIAL.INI"}));
#endif
}

}  // namespace
}  // namespace tolk
