// A failure at each file operation of a whole run, on the in-memory file
// system: the run ends through the fatal report with the failure's number,
// no work file is left, and the source, TUTORIAL.INI and the mission file of
// an earlier run are as they were.
#include "driver/compiler_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/failure.h"
#include "platform/memory_files.h"
#include "test_support.h"

namespace tolk {
namespace {

using Op = FileOperation;

const char kSource[] = "m/SCEN.DEF";
const char kTexts[] = "m/TUTORIAL.INI";
const char kMission[] = "m/SCEN.INI";
const char kEarlierMission[] = "[Basic]\nName=Earlier\n";
// The work files, and the mission file and the listing while they are
// written beside their place.
const char* const kWorkFiles[] = {"TMP1.$", "TMP2.$", "TMP3.$", "m/SCEN.INI.$",
                                  "m/SCEN.XRF.$"};

// One run of the mission tests/e2e/order (a source with errors, so that the
// run also deletes the mission file of an earlier run) in the folder "m" of
// a memory file system, answered "m" and "SCEN".
struct MemoryRun {
  MemoryRun() {
    files.put(kMission, kEarlierMission);
    files.put("TOLK.LIB", testing::source_tree_file("tests/e2e/TOLK.LIB"));
    files.put(kSource, testing::source_tree_file("tests/e2e/order/SCEN.DEF"));
    files.put("m/SCEN.MPR", testing::source_tree_file("tests/e2e/order/SCEN.MPR"));
    files.put(kTexts, "[Tutorial]\r\n1=One\r\n");
    files.put("LAST.DAT", "m,SCEN,,,\n");
  }
  int run() { return run_on(files); }
  // The run on `other`, a file system that holds the same files.
  int run_on(Files& other) {
    std::ostringstream out;
    std::istringstream in("m\nSCEN\n");
    std::unique_ptr<Console> console = make_console(out, in, false);
    Context ctx(*console, other);
    int status = run_compiler(ctx);
    transcript = out.str();
    return status;
  }
  MemoryFiles files;
  std::string transcript;
};

// The operations of a whole run, each once.
std::set<MemoryFiles::Done> operations_of_a_run() {
  MemoryRun clean;
  EXPECT_EQ(clean.run(), kCompilationFailed) << clean.transcript;
  const std::vector<MemoryFiles::Done>& log = clean.files.log();
  return std::set<MemoryFiles::Done>(log.begin(), log.end());
}

TEST(RunFailures, EveryFileOperationFailsThroughTheFatalReport) {
  static const struct {
    Op op;
    const char* file;
    int failure;
    const char* report;  // the line after FATAL ERROR; "" for none
    int nth = 1;         // the operation's count on the file
    // The failure comes while the files are put in place, after the source
    // was replaced: status 3, and the report says so. (The mission file of
    // the earlier run, which a source with errors removes last, is still
    // there in every case.)
    bool partly = false;
  } cases[] = {
      {Op::kRead, "TOLK.LIB", kDeviceIoError, "Device I/O Error"},
      {Op::kOpen, "TMP1.$", kPermissionDenied, "File Already Open:  TMP1.$"},
      {Op::kWrite, "TMP1.$", kDiskFull, "Disk Full"},
      {Op::kClose, "TMP1.$", kDiskFull, "Disk Full"},
      {Op::kRead, "TMP1.$", kDeviceIoError, "Device I/O Error"},
      {Op::kRemove, "TMP1.$", kPermissionDenied, "File Already Open:  TMP1.$"},
      {Op::kRead, "LAST.DAT", kDeviceIoError, "Device I/O Error"},
      {Op::kOpen, "LAST.DAT", kDiskFull, "Disk Full", 2},  // writing it back
      {Op::kWrite, "LAST.DAT", kDiskFull, "Disk Full"},
      {Op::kClose, "LAST.DAT", kDiskFull, "Disk Full"},
      {Op::kOpen, "m/SCEN.MPR", kFileNotFound, "File Not Found:  m/SCEN.MPR"},
      {Op::kRead, "m/SCEN.MPR", kDeviceIoError, "Device I/O Error"},
      {Op::kOpen, kSource, kFileNotFound, "File Not Found:  m/SCEN.DEF"},
      {Op::kRead, kSource, kDeviceIoError, "Device I/O Error"},
      {Op::kRename, kSource, kPermissionDenied, "File Already Open:  m/SCEN.DEF"},
      {Op::kOpen, "TMP2.$", kDiskFull, "Disk Full"},
      {Op::kWrite, "TMP2.$", kDiskFull, "Disk Full"},
      {Op::kClose, "TMP2.$", kDiskFull, "Disk Full"},
      {Op::kCheck, kSource, kPermissionDenied, "File Already Open:  m/SCEN.DEF"},
      {Op::kOpen, "m/SCEN.INI.$", kPathNotFound, "Path not found"},
      {Op::kWrite, "m/SCEN.INI.$", kDiskFull, "Disk Full"},
      {Op::kClose, "m/SCEN.INI.$", kDiskFull, "Disk Full"},
      {Op::kRemove, "m/SCEN.INI.$", kPermissionDenied,
       "File Already Open:  m/SCEN.INI", 1, true},
      {Op::kRemove, kMission, kPermissionDenied, "File Already Open:  m/SCEN.INI", 1, true},
      {Op::kRead, kTexts, kDeviceIoError, "Device I/O Error"},
      {Op::kOpen, "TMP3.$", kPermissionDenied, "File Already Open:  TMP3.$"},
      {Op::kWrite, "TMP3.$", kDiskFull, "Disk Full"},
      {Op::kClose, "TMP3.$", kDiskFull, "Disk Full"},
      {Op::kRename, kTexts, kPermissionDenied, "File Already Open:  TMP3.$", 1, true},
      {Op::kOpen, "m/SCEN.XRF.$", kPermissionDenied,
       "File Already Open:  m/SCEN.XRF"},
      {Op::kWrite, "m/SCEN.XRF.$", kDiskFull, "Disk Full"},
      {Op::kClose, "m/SCEN.XRF.$", kDiskFull, "Disk Full"},
      {Op::kRename, "m/SCEN.XRF", kPermissionDenied,
       "File Already Open:  m/SCEN.XRF", 1, true},
  };
  // The guarded openings: a failure there is no failure of the run.
  static const struct {
    Op op;
    const char* file;
    int status;
  } guarded[] = {
      {Op::kOpen, "TOLK.LIB", kRunAborted},  // the missing-library message
      {Op::kOpen, "LAST.DAT", kCompilationFailed},  // the first opening
      {Op::kOpen, kTexts, kCompilationFailed},
      {Op::kLock, "", kCompilationFailed},  // the run goes on unguarded
  };

  std::set<MemoryFiles::Done> covered;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(operation_name(c.op)) + " " + c.file);
    covered.insert({c.op, c.file});
    MemoryRun run;
    std::string source = run.files.content(kSource);
    std::string texts = run.files.content(kTexts);
    run.files.fail_at(c.op, c.file, c.nth, c.failure);

    EXPECT_EQ(run.run(), c.partly ? kRunPartlyPlaced : kRunAborted);
    std::string report = "\nFATAL ERROR  " + std::to_string(c.failure) +
                         "  at  0   - PROGRAM ABORTED\n";
    if (*c.report) report += std::string(c.report) + "\n";
    if (c.partly)
      report += "the source was rewritten, but this file and those after it (the texts, "
                "the listing, the mission file) may be those of the earlier run: compile "
                "again\n";
    EXPECT_TRUE(testing::ends_with(run.transcript, report)) << run.transcript;
    for (const char* work : kWorkFiles) EXPECT_FALSE(run.files.exists(work)) << work;
    EXPECT_EQ(run.files.content(kSource) == source, !c.partly);
    EXPECT_EQ(run.files.content(kTexts), texts);
    EXPECT_EQ(run.files.content(kMission), kEarlierMission);
  }
  for (const auto& g : guarded) {
    SCOPED_TRACE(std::string("guarded ") + operation_name(g.op) + " " + g.file);
    covered.insert({g.op, g.file});
    MemoryRun run;
    run.files.fail_at(g.op, g.file, 1, kPermissionDenied);
    EXPECT_EQ(run.run(), g.status) << run.transcript;
    for (const char* work : kWorkFiles) EXPECT_FALSE(run.files.exists(work)) << work;
  }

  // Every operation that a run makes is one of the cases above.
  for (const MemoryFiles::Done& done : operations_of_a_run())
    EXPECT_EQ(covered.count(done), 1u)
        << "no case for " << operation_name(done.op) << " " << done.name;
}

TEST(RunFailures, AMissionFileThatCannotTakeItsPlaceLeavesTheEarlierOne) {
  MemoryRun run;
  run.files.put(kSource, "[Basic]\nName=Clean\n");
  run.files.fail_at(Op::kRename, kMission, 1, kDiskFull);
  // It is put in place last, after the source: the run says that the
  // source is rewritten (here as it was) and the rest may be old.
  EXPECT_EQ(run.run(), kRunPartlyPlaced);
  EXPECT_TRUE(testing::ends_with(run.transcript,
                                 "FATAL ERROR  61  at  0   - PROGRAM ABORTED\nDisk Full\n"
                                 "the source was rewritten, but this file and those after it "
                                 "(the texts, the listing, the mission file) may be those of "
                                 "the earlier run: compile again\n"))
      << run.transcript;
  EXPECT_EQ(run.files.content(kMission), kEarlierMission);
  EXPECT_EQ(run.files.content(kSource), "[Basic]\nName=Clean\n");
  for (const char* work : kWorkFiles) EXPECT_FALSE(run.files.exists(work)) << work;
  // Without the failure the new one takes its place.
  MemoryRun clean;
  clean.files.put(kSource, "[Basic]\nName=Clean\n");
  EXPECT_EQ(clean.run(), kNoErrors) << clean.transcript;
  EXPECT_EQ(clean.files.content(kMission).rfind("\n[Basic]\nName=Clean\n\n[Map]\n", 0), 0u);
}

TEST(RunFailures, ASourceThatMayNotBeWrittenEndsTheRunBeforeAnyFileOfTheMission) {
  MemoryRun run;
  run.files.set_read_only(kSource);
  std::string source = run.files.content(kSource);
  EXPECT_EQ(run.run(), kRunAborted);
  EXPECT_TRUE(testing::ends_with(run.transcript,
                                 "\nFATAL ERROR  70  at  0   - PROGRAM ABORTED\n"
                                 "File Already Open:  m/SCEN.DEF\n"))
      << run.transcript;
  // The map and the source were never read; nothing of the mission written.
  for (const MemoryFiles::Done& done : run.files.log())
    EXPECT_EQ(done.name.rfind("m/", 0) == 0 && done.op != Op::kCheck, false)
        << operation_name(done.op) << " " << done.name;
  EXPECT_EQ(run.files.content(kSource), source);
  EXPECT_EQ(run.files.content(kMission), kEarlierMission);
  for (const char* work : kWorkFiles) EXPECT_FALSE(run.files.exists(work)) << work;
}

TEST(RunFailures, ARunInAFolderThatAnotherRunHoldsWaitsAndSaysSo) {
  MemoryRun run;
  run.files.hold_folder("");
  EXPECT_EQ(run.run(), kCompilationFailed);
  // Row 8, below "Loading arrays....", before the prompts.
  EXPECT_NE(run.transcript.find("Loading arrays....\n"
                                "Another run is using the work files of this folder: "
                                "waiting for it to end...\n"
                                "Path/Folder"),
            std::string::npos)
      << run.transcript;
  // The lock is taken before the first work file is made.
  const std::vector<MemoryFiles::Done>& log = run.files.log();
  auto lock = std::find(log.begin(), log.end(), MemoryFiles::Done{Op::kLock, ""});
  auto first_work = std::find(log.begin(), log.end(), MemoryFiles::Done{Op::kOpen, "TMP1.$"});
  EXPECT_LT(lock - log.begin(), first_work - log.begin());
  MemoryRun alone;
  alone.run();
  EXPECT_EQ(alone.transcript.find("waiting"), std::string::npos);
}

TEST(RunFailures, AFailureOfNoKnownKindStillCleansUp) {
  // A memory file system whose reader throws something else than a failure.
  struct Odd : MemoryFiles {
    std::unique_ptr<TextReader> open_read(const std::string& name) override {
      if (name == "m/SCEN.MPR") throw 42;
      return MemoryFiles::open_read(name);
    }
  };
  Odd files;
  MemoryRun run;
  for (const std::string& name : run.files.names())
    files.put(name, run.files.content(name));
  EXPECT_EQ(run.run_on(files), kRunAborted);
  EXPECT_TRUE(testing::ends_with(
      run.transcript, "\nFATAL ERROR  99  at  0   - PROGRAM ABORTED\n"))
      << run.transcript;
  for (const char* work : kWorkFiles) EXPECT_FALSE(files.exists(work)) << work;
}

}  // namespace
}  // namespace tolk
