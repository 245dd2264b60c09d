// tolk map through the real program: the picture's default place and -o,
// standard output, nothing else written, the failures and usage errors.
#include <gtest/gtest.h>

#include "picture/xml_tree.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::CommandRun;
using testing::TempFolder;

const char kMapUsage[] = "Usage: tolk map [-o FILE.svg] MISSION.INI\n";

// The example's mission file, listing and map in the folder m/.
struct Example {
  Example() {
    folder.make_folder("m");
    folder.write("m/DEMO.INI", testing::source_tree_file("examples/expected/DEMO.INI"));
    folder.write("m/DEMO.XRF", testing::source_tree_file("examples/expected/DEMO.XRF"));
    folder.write("m/DEMO.MPR", testing::source_tree_file("examples/DEMO.MPR"));
  }
  CommandRun run(const std::vector<std::string>& args) {
    std::vector<std::string> all{"map"};
    all.insert(all.end(), args.begin(), args.end());
    return testing::run_with_args(folder.path(), all);
  }
  TempFolder folder;
};

size_t marks_in(const std::string& svg) {
  auto root = testing::XmlReader::parse(svg);
  return testing::marks_of(*root).size();
}

TEST(MapCommand, WritesThePictureAndNothingElse) {
  static const struct {
    std::vector<std::string> args;
    const char* picture;
  } cases[] = {
      {{"m/DEMO.INI"}, "m/DEMO.svg"},
      {{"m/DEMO"}, "m/DEMO.svg"},
      {{"-o", "pic.svg", "m/DEMO.INI"}, "pic.svg"},
      {{"m/DEMO.INI", "--output=m/x.svg"}, "m/x.svg"},
      {{"-om/y.svg", "--", "m/DEMO.INI"}, "m/y.svg"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    Example example;
    CommandRun run = example.run(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("Picture ") + c.picture +
                           " drawn, 8 marks outside the map frame.\n");
    EXPECT_EQ(run.err, "");
    std::set<std::string> expected{"DEMO.INI", "DEMO.XRF", "DEMO.MPR"};
    std::string picture = c.picture;
    if (picture.rfind("m/", 0) == 0) expected.insert(picture.substr(2));
    EXPECT_EQ(testing::files_in(example.folder.file("m")), expected);
    EXPECT_EQ(marks_in(example.folder.read(c.picture)), 48u);
  }
}

TEST(MapCommand, PictureOnStandardOutput) {
  Example example;
  CommandRun run = example.run({"-o", "-", "m/DEMO.INI"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(marks_in(run.out), 48u);
  EXPECT_EQ(testing::files_in(example.folder.file("m")).size(), 3u);
}

TEST(MapCommand, FailuresLeaveEveryFileAsItWas) {
  // A failure of the system ends with its reason on the file's full path
  // ("TOP" stands for the folder of the run).
  static const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"m/NONE.INI"},
       "tolk: error: m/NONE.INI: File Not Found (failure 53): TOP/m/NONE.INI: No such file or "
       "directory\n"},
      {{"m"}, "tolk: error: m.INI: File Not Found (failure 53): TOP/m.INI: No such file or directory\n"},
      {{"-o", "none/x.svg", "m/DEMO.INI"},
       "tolk: error: none/x.svg: Path not found (failure 76): TOP/none/x.svg.$: No such file or "
       "directory\n"},
      {{"-o", "m/./DEMO.INI", "m/DEMO.INI"},
       "tolk: error: m/./DEMO.INI: the picture would replace a file of the mission\n"},
      {{"-o", "m/DEMO.XRF", "m/DEMO"},
       "tolk: error: m/DEMO.XRF: the picture would replace a file of the mission\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    Example example;
    CommandRun run = example.run(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, testing::with_top_folder(c.err, example.folder.path()));
    EXPECT_EQ(testing::files_in(example.folder.path()), (std::set<std::string>{"m"}));
    EXPECT_EQ(testing::files_in(example.folder.file("m")),
              (std::set<std::string>{"DEMO.INI", "DEMO.XRF", "DEMO.MPR"}));
    EXPECT_EQ(example.folder.read("m/DEMO.XRF"),
              testing::source_tree_file("examples/expected/DEMO.XRF"));
  }
}

TEST(MapCommand, UsageErrorsAndHelp) {
  static const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{}, "tolk: map: no mission file given\n"},
      {{"a.INI", "b.INI"}, "tolk: map: one mission file at a time, not 2\n"},
      {{"-x", "a.INI"}, "tolk: map: unrecognized option '-x'\n"},
      {{"--check", "a.INI"}, "tolk: map: unrecognized option '--check'\n"},
      {{"a.INI", "-o"}, "tolk: map: option '-o' requires an argument\n"},
      {{"--output=", "a.INI"}, "tolk: map: option '-o' needs a file name\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    Example example;
    CommandRun run = example.run(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err + std::string(kMapUsage));
  }
  Example example;
  CommandRun run = example.run({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("or: tolk map [-o FILE.svg] MISSION.INI"), std::string::npos);
  EXPECT_EQ(testing::files_in(example.folder.file("m")).size(), 3u);
}

}  // namespace
}  // namespace tolk
