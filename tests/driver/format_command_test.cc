// tolk fmt and tolk new on the in-memory file system: what they write and
// print, and a failure at each file operation they make, after which the
// source (and every file that was there) is as it was and nothing is left
// beside it.
#include "driver/format_command.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "driver/new_command.h"
#include "library/library_file.h"
#include "platform/memory_files.h"
#include "test_support.h"

namespace tolk {
namespace {

using Op = FileOperation;

const char kMessy[] = "[Basic]\r\nName=M\r\n[TOLK]\r\nGREECE\tTRIG\tSTART  \r\n";
const char kFormatted[] = "[Basic]\r\nName=M\r\n[TOLK]\r\nGREECE  TRIG   START\r\n";

// A context with the shipped library loaded from a memory file system.
struct MemoryCommand {
  MemoryCommand() : console(make_console(out, in, false)), ctx(*console, files) {
    files.put("TOLK.LIB", testing::source_tree_file("lib/TOLK.LIB"));
    EXPECT_TRUE(load_library(ctx));
  }
  int format(const std::vector<std::string>& sources, bool check = false) {
    FormatSettings settings;
    settings.sources = sources;
    settings.check = check;
    return run_format(ctx, settings, out, err);
  }
  int make(const std::string& name, bool force = false) {
    NewSettings settings;
    settings.name = name;
    settings.force = force;
    return run_new(ctx, settings, out, err);
  }
  // The operations done so far on files other than the library.
  std::set<MemoryFiles::Done> operations() const {
    std::set<MemoryFiles::Done> done;
    for (const MemoryFiles::Done& d : files.log())
      if (d.name != "TOLK.LIB") done.insert(d);
    return done;
  }
  MemoryFiles files;
  std::ostringstream out, err;
  std::istringstream in;
  std::unique_ptr<Console> console;
  Context ctx;
};

TEST(FormatCommand, ReplacesAChangedSourceAndLeavesAFormattedOneAlone) {
  MemoryCommand run;
  run.files.put("m/S.DEF", kMessy);
  run.files.put("m/T.DEF", kFormatted);
  EXPECT_EQ(run.format({"m/S", "m/T.DEF"}), 0);
  EXPECT_EQ(run.files.content("m/S.DEF"), kFormatted);  // CR LF as the source had it
  EXPECT_EQ(run.out.str(), "m/S.DEF formatted\n");
  EXPECT_EQ(run.err.str(), "");
  // The formatted source is not written at all.
  for (const MemoryFiles::Done& d : run.operations())
    if (d.name.rfind("m/T.DEF", 0) == 0) {
      EXPECT_TRUE(d.op == Op::kOpen || d.op == Op::kRead) << d.name;
    }
  EXPECT_EQ(run.files.names(), (std::vector<std::string>{"TOLK.LIB", "m/S.DEF", "m/T.DEF"}));
}

TEST(FormatCommand, CheckWritesNothingAndShowsTheDiff) {
  MemoryCommand run;
  run.files.put("m/S.DEF", kMessy);
  run.files.put("m/T.DEF", kFormatted);
  EXPECT_EQ(run.format({"m/T"}, true), 0);
  EXPECT_EQ(run.out.str(), "");
  EXPECT_EQ(run.format({"m/S", "m/T"}, true), 1);
  EXPECT_EQ(run.out.str(),
            "--- m/S.DEF\n+++ m/S.DEF\n@@ -1,4 +1,4 @@\n [Basic]\n Name=M\n [TOLK]\n"
            "-GREECE\tTRIG\tSTART  \n+GREECE  TRIG   START\n");
  EXPECT_EQ(run.files.content("m/S.DEF"), kMessy);
  for (const MemoryFiles::Done& d : run.operations())
    EXPECT_TRUE(d.op == Op::kOpen || d.op == Op::kRead) << d.name;
}

TEST(FormatCommand, AMissingSourceIsAnErrorAndTheOthersAreFormatted) {
  MemoryCommand run;
  run.files.put("S.DEF", kMessy);
  EXPECT_EQ(run.format({"GONE", "S"}), 2);
  EXPECT_EQ(run.err.str(), "tolk: error: GONE.DEF: File Not Found (failure 53)\n");
  EXPECT_EQ(run.files.content("S.DEF"), kFormatted);
}

TEST(FormatCommand, AFailureAtAnyOperationLeavesTheSourceWhole) {
  std::set<MemoryFiles::Done> operations;
  {
    MemoryCommand clean;
    clean.files.put("S.DEF", kMessy);
    ASSERT_EQ(clean.format({"S"}), 0);
    operations = clean.operations();
  }
  ASSERT_GE(operations.size(), 6u);  // read, check, create, write, close, rename
  for (const MemoryFiles::Done& d : operations) {
    SCOPED_TRACE(std::string(operation_name(d.op)) + " " + d.name);
    MemoryCommand run;
    run.files.put("S.DEF", kMessy);
    run.files.fail_at(d.op, d.name, 1, kDiskFull);
    int status = run.format({"S"});
    if (d.op == Op::kRemove) {
      // Only the clean-up of a failure removes: none here.
      EXPECT_EQ(status, 0);
      continue;
    }
    EXPECT_EQ(status, 2);
    EXPECT_EQ(run.files.content("S.DEF"), kMessy);
    EXPECT_EQ(run.files.names(), (std::vector<std::string>{"S.DEF", "TOLK.LIB"}));
    EXPECT_NE(run.err.str().find("tolk: error: S.DEF"), std::string::npos) << run.err.str();
  }
}

TEST(NewCommand, WritesTheMissionAndNeverReplacesWithoutForce) {
  MemoryCommand run;
  EXPECT_EQ(run.make("m/OP.DEF"), 0);
  EXPECT_EQ(run.out.str(),
            "Mission OP written: m/OP.DEF, m/OP.MPR, m/TUTORIAL.INI.\n"
            "Compile it with: tolk m/OP\n");
  std::string source = run.files.content("m/OP.DEF");
  EXPECT_EQ(source.rfind("; OP.DEF: a starting mission", 0), 0u);
  EXPECT_NE(source.find("\nName=OP\n"), std::string::npos);

  for (const char* existing : {"m/OP.DEF", "m/OP.MPR"}) {
    SCOPED_TRACE(existing);
    MemoryCommand again;
    again.files.put(existing, "mine\n");
    EXPECT_EQ(again.make("m/OP"), 2);
    EXPECT_EQ(again.err.str(), std::string("tolk: error: ") + existing +
                                   " exists (--force replaces it)\n");
    EXPECT_EQ(again.files.names(), (std::vector<std::string>{"TOLK.LIB", existing}));
    // --force replaces the source and the map, never the folder's texts.
    again.files.put("m/TUTORIAL.INI", "[Tutorial]\n1=Mine\n");
    EXPECT_EQ(again.make("m/OP", true), 0);
    EXPECT_NE(again.files.content(existing), "mine\n");
    EXPECT_EQ(again.files.content("m/TUTORIAL.INI"), "[Tutorial]\n1=Mine\n");
  }
}

// The texts file's name is no mission's; the library is never written
// over, not even through a link and with --force.
TEST(NewCommand, RefusesTheTextsFilesNameAndTheLibrary) {
  MemoryCommand run;
  EXPECT_EQ(run.make("m/Tutorial"), 2);
  EXPECT_EQ(run.err.str(), "tolk: error: m/Tutorial: the mission Tutorial would replace the "
                           "texts file m/TUTORIAL.INI: give the mission another name\n");
  MemoryCommand linked;
  linked.files.put("OP.DEF", "a link to the library");
  linked.files.link("OP.DEF", "TOLK.LIB");
  EXPECT_EQ(linked.make("OP", true), 2);
  EXPECT_EQ(linked.err.str(), "tolk: error: OP.DEF: Bad File Name (failure 64): OP.DEF is the "
                              "same file as TOLK.LIB: writing it would destroy that file; "
                              "nothing was written\n");
  EXPECT_EQ(linked.files.content("TOLK.LIB"), testing::source_tree_file("lib/TOLK.LIB"));
  EXPECT_EQ(run.files.names(), std::vector<std::string>{"TOLK.LIB"});
}

TEST(NewCommand, AFailureAtAnyOperationLeavesNothingHalfWritten) {
  std::set<MemoryFiles::Done> operations;
  {
    MemoryCommand clean;
    clean.files.put("OP.DEF", "mine\n");
    ASSERT_EQ(clean.make("OP", true), 0);
    operations = clean.operations();
  }
  for (const MemoryFiles::Done& d : operations) {
    if (d.op == Op::kRemove) continue;  // only a failure's clean-up removes
    SCOPED_TRACE(std::string(operation_name(d.op)) + " " + d.name);
    MemoryCommand run;
    run.files.put("OP.DEF", "mine\n");
    run.files.fail_at(d.op, d.name, 1, kDiskFull);
    EXPECT_EQ(run.make("OP", true), 2);
    std::string source = run.files.content("OP.DEF");
    EXPECT_TRUE(source == "mine\n" || source.rfind("; OP.DEF", 0) == 0) << source;
    for (const std::string& name : run.files.names())
      EXPECT_EQ(name.find(".$"), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace tolk
