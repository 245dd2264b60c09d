// Sources run through the real program, both passes end to end. Each case
// folder tests/e2e/<case>/ holds the mission SCEN.DEF and SCEN.MPR (and its
// own TOLK.LIB when tests/e2e/TOLK.LIB does not fit; the cases of the game's
// checks, tests/e2e/game/, run with the shipped library), a TUTORIAL.INI
// when the case has one, and under expect/ the transcript of the run
// ("output"), the rewritten SCEN.DEF, for a run without errors the mission
// file SCEN.INI, the listing SCEN.XRF and the TUTORIAL.INI after the run
// when the case shows them. The mission is compiled in the folder "m" below
// a temporary current folder.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <set>

#include "test_support.h"

namespace tolk {
namespace {

using testing::ProgramRun;
using testing::TempFolder;

bool in_source_tree(const std::string& name) {
  std::ifstream in(std::string(TOLK_SOURCE_DIR) + "/" + name);
  return in.good();
}

std::string case_file(const std::string& name, const std::string& file) {
  return testing::source_tree_file("tests/e2e/" + name + "/" + file);
}

// The case's library and mission copied into `top` (the current folder of
// the run) and `mission` (the mission's folder); the library is that of the
// case `library_of` when given.
void set_up(const std::string& name, const TempFolder& top,
            const std::string& mission, const char* library_of = nullptr) {
  std::string own = "tests/e2e/" + (library_of ? std::string(library_of) : name) +
                    "/TOLK.LIB";
  if (name.rfind("game/", 0) == 0) own = "lib/TOLK.LIB";
  top.write("TOLK.LIB", testing::source_tree_file(
                            in_source_tree(own) ? own : "tests/e2e/TOLK.LIB"));
  for (const char* file : {"SCEN.DEF", "SCEN.MPR", "TUTORIAL.INI"}) {
    if (!in_source_tree("tests/e2e/" + name + "/" + file)) continue;
    std::ofstream out(mission + "/" + file, std::ios::binary);
    out << case_file(name, file);
  }
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)),
                   std::istreambuf_iterator<char>());
  return text;
}

bool file_exists(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0;
}

// Every file of `folder` is one of `allowed`.
void expect_only(const std::string& folder, const std::set<std::string>& allowed) {
  for (const std::string& name : testing::files_in(folder))
    EXPECT_EQ(allowed.count(name), 1u) << name;
}

struct Case {
  const char* name;
  int status;
  const char* library_of = nullptr;  // the case whose library it runs with
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"sections", 0},  // pass-through, unknown section, named cells
    {"order", 1},     // statement order, offset checks, a failed run
    {"tables", 1},    // triggers and team types beyond the library's counts
    {"pasted", 0},    // pasted object lines in a CR LF source
    {"cells", 1},     // explicit waypoints and cell names the second pass reports
    {"groups", 0},    // team types, objects of each section, a base list
    {"trigger", 0},   // the worked trigger line: flag, event, action
    {"chain", 0},     // the worked chain of three actions, one of four
    {"errors", 1},    // an error in every column of a trigger group
    // groups followed directly by short and long section headers
    {"headers", 0, "chain"},
    // The game's checks with the shipped library, one finding each.
    {"game/text_zero", 0},      // a text numbered 0, written into TUTORIAL.INI
    {"game/areas", 0},          // two areas of one trigger: each cell once
    {"game/named_place", 1},    // a name whose cell is not its statement's place
    {"game/allowwin", 1},       // ALLOWWIN as a line's second action
    {"game/theater", 1},        // a theater the game does not know
    {"game/movies", 1},         // a movie of [Basic] the game does not know
    {"game/key_case", 1},       // keys of [Basic] and a house in another case
    {"game/aircraft", 0},       // an aircraft outside the frame: a warning
    {"game/tutorial_line", 1},  // a text of TUTORIAL.INI longer than the game reads
    {"game/ini_format", 0},     // NewINIFormat=4, read as 3
    {"game/priority", 0},       // a recruit priority of 20
};

class Passes : public ::testing::TestWithParam<Case> {};

TEST_P(Passes, RewritesTheSourceAndWritesTheMissionFile) {
  const Case& c = GetParam();
  TempFolder top;
  std::string m = top.file("m");
  top.make_folder("m");
  set_up(c.name, top, m, c.library_of);

  ProgramRun run = testing::run_program(top.path(), "m\nSCEN\n");
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.output, case_file(c.name, "expect/output"));
  std::string rewritten = case_file(c.name, "expect/SCEN.DEF");
  EXPECT_EQ(read_file(m + "/SCEN.DEF"), rewritten);
  if (c.status == 0) {
    EXPECT_EQ(read_file(m + "/SCEN.INI"), case_file(c.name, "expect/SCEN.INI"));
  } else {
    EXPECT_FALSE(file_exists(m + "/SCEN.INI"));
  }
  std::string listing = "tests/e2e/" + std::string(c.name) + "/expect/SCEN.XRF";
  if (in_source_tree(listing)) {
    EXPECT_EQ(read_file(m + "/SCEN.XRF"), testing::source_tree_file(listing));
  }
  std::string texts = "tests/e2e/" + std::string(c.name) + "/expect/TUTORIAL.INI";
  if (in_source_tree(texts)) {
    EXPECT_EQ(read_file(m + "/TUTORIAL.INI"), testing::source_tree_file(texts));
  }
  EXPECT_FALSE(top.exists("TMP1.$"));
  EXPECT_FALSE(top.exists("TMP2.$"));
  EXPECT_FALSE(top.exists("TMP3.$"));

  // The rewritten source compiles to itself: old annotations are replaced,
  // never doubled, and pasted lines are statements by now.
  ProgramRun again = testing::run_program(top.path(), "\n\n");
  EXPECT_EQ(again.status, c.status);
  EXPECT_EQ(read_file(m + "/SCEN.DEF"), rewritten);
  if (c.status == 0) {
    EXPECT_EQ(read_file(m + "/SCEN.INI"), case_file(c.name, "expect/SCEN.INI"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Passes, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '/') ch = '_';
                           return name;
                         });

TEST(PassesAcrossFileSystems, TheSourceIsReplacedByACopy) {
  TempFolder top;
  testing::OtherFileSystemFolder other(top.path());
  if (other.path.empty()) GTEST_SKIP() << "no second file system to run on";
  const std::string& m = other.path;
  set_up("order", top, m);

  ProgramRun run = testing::run_program(top.path(), m + "\nSCEN\n");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_EQ(read_file(m + "/SCEN.DEF"), case_file("order", "expect/SCEN.DEF"));
  expect_only(m, {"SCEN.DEF", "SCEN.MPR", "SCEN.XRF"});
  EXPECT_FALSE(top.exists("TMP2.$"));
}

}  // namespace
}  // namespace tolk
