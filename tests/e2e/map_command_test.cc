// tolk map through the real program: the picture's default place and -o,
// standard output, the PNG, nothing else written, the failures and usage
// errors.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

#include "driver/map_command.h"
#include "picture/xml_tree.h"
#include "platform/memory_files.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::CommandRun;
using testing::TempFolder;

const char kMapUsage[] =
    "Usage: tolk map [-o FILE.svg] [--png FILE.png] [--scale N] MISSION.INI\n"
    "Try 'tolk map --help' for more information.\n";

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
    EXPECT_EQ(run.out, std::string("Picture ") + c.picture + " drawn.\n");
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
  // ("TOP" stands for the folder of the run, "NAME" for its last part).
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
       "tolk: error: m/./DEMO.INI: the picture would replace m/DEMO.INI, a file of the "
       "mission; nothing was written\n"},
      {{"-o", "m/DEMO.XRF", "m/DEMO"},
       "tolk: error: m/DEMO.XRF: the picture would replace m/DEMO.XRF, a file of the "
       "mission; nothing was written\n"},
      // Compared as files: an absolute path, a path through "..", the source,
      // TUTORIAL.INI and the library, which need not exist to be kept.
      {{"-o", "TOP/m/DEMO.MPR", "m/DEMO.INI"},
       "tolk: error: TOP/m/DEMO.MPR: the picture would replace m/DEMO.MPR, a file of the "
       "mission; nothing was written\n"},
      {{"-o", "../NAME/m/DEMO.INI", "m/DEMO.INI"},
       "tolk: error: ../NAME/m/DEMO.INI: the picture would replace m/DEMO.INI, a file of "
       "the mission; nothing was written\n"},
      {{"-o", "m/DEMO.DEF", "m/DEMO.INI"},
       "tolk: error: m/DEMO.DEF: the picture would replace m/DEMO.DEF, a file of the "
       "mission; nothing was written\n"},
      {{"-o", "m/TUTORIAL.INI", "m/DEMO.INI"},
       "tolk: error: m/TUTORIAL.INI: the picture would replace m/TUTORIAL.INI, a file of "
       "the mission; nothing was written\n"},
      {{"-o", "TOLK.LIB", "m/DEMO.INI"},
       "tolk: error: TOLK.LIB: the picture would replace TOLK.LIB, a file of the mission; "
       "nothing was written\n"},
      // The compiler's rule for names: SCEN.v2 would be the mission SCEN.
      {{"m/DEMO.v2.INI"},
       "tolk: error: m/DEMO.v2.INI: the compiler reads DEMO.v2.INI as the mission DEMO (the "
       "text before the first \".\"), whose files are DEMO.DEF, DEMO.MPR, DEMO.INI and "
       "DEMO.XRF; rename it without the other \".\"\n"},
      {{"m/tutorial.ini"},
       "tolk: error: m/tutorial.ini: tutorial.ini is named like the texts file TUTORIAL.INI, "
       "which no mission may replace; rename it\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.err);
    Example example;
    const std::string& top = example.folder.path();
    auto in_folder = [&](std::string text) {
      size_t at = text.find("NAME");
      if (at != std::string::npos) text.replace(at, 4, top.substr(top.rfind('/') + 1));
      return testing::with_top_folder(text, top);
    };
    std::vector<std::string> args;
    for (const std::string& arg : c.args) args.push_back(in_folder(arg));
    CommandRun run = example.run(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, in_folder(c.err));
    EXPECT_EQ(testing::files_in(example.folder.path()), (std::set<std::string>{"m"}));
    EXPECT_EQ(testing::files_in(example.folder.file("m")),
              (std::set<std::string>{"DEMO.INI", "DEMO.XRF", "DEMO.MPR"}));
    EXPECT_EQ(example.folder.read("m/DEMO.XRF"),
              testing::source_tree_file("examples/expected/DEMO.XRF"));
  }
}

// A FIFO named by -o, or reached through a link from the picture's default
// place, is written straight into and stays a FIFO; a link to the mission
// file is refused as the mission file itself is.
TEST(MapCommand, AFifoIsWrittenIntoAndALinkIsComparedAsTheFile) {
  for (bool through_link : {false, true}) {
    SCOPED_TRACE(through_link ? "through a link" : "named by -o");
    Example example;
    std::string fifo = example.folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    if (through_link) {
      ASSERT_EQ(::symlink("../pipe", example.folder.file("m/DEMO.svg").c_str()), 0);
    }
    std::string read;
    std::thread reader([&] {
      std::ifstream in(fifo, std::ios::binary);
      read.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    });
    CommandRun run = through_link ? example.run({"m/DEMO.INI"})
                                  : example.run({"-o", "pipe", "m/DEMO.INI"});
    reader.join();
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(marks_in(read), 48u);
    struct stat info;
    ASSERT_EQ(::stat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_FALSE(example.folder.exists("pipe.$"));
  }
  Example example;
  ASSERT_EQ(::symlink("m/DEMO.INI", example.folder.file("pic.svg").c_str()), 0);
  CommandRun run = example.run({"-o", "pic.svg", "m/DEMO.INI"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "tolk: error: pic.svg: the picture would replace m/DEMO.INI, a file of the "
            "mission; nothing was written\n");
  EXPECT_EQ(example.folder.read("m/DEMO.INI"),
            testing::source_tree_file("examples/expected/DEMO.INI"));
}

// On the in-memory file system: a device is written into (no file beside
// it, no rename), a standard output that cannot be written says so.
TEST(MapCommand, ADeviceIsWrittenIntoAndAStandardOutputThatFailsIsNamed) {
  MemoryFiles files;
  files.put("m/DEMO.INI", testing::source_tree_file("examples/expected/DEMO.INI"));
  files.make_special("null");
  std::ostringstream out, err;
  EXPECT_EQ(run_map("m/DEMO.INI", "null", files, out, err), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_NE(files.content("null").find("<svg"), std::string::npos);
  for (const MemoryFiles::Done& done : files.log()) {
    EXPECT_NE(done.name, "null.$");
    EXPECT_NE(done.op, FileOperation::kRename);
  }
  std::ostringstream closed, err2;
  closed.setstate(std::ios::badbit);
  EXPECT_EQ(run_map("m/DEMO.INI", "-", files, closed, err2), 2);
  EXPECT_EQ(err2.str(), "tolk: error: standard output: the picture could not be written\n");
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
      {{"--png", "", "a.INI"}, "tolk: map: option '--png' needs a file name\n"},
      {{"a.INI", "--png"}, "tolk: map: option '--png' requires an argument\n"},
      {{"--scale", "0", "a.INI"},
       "tolk: map: --scale needs a number above 0 and at most 8, not '0'\n"},
      {{"--sc=2x", "a.INI"},
       "tolk: map: --scale needs a number above 0 and at most 8, not '2x'\n"},
      {{"--scale=9", "a.INI"},
       "tolk: map: --scale needs a number above 0 and at most 8, not '9'\n"},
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
  // The map's own help: its usage first, then its options.
  EXPECT_EQ(run.out.rfind("Usage: tolk map [-o FILE.svg] [--png FILE.png] [--scale N] MISSION.INI\n",
                          0),
            0u);
  EXPECT_NE(run.out.find("--scale N"), std::string::npos);
  EXPECT_EQ(run.out.find("tolk import"), std::string::npos);
  EXPECT_EQ(testing::files_in(example.folder.file("m")).size(), 3u);
}

// --scale makes the picture that many times its size; the drawing inside
// (its view box) stays the same.
TEST(MapCommand, ScaleSetsThePicturesSize) {
  Example example;
  CommandRun whole = example.run({"-o", "-", "m/DEMO.INI"});
  CommandRun half = example.run({"--scale", "0.5", "-o", "-", "m/DEMO.INI"});
  ASSERT_EQ(whole.status, 0);
  ASSERT_EQ(half.status, 0);
  auto a = testing::XmlReader::parse(whole.out), b = testing::XmlReader::parse(half.out);
  EXPECT_EQ(a->attribute("viewBox"), b->attribute("viewBox"));
  EXPECT_EQ(std::stol(a->attribute("width")), 2 * std::stol(b->attribute("width")));
  EXPECT_EQ(std::stol(a->attribute("height")), 2 * std::stol(b->attribute("height")));
}

// --png draws a PNG through the PNG writer beside the program, leaving no
// work file; without librsvg it says that it is not built in.
TEST(MapCommand, PngThroughThePngWriter) {
  Example example;
  CommandRun run = example.run({"--png", "m/DEMO.png", "m/DEMO.INI"});
  std::set<std::string> files{"DEMO.INI", "DEMO.XRF", "DEMO.MPR"};
  if (!TOLK_PNG_BUILT) {
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("the PNG writer is not built in"), std::string::npos) << run.err;
    EXPECT_EQ(testing::files_in(example.folder.file("m")), files);
    return;
  }
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "Picture m/DEMO.png drawn.\n");
  files.insert("DEMO.png");
  EXPECT_EQ(testing::files_in(example.folder.file("m")), files);
  std::string png = example.folder.read("m/DEMO.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
  // The size of the PNG (its IHDR chunk, big-endian) is that of the picture.
  auto number = [&](size_t at) {
    return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
           (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
  };
  auto svg = testing::XmlReader::parse(example.run({"-o", "-", "m/DEMO.INI"}).out);
  EXPECT_EQ(number(16), std::stol(svg->attribute("width")));
  EXPECT_EQ(number(20), std::stol(svg->attribute("height")));

  // With -o the SVG is written too; the mission's own files are refused.
  run = example.run({"--png", "m/b.png", "-o", "m/b.svg", "m/DEMO.INI"});
  EXPECT_EQ(run.out, "Picture m/b.svg and m/b.png drawn.\n");
  run = example.run({"--png", "m/DEMO.XRF", "m/DEMO.INI"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err, "tolk: error: m/DEMO.XRF: the picture would replace m/DEMO.XRF, a file of "
                     "the mission; nothing was written\n");
  EXPECT_EQ(example.folder.read("m/DEMO.XRF"),
            testing::source_tree_file("examples/expected/DEMO.XRF"));
}

}  // namespace
}  // namespace tolk
