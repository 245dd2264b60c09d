// Files of the game's INI form read as the game reads them.
#include "library/game_ini.h"

#include <gtest/gtest.h>

#include "platform/memory_files.h"
#include "test_support.h"

namespace tolk {
namespace {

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
