// How the game reads its INI lines: headers, entries, the index of a name
// and whole values.
#include "library/game_ini.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tolk
