// The texts file update on a real folder: the merge of the source's texts
// into TUTORIAL.INI, its line ending, the guarded opening and the failures
// after it.
#include "output/texts_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <map>
#include <set>

#include "platform/failure.h"
#include "test_support.h"

namespace tolk {
namespace {

using testing::files_in;

// For files outside the rig's folder. Binary mode keeps "\r\n" and "\n" as given on every
// platform, and the stream closes on return, so the content is on file before the code under test
// opens it.
void write_file(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

// A file that cannot be opened reads as "", so a missing result shows up as a failed comparison.
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)),
                     std::istreambuf_iterator<char>());
}

// A rig whose mission folder is its own folder, holding TUTORIAL.INI.
struct Texts {
  Texts() { ctx.run.tutorial_file = "TUTORIAL.INI"; }
  // TXT from `texts`, MAXTXT their highest number.
  void set_texts(const std::map<long, std::string>& texts) {
    for (const auto& text : texts) {
      ctx.reader.TXT[text.first] = text.second;
      // MAXTXT only rises here, so an empty map leaves it as it was.
      if (text.first > ctx.reader.MAXTXT) ctx.reader.MAXTXT = text.first;
    }
  }
  // One whole run: the old file must be there before update_texts_file reads it, and the result is
  // at its name only after place_texts_file.
  std::string merged(const std::string& file,
                     const std::map<long, std::string>& texts) {
    rig.folder.write("TUTORIAL.INI", file);
    set_texts(texts);
    update_texts_file(ctx);
    place_texts_file(ctx);
    return rig.folder.read("TUTORIAL.INI");
  }
  testing::Rig rig{""};
  Context& ctx = rig.ctx;
};

// Before a line with key k come the texts numbered between the last key and k; a line whose own
// number has a text is replaced; texts above the last key follow at the end. In the first row key
// 1 has no text and stays, 2 goes in before key 3, 3 is replaced and 5 is appended. The last key
// is the latest one read, not the highest: after 1E30 and then 1, text 2 lies above the last key
// again and comes a second time.
TEST(TextsFile, MergesTheSourceTextsIntoTheFile) {
  static const struct {
    const char* what;
    const char* file;
    std::map<long, std::string> texts;
    const char* result;
  } cases[] = {
      {"texts 2, 3 and 5 into keys 1 and 3",
       "[Tutorial]\n1=Old one\n3=Old three\n",
       {{2, "two"}, {3, "three"}, {5, "five"}},
       "[Tutorial]\n1=Old one\n2=two\n3=three\n5=five\n"},
      {"nothing is inserted ahead of the lines before the first key",
       "; a=comment\n\n[Tutorial]\n5=five\n",
       {{1, "One"}},
       "; a=comment\n\n[Tutorial]\n1=One\n5=five\n"},
      {"a key below the last one inserts nothing, so 1 comes twice",
       "2=b\n1=a\n",
       {{1, "One"}},
       "1=One\n2=b\n1=One\n"},
      {"a key that is no number is no text: it stays, text 0 comes after it",
       "Name=x\n2=b\n",
       {{0, "Zero"}, {1, "One"}},
       "Name=x\n0=Zero\n1=One\n2=b\n"},
      {"without text 0 such a key stays",
       "Name=x\n",
       {{1, "One"}},
       "Name=x\n1=One\n"},
      {"text 0 is inserted like any other (the game reads texts 0 to 224)",
       "[Tutorial]\n5=e\n",
       {{0, "Zero"}},
       "[Tutorial]\n0=Zero\n5=e\n"},
      {"text 0 replaces key 0",
       "[Tutorial]\n0=old\n5=e\n",
       {{0, "Zero"}, {3, "Three"}},
       "[Tutorial]\n0=Zero\n3=Three\n5=e\n"},
      {"text 0 alone is appended to a file without keys",
       "[Tutorial]\n",
       {{0, "Zero"}},
       "[Tutorial]\n0=Zero\n"},
      {"a section header with \"=\" behind it is copied and is no key",
       "[Tutorial] ; number=text\n 1=a\n",
       {{0, "Zero"}, {1, "One"}},
       "[Tutorial] ; number=text\n0=Zero\n1=One\n"},
      {"a comment with \"=\" is copied and is no key",
       ";3=old\n",
       {{3, "New"}},
       ";3=old\n3=New\n"},
      {"texts above the last key are appended in number order",
       "1=a\n",
       {{4, "Four"}, {2, "Two"}},
       "1=a\n2=Two\n4=Four\n"},
      {"the number before \"=\" may have blanks around it",
       " 4 =old four\n",
       {{4, "Four"}, {3, "Three"}},
       "3=Three\n4=Four\n"},
      {"a text keeps its case and its blanks",
       "",
       {{7, "  Mixed  Case"}},
       "7=  Mixed  Case\n"},
      {"keys below 0 and above 200 have no text; text 0 follows key -3",
       "-3=neg\n250=far\n300=farther\n",
       {{0, "Zero"}, {7, "Seven"}, {200, "Last"}},
       "-3=neg\n0=Zero\n7=Seven\n200=Last\n250=far\n300=farther\n"},
      {"a far key number cannot overflow the insertion",
       "1E30=far\n1=a\n",
       {{1, "One"}, {2, "Two"}},
       "1=One\n2=Two\n1E30=far\n1=One\n2=Two\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new rig for each row, since texts set for one row would stay in TXT for the next.
    Texts t;
    EXPECT_EQ(t.merged(c.file, c.texts), c.result);
    // The work file must be gone once the result is in place.
    EXPECT_EQ(files_in(t.rig.folder.path()), std::set<std::string>{"TUTORIAL.INI"});
  }
}

// The file is rewritten even when the source has no texts. Only blanks at the end of a line go:
// the tab in the last line stops the trimming and stays, as do the leading blanks of "  indented".
TEST(TextsFile, WithoutTextsOnlyTheTrailingBlanksGo) {
  Texts t;
  EXPECT_EQ(t.merged("[Tutorial]   \n1=a  \n\n  indented \n;x=1 \t \n", {}),
            "[Tutorial]\n1=a\n\n  indented\n;x=1 \t\n");
}

// The first line decides for the whole file, so in the second row the "\r" of the later line is
// dropped, and the added line follows the same ending.
TEST(TextsFile, KeepsTheLineEndingOfItsFirstLine) {
  static const struct {
    const char* file;
    const char* result;
  } cases[] = {
      {"[Tutorial]\r\n1=a\r\n", "[Tutorial]\r\n1=a\r\n2=Two\r\n"},
      {"[Tutorial]\n1=a\r\n", "[Tutorial]\n1=a\n2=Two\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Texts t;
    EXPECT_EQ(t.merged(c.file, {{2, "Two"}}), c.result);
  }
}

TEST(TextsFile, AMissingFileIsPassedOverWithoutAWorkFile) {
  Texts t;
  t.set_texts({{1, "One"}});
  update_texts_file(t.ctx);
  EXPECT_TRUE(files_in(t.rig.folder.path()).empty());

  // A folder of that name is there but cannot be read: the source's texts
  // would be lost without a word, so the run ends with the reason.
  t.rig.folder.make_folder("TUTORIAL.INI");
  testing::expect_failure_on(kPathFileAccessError, "TUTORIAL.INI",
                             [&] { update_texts_file(t.ctx); });
  // The failure comes before a work file is created, so nothing is left behind.
  EXPECT_EQ(files_in(t.rig.folder.path()), std::set<std::string>{"TUTORIAL.INI"});
  // A source without texts needs nothing of it.
  t.ctx.reader.MAXTXT = 0;
  // MAXTXT alone decides this: TXT[1] still holds "One", but it lies above 0, so the unreadable
  // name causes no failure.
  update_texts_file(t.ctx);
}

// A TMP3.$ left by a killed run never takes the place of a TUTORIAL.INI
// that is not there.
TEST(TextsFile, AStaleWorkFileIsNotPutInPlace) {
  // The placing must go by what this run's update did, not by whether a TMP3.$ exists. The stale
  // file does not survive the run either, as the empty folder shows.
  Texts t;
  t.rig.folder.write("TMP3.$", "[Tutorial]\n1=of a killed run\n");
  t.set_texts({{1, "One"}});
  update_texts_file(t.ctx);
  place_texts_file(t.ctx);
  EXPECT_TRUE(files_in(t.rig.folder.path()).empty());
}

TEST(TextsFile, AWorkFileThatCannotBeCreatedIsFatalAndKeepsTheFile) {
  Texts t;
  t.rig.folder.write("TUTORIAL.INI", "1=a\n");
  // A folder under the work file's name makes its creation fail, while TUTORIAL.INI itself can
  // still be read.
  t.rig.folder.make_folder("TMP3.$");
  t.set_texts({{1, "One"}});
  testing::expect_failure_on(kPathFileAccessError, "TMP3.$",
                             [&] { update_texts_file(t.ctx); });
  EXPECT_EQ(t.rig.folder.read("TUTORIAL.INI"), "1=a\n");
}

TEST(TextsFile, AFileOnAnotherFileSystemIsReplacedByACopy) {
  Texts t;
  testing::OtherFileSystemFolder other(t.rig.folder.path());
  // GTEST_SKIP returns from the test, so nothing below runs with an empty path.
  if (other.path.empty()) GTEST_SKIP() << "no second file system";
  t.ctx.run.tutorial_file = other.path + "/TUTORIAL.INI";
  write_file(t.ctx.run.tutorial_file, "[Tutorial]\r\n3=c\r\n");
  t.set_texts({{1, "One"}, {3, "Three"}});
  update_texts_file(t.ctx);
  // A rename cannot cross file systems, so the content has to be copied over the old file.
  place_texts_file(t.ctx);
  EXPECT_EQ(read_file(t.ctx.run.tutorial_file),
            "[Tutorial]\r\n1=One\r\n3=Three\r\n");
  EXPECT_EQ(files_in(other.path), std::set<std::string>{"TUTORIAL.INI"});
  // The work file is gone from both folders, the target's and the rig's.
  EXPECT_TRUE(files_in(t.rig.folder.path()).empty());
}

}  // namespace
}  // namespace tolk
