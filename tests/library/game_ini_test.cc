// How the game reads its INI files: headers, entries, the index of a name,
// whole values, and a whole file.
#include "library/game_ini.h"

#include <gtest/gtest.h>

#include "library/game_numbers.h"
#include "platform/memory_files.h"
#include "test_support.h"

namespace tolk {
namespace {

TEST(GameIni, HeadersAndEntries) {
  static const struct {
    const char* line;
    bool header;
    const char* name;
  } headers[] = {
      {"[Trigs]", true, "Trigs"},   {" [ Trigs ] ; x", true, "Trigs"},
      {"[Trigs", false, ""},        {"x[Trigs]", false, ""},
      {"\t[Basic]x]\r", true, "Basic"},
  };
  for (const auto& h : headers) {
    SCOPED_TRACE(h.line);
    std::string name;
    EXPECT_EQ(game_section_name(h.line, name), h.header);
    if (h.header) {
      EXPECT_EQ(name, h.name);
    }
  }
  static const struct {
    const char* line;
    bool entry;
    const char* key;
    const char* value;
  } entries[] = {
      {"Credits=50", true, "Credits", "50"},
      {" Name = Op one ; remark", true, "Name", "Op one"},
      {"1=H4sI=abc==", true, "1", "H4sI=abc=="},  // further "=" stay in the value
      {"=50", false, "", ""},
      {"Credits=", false, "", ""},
      {"Credits 50", false, "", ""},
      {"X=;40", false, "", ""},
  };
  for (const auto& e : entries) {
    SCOPED_TRACE(e.line);
    GameEntry entry = game_entry(e.line);
    EXPECT_EQ(entry.is_entry, e.entry);
    if (!e.entry) continue;
    EXPECT_EQ(entry.key, e.key);
    EXPECT_EQ(entry.value, e.value);
  }
}

TEST(GameIni, NamesByTheirIndex) {
  // Up to four characters the index is the little-endian word itself.
  EXPECT_EQ(game_name_index("X"), 0x58u);
  EXPECT_EQ(game_name_index("Map"), 0x70614Du);
  EXPECT_EQ(game_name_index(""), 0u);
  // "Width": the word "Widt" rotated one bit left, then "h".
  EXPECT_EQ(game_name_index("Width"), ((0x74646957u << 1) | (0x74646957u >> 31)) + 0x68u);
  // Two names the game cannot tell apart: the first words differ by one in
  // their first byte, the rotation doubles that, the last bytes make it up.
  EXPECT_EQ(game_name_index("10007"), game_name_index("20005"));
  EXPECT_NE(game_name_index("10007"), game_name_index("20006"));
  EXPECT_NE(game_name_index("x"), game_name_index("X"));
}

TEST(GameIni, WholeValues) {
  static const struct {
    const char* value;
    long read;
  } cases[] = {{"3", 3}, {" 012", 12}, {"$1F", 31}, {"1Fh", 31}, {"2x", 2},
               {"x", 0}, {"", 0},     {"-4", -4}, {"$", 0},    {"h", 0}};
  for (const auto& c : cases) EXPECT_EQ(game_integer(c.value), c.read) << c.value;
  EXPECT_TRUE(equal_ignoring_case("Greece", "GREECE"));
  EXPECT_FALSE(equal_ignoring_case("Greece", "Greeze"));
}

using namespace std::string_literals;

TEST(GameIni, SectionsEntriesAndCommentsAsTheGameReadsThem) {
  GameIni ini = parse_game_ini(
      "before=1\n"
      "[Basic]\r\n"
      "Name = Ruler ; a comment\r\n"
      "  Player=Greece\n"
      "; Name=hidden\n"
      "=nokey\n"
      "novalue=\n"
      "plain line\n"
      "\n"
      "[ Trigs ] ; x\n"
      "g000=0,1\0hidden\n"
      "Tab\t=\tv=w\n"
      "[units]\n"
      "1=a"s);
  ASSERT_EQ(ini.sections.size(), 3u);
  EXPECT_EQ(ini.preamble, std::vector<std::string>{"before=1"});
  const GameIniSection& basic = ini.sections[0];
  EXPECT_EQ(basic.name, "Basic");
  EXPECT_EQ(basic.line, 2);
  ASSERT_EQ(basic.entries.size(), 2u);
  EXPECT_EQ(basic.entries[0].key, "Name");
  EXPECT_EQ(basic.entries[0].value, "Ruler");
  EXPECT_EQ(basic.entries[0].line, 3);
  EXPECT_EQ(basic.entries[1].key, "Player");
  EXPECT_EQ(basic.lines.size(), 7u);  // every line after the header
  EXPECT_EQ(basic.lines[0], "Name = Ruler ; a comment");

  const GameIniSection* trigs = ini.find("Trigs");
  ASSERT_NE(trigs, nullptr);
  ASSERT_EQ(trigs->entries.size(), 2u);
  EXPECT_EQ(trigs->entries[0].value, "0,1");
  EXPECT_EQ(trigs->entries[1].key, "Tab");
  EXPECT_EQ(trigs->entries[1].value, "v=w");
  EXPECT_EQ(game_ini_value(*trigs, "Tab"), "v=w");
  EXPECT_EQ(game_ini_value(*trigs, "tab", "none"), "none");

  EXPECT_EQ(ini.find("UNITS"), nullptr);  // names keep their case
  ASSERT_NE(ini.find("units"), nullptr);
  EXPECT_EQ(ini.find("units")->entries[0].value, "a");  // a last line without LF
}

TEST(GameIni, ReadsAFileAndFailsAsAFileOfTheRun) {
  MemoryFiles files;
  files.put("M.INI", "[Map]\r\nX=1\r\n");
  GameIni ini = read_game_ini(files, "M.INI");
  ASSERT_NE(ini.find("Map"), nullptr);
  EXPECT_EQ(game_ini_value(*ini.find("Map"), "X"), "1");
  testing::expect_failure(kFileNotFound, [&] { read_game_ini(files, "NONE.INI"); });
}

}  // namespace
}  // namespace tolk
