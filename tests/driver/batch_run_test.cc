// Batch runs on the in-memory file system: the diagnostic lines name the
// statement's line and column, the work files stay in the run's work
// folder, a fatal failure ends only its own mission, and a check leaves
// every file as it was.
#include "driver/batch_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "driver/compiler_run.h"
#include "platform/failure.h"
#include "platform/memory_files.h"
#include "test_support.h"

namespace tolk {
namespace {

// A source with annotation lines of an earlier run (dropped, so the lines
// after them move up), an offset out of range in column 6 (position 43 of
// the library tests/e2e/TOLK.LIB) and a trigger header that leaves the
// source unfinished (message 25 at column 2, position 7).
const char kSource[] =
    "[TOLK]\n"
    "; ?? an annotation of an earlier run\n"
    "GOOD  CELL            SPOT      0         200\n"
    ";     ??????  Out of order\n"
    "\n"
    "GOOD  TRIG  ALARM\n"
    "; the header ends the source\n";

const char kRewritten[] =
    "[TOLK]\n"
    "GOOD  CELL            SPOT      0         200\n"
    ";                Out of range [-127,127]  ????\n"
    "\n"
    "GOOD  TRIG  ALARM\n"
    "; the header ends the source\n"
    ";     ??????  Unfinished\n";

// The diagnostics of kSource in GCC's layout: the rewritten source's lines
// (the annotations of the earlier run gone, the new one under its
// statement), or the source's own after a check or a fatal failure. Column 6
// starts at position 43 and is 4 wide, column 2 at position 7, 6 wide; the
// source's end is told at its last line.
const char kRewrittenDiagnostics[] =
    "m/SCEN.DEF:2:43: error: Out of range [-127,127] '200' [message 13]\n"
    "    2 | GOOD  CELL            SPOT      0         200\n"
    "      |                                           ^~~~\n"
    "m/SCEN.DEF:6:7: error: Unfinished [message 25]\n"
    "    6 | ; the header ends the source\n"
    "      |       ^~~~~~\n";
const char kSourceDiagnostics[] =
    "m/SCEN.DEF:3:43: error: Out of range [-127,127] '200' [message 13]\n"
    "    3 | GOOD  CELL            SPOT      0         200\n"
    "      |                                           ^~~~\n"
    "m/SCEN.DEF:7:7: error: Unfinished [message 25]\n"
    "    7 | ; the header ends the source\n"
    "      |       ^~~~~~\n";

const char kReport[] =
    "   7 lines compiled\n"
    "\n"
    "Compilation failed!    2 error(s) detected.\n";

struct Batch {
  Batch() {
    files.put("TOLK.LIB", testing::source_tree_file("tests/e2e/TOLK.LIB"));
    files.put("m/SCEN.DEF", kSource);
    files.put("m/SCEN.MPR", testing::source_tree_file("tests/e2e/order/SCEN.MPR"));
    files.put("m/TUTORIAL.INI", "[Tutorial]\n1=One\n");
    settings.library_places = {"TOLK.LIB"};
    settings.work_folder = "w/";
  }
  int run(const std::vector<std::string>& missions) {
    settings.missions = missions;
    std::ostringstream o, e;
    int status = run_batch(settings, files, o, e);
    out = o.str();
    err = e.str();
    return status;
  }
  std::map<std::string, std::string> all_files() const {
    std::map<std::string, std::string> all;
    for (const std::string& name : files.names()) all[name] = files.content(name);
    return all;
  }
  MemoryFiles files;
  BatchSettings settings;
  std::string out, err;
};

TEST(BatchRun, DiagnosticsNameTheStatementInTheRewrittenSource) {
  Batch batch;
  EXPECT_EQ(batch.run({"m/SCEN"}), kCompilationFailed);
  EXPECT_EQ(batch.err, kRewrittenDiagnostics);
  EXPECT_EQ(batch.out, kReport);
  EXPECT_EQ(batch.files.content("m/SCEN.DEF"), kRewritten);
}

TEST(BatchRun, ACheckNamesTheSourceAsItIsAndLeavesEveryFile) {
  Batch batch;
  batch.files.put("m/SCEN.INI", "of an earlier run");
  std::map<std::string, std::string> before = batch.all_files();
  batch.settings.check = true;
  EXPECT_EQ(batch.run({"m/SCEN.DEF"}), kCompilationFailed);
  EXPECT_EQ(batch.err, kSourceDiagnostics);
  EXPECT_EQ(batch.out, kReport);
  EXPECT_EQ(batch.all_files(), before);

  // A clean check says so without claiming a mission file.
  batch.files.put("m/SCEN.DEF", "[TOLK]\nGOOD  TRIG  ALARM\nGOOD  ACTIONWIN\n");
  EXPECT_EQ(batch.run({"m/SCEN"}), kNoErrors);
  EXPECT_EQ(batch.err, "");
  EXPECT_EQ(batch.out, "   3 lines compiled\n\nNo errors.\n");
}

TEST(BatchRun, WorkFilesLiveInTheWorkFolderAndLastDatIsNotUsed) {
  for (bool check : {false, true}) {
    SCOPED_TRACE(check ? "check" : "compile");
    Batch batch;
    batch.settings.check = check;
    batch.run({"m/SCEN"});
    bool used_work_folder = false;
    for (const MemoryFiles::Done& done : batch.files.log()) {
      SCOPED_TRACE(std::string(operation_name(done.op)) + " " + done.name);
      EXPECT_NE(done.name, "LAST.DAT");
      // The record store is held in memory: TMP1.$ is never used.
      EXPECT_EQ(done.name.find("TMP1.$"), std::string::npos);
      for (const char* work : {"TMP2.$", "TMP3.$"}) {
        EXPECT_NE(done.name, work);
        if (done.name == std::string("w/") + work) used_work_folder = true;
      }
    }
    EXPECT_TRUE(used_work_folder);
    for (const std::string& name : batch.files.names())
      EXPECT_NE(name.rfind("w/", 0), 0u) << name << " left behind";
  }
}

TEST(BatchRun, WorkFilesAreCreatedAnewInTheWorkFolderToo) {
  Batch batch;
  for (const char* work : {"w/TMP2.$", "w/TMP3.$"})
    batch.files.put(work, "left by a killed run\n");
  EXPECT_EQ(batch.run({"m/SCEN"}), kCompilationFailed);
  EXPECT_EQ(batch.files.content("m/SCEN.DEF"), kRewritten);
  // Each one was removed before it was made, never written into.
  const std::vector<MemoryFiles::Done>& log = batch.files.log();
  for (const char* work : {"w/TMP2.$", "w/TMP3.$"}) {
    SCOPED_TRACE(work);
    auto removed = std::find(log.begin(), log.end(),
                             MemoryFiles::Done{FileOperation::kRemove, work});
    auto made = std::find(log.begin(), log.end(),
                          MemoryFiles::Done{FileOperation::kOpen, work});
    EXPECT_LT(removed - log.begin(), made - log.begin());
    EXPECT_FALSE(batch.files.exists(work));
  }
}

TEST(BatchRun, AFatalFailureEndsOnlyItsOwnMission) {
  Batch batch;
  EXPECT_EQ(batch.run({"m/NONE", "m/SCEN"}), kRunAborted);
  EXPECT_EQ(batch.err,
            "tolk: error: m/NONE.DEF: File Not Found (failure 53)\n" +
                std::string(kRewrittenDiagnostics));
  EXPECT_EQ(batch.out, kReport);
}

TEST(BatchRun, AFailureAfterTheSecondPassNamesTheSourceAsItStayed) {
  Batch batch;
  batch.files.fail_at(FileOperation::kOpen, "m/SCEN.INI.$", 1, kPermissionDenied);
  EXPECT_EQ(batch.run({"m/SCEN"}), kRunAborted);
  EXPECT_EQ(batch.err,
            kSourceDiagnostics +
                std::string("tolk: error: m/SCEN.INI: File Already Open (failure 70)\n"));
  EXPECT_EQ(batch.out, "");
  EXPECT_EQ(batch.files.content("m/SCEN.DEF"), kSource);
  for (const std::string& name : batch.files.names())
    EXPECT_NE(name.rfind("w/", 0), 0u) << name << " left behind";
}

// The source takes its place first: when that fails, the status says the
// truth, for every other file of the mission is as it was (a tool that
// compares the source's time with the mission file's compiles again).
TEST(BatchRun, ASourceThatCannotTakeItsPlaceLeavesEveryOtherFileAsItWas) {
  Batch batch;
  batch.files.put("m/SCEN.DEF", "[TOLK]\nGOOD  TRIG  ALARM\nGOOD  ACTIONWIN\n");
  // The texts' update takes the trailing blanks away.
  batch.files.put("m/TUTORIAL.INI", "[Tutorial]  \n1=One  \n");
  batch.files.put("m/SCEN.INI", "an earlier mission file");
  batch.files.put("m/SCEN.XRF", "an earlier listing");
  std::map<std::string, std::string> before = batch.all_files();
  batch.files.fail_at(FileOperation::kRename, "m/SCEN.DEF", 1, kDiskFull);
  EXPECT_EQ(batch.run({"m/SCEN"}), kRunAborted);
  EXPECT_EQ(batch.err, "tolk: error: m/SCEN.DEF: Disk Full (failure 61)\n");
  EXPECT_EQ(batch.all_files(), before);
  // Without the failure every file is new.
  EXPECT_EQ(batch.run({"m/SCEN"}), kNoErrors);
  EXPECT_NE(batch.files.content("m/SCEN.INI"), "an earlier mission file");
  EXPECT_NE(batch.files.content("m/SCEN.XRF"), "an earlier listing");
  EXPECT_EQ(batch.files.content("m/TUTORIAL.INI"), "[Tutorial]\n1=One\n");
}

// A diagnostic of the whole source, reported before its first statement,
// names line 1 (there is no line 0).
TEST(BatchRun, ADiagnosticOfNoLineNamesLineOne) {
  Batch batch;
  batch.files.put("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
  batch.files.put("m/SCEN.DEF", "[TOLK]\n");
  batch.files.put("m/SCEN.MPR", "");
  EXPECT_EQ(batch.run({"m/SCEN"}), kCompilationFailed);
  EXPECT_EQ(batch.err.rfind("m/SCEN.DEF:1:1: error: ", 0), 0u) << batch.err;
}

// A source saved with CR alone between its lines reads line by line.
TEST(BatchRun, ASourceWithCarriageReturnsAloneReadsLineByLine) {
  Batch batch;
  batch.files.put("m/SCEN.DEF", "[TOLK]\rGOOD  TRIG  ALARM\rGOOD  ACTIONWIN\r");
  EXPECT_EQ(batch.run({"m/SCEN"}), kNoErrors);
  EXPECT_EQ(batch.err, "");
  EXPECT_EQ(batch.out.rfind("   3 lines compiled\n", 0), 0u) << batch.out;
  EXPECT_EQ(batch.files.content("m/SCEN.DEF"), "[TOLK]\nGOOD  TRIG  ALARM\nGOOD  ACTIONWIN\n");
}

// The missions of one batch run share the one library read for them; a
// library that fails to load ends each mission as its own reading would.
TEST(BatchRun, TheMissionsShareOneReadingOfTheLibrary) {
  Batch batch;
  batch.files.put("m/TWO.DEF", kSource);
  batch.files.put("m/TWO.MPR", testing::source_tree_file("tests/e2e/order/SCEN.MPR"));
  auto library_opens = [](const Batch& b) {
    return std::count(b.files.log().begin(), b.files.log().end(),
                      MemoryFiles::Done{FileOperation::kOpen, "TOLK.LIB"});
  };
  Batch one;
  one.run({"m/SCEN"});
  EXPECT_EQ(batch.run({"m/SCEN", "m/TWO"}), kCompilationFailed);
  EXPECT_EQ(library_opens(batch), library_opens(one));  // the search, the reading
  EXPECT_EQ(batch.out, std::string(kReport) + kReport);

  Batch broken;
  broken.files.put("TOLK.LIB", "1=6\n***\n");  // table 1 ends after its first row
  EXPECT_EQ(broken.run({"m/SCEN", "m/SCEN"}), kRunAborted);
  std::string line = broken.err.substr(0, broken.err.find('\n') + 1);
  EXPECT_NE(line.find("TOLK.LIB line 2: table 1 ends before row 2"), std::string::npos) << broken.err;
  EXPECT_EQ(broken.err, line + line);
  EXPECT_EQ(broken.files.content("m/SCEN.DEF"), kSource);
}

TEST(BatchRun, WithoutALibraryNothingIsCompiled) {
  Batch batch;
  batch.settings.library_places = {"TOLK.LIB", "/inst/TOLK.LIB"};
  batch.files.remove("TOLK.LIB");
  EXPECT_EQ(batch.run({"m/SCEN", "m/SCEN"}), kRunAborted);
  EXPECT_EQ(batch.err,
            "ERROR: File TOLK.LIB missing - unable to continue\n"
            "Searched for the library: TOLK.LIB, /inst/TOLK.LIB\n");
  EXPECT_EQ(batch.out, "");
  EXPECT_EQ(batch.files.content("m/SCEN.DEF"), kSource);
}

TEST(BatchRun, TheFatalLine) {
  static const struct {
    const char* curfile;
    int number;
    const char* detail;
    const char* line;
  } cases[] = {
      {"m/A.MPR", kFileNotFound, "", "tolk: error: m/A.MPR: File Not Found (failure 53)"},
      {"", kOutOfMemory, "", "tolk: error: Out of Memory (failure 7)"},
      {"w/TMP2.$", kFileNotOpen, "", "tolk: error: w/TMP2.$: failure 52"},
      {"", kSubscriptOutOfRange, "TOLK.LIB line 12: index 45 is outside table 3 (0 to 10)",
       "tolk: error: Subscript Out of Range (failure 9): TOLK.LIB line 12: index 45 "
       "is outside table 3 (0 to 10)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fatal_line(c.curfile, FatalError{c.number, c.detail, c.curfile}), c.line);
  }
}

}  // namespace
}  // namespace tolk

namespace tolk {
namespace {

// A mission is found regardless of case when its exact name is missing and
// one file alone matches; the outputs take the found file's case. Two
// matches find nothing, and the source is named before the map.
TEST(BatchRun, AMissionIsFoundRegardlessOfCase) {
  const std::string clean = "[TOLK]\nGOOD  TRIG  ALARM\nGOOD  EVENT TIME      30\nGOOD  ACTIONWIN\n";
  const std::string map = testing::source_tree_file("tests/e2e/order/SCEN.MPR");
  static const struct {
    std::vector<std::string> files;  // besides TOLK.LIB
    std::string asked;
    int status;
    std::vector<std::string> written;  // the files the run leaves in q/
  } cases[] = {
      {{"q/quarry.def", "q/quarry.mpr"}, "q/quarry", kNoErrors,
       {"q/quarry.def", "q/quarry.ini", "q/quarry.mpr", "q/quarry.xrf"}},
      {{"q/X.def", "q/x.MPR"}, "q/x", kNoErrors, {"q/X.def", "q/X.ini", "q/X.xrf", "q/x.MPR"}},
      {{"q/Quarry.DEF", "q/QUARRY.MPR"}, "q/quarry.def", kNoErrors,
       {"q/QUARRY.MPR", "q/Quarry.DEF", "q/Quarry.INI", "q/Quarry.XRF"}},
      {{"q/b.def", "q/B.DEF", "q/b.MPR"}, "q/b", kRunAborted,
       {"q/B.DEF", "q/b.MPR", "q/b.def"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    Batch batch;
    batch.files.remove("m/SCEN.DEF");
    batch.files.remove("m/SCEN.MPR");
    batch.files.remove("m/TUTORIAL.INI");
    for (const std::string& name : c.files)
      batch.files.put(name, name.find(".MPR") != std::string::npos ||
                                    name.find(".mpr") != std::string::npos
                                ? map
                                : clean);
    EXPECT_EQ(batch.run({c.asked}), c.status) << batch.err;
    std::vector<std::string> left;
    for (const std::string& name : batch.files.names())
      if (name.rfind("q/", 0) == 0) left.push_back(name);
    EXPECT_EQ(left, c.written);
    if (c.status == kRunAborted) {
      EXPECT_EQ(batch.err, "tolk: error: q/b.DEF: File Not Found (failure 53)\n");
    }
  }
}

}  // namespace
}  // namespace tolk
