/*
 * Reads INI text by the game's rules. parse_game_ini walks the text line by line, tries each line
 * as a section header first and as an entry only after that, and keeps the raw line beside the
 * parsed entry. read_game_ini feeds it from a file, and the lookups then search the result in file
 * order.
 */
#include "library/game_ini.h"

#include <cstring>

#include "library/text_helpers.h"
#include "platform/files.h"

namespace tolk {

namespace {

// Must name the same characters as game_white_space below, or headers and entries would be trimmed
// differently.
const char kGameWhiteSpace[] = " \t\v\f\r\n";


}  // namespace

std::string game_trim(const std::string& text) {
  size_t first = text.find_first_not_of(kGameWhiteSpace);
  if (first == std::string::npos) return std::string();
  size_t last = text.find_last_not_of(kGameWhiteSpace);
  return text.substr(first, last - first + 1);
}

bool game_section_name(const std::string& line, std::string& name) {
  std::string text = game_trim(line);
  size_t close = text.find(']');
  if (text.empty() || text[0] != '[' || close == std::string::npos) return false;
  // The "[" is at 0, so `close` is at least 1 and the length cannot wrap. "[ Basic ] x" gives
  // "Basic", and "[]" is a header with an empty name. `name` is left alone when the result is
  // false.
  name = game_trim(text.substr(1, close - 1));
  return true;
}

GameEntry game_entry(const std::string& line) {
  GameEntry entry;
  game_entry(line, entry);
  return entry;
}

namespace {

bool game_white_space(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// The characters `first` to `last` of `text` without the white space the
// game trims at either end, into `out`.
void assign_trimmed(const std::string& text, size_t first, size_t last,
                    std::string& out) {
  while (first < last && game_white_space(text[first])) first++;
  while (last > first && game_white_space(text[last - 1])) last--;
  set_text(out, text.data() + first, last - first);
}

}  // namespace

// The positions are found in the line itself, so that reading an entry
// makes no copy of the line.
void game_entry(const std::string& line, GameEntry& entry) {
  const char* data = line.data();
  const void* semicolon = std::memchr(data, ';', line.size());
  size_t end = semicolon ? static_cast<size_t>(static_cast<const char*>(semicolon) - data)
                         : line.size();
  // Searches only up to the comment, so "a;b=c" has no "=" and is no entry.
  const void* equals = std::memchr(data, '=', end);
  entry.is_entry = false;
  if (!equals) {
    entry.key.clear();
    entry.value.clear();
    return;
  }
  size_t at = static_cast<size_t>(static_cast<const char*>(equals) - data);
  assign_trimmed(line, 0, at, entry.key);
  assign_trimmed(line, at + 1, end, entry.value);
  // With "a=;x" the key is "a" although this is no entry, so callers must test is_entry before
  // using the key or value.
  entry.is_entry = !entry.key.empty() && !entry.value.empty();
}

std::uint32_t game_name_index(const std::string& name) {
  std::uint32_t sum = 0;
  for (size_t at = 0; at < name.size(); at += 4) {
    std::uint32_t word = 0;
    // "ABCDE" gives the words 0x44434241 and 0x45. The first sum rotated left is 0x88868482, and
    // adding the second word makes 0x888684C7. The cast to unsigned char keeps bytes above 127
    // from spilling sign bits into the rest of the word.
    for (size_t k = 0; k < 4 && at + k < name.size(); k++)
      word |= static_cast<std::uint32_t>(static_cast<unsigned char>(name[at + k]))
              << (8 * k);
    sum = ((sum << 1) | (sum >> 31)) + word;
  }
  return sum;
}

// Letter by letter, without upper-case copies of the two texts.
bool equal_ignoring_case(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  // Folds a to z only; other bytes, such as accented letters, must match exactly.
  auto upper = [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  };
  for (size_t i = 0; i < a.size(); i++)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

namespace {

// The line as the game keeps it: no CR, nothing after a NUL.
std::string game_line(const std::string& raw) {
  std::string line;
  for (char c : raw) {
    if (c == '\0') break;
    if (c != '\r') line.push_back(c);
  }
  return line;
}

}  // namespace

const GameIniSection* GameIni::find(const std::string& name) const {
  for (const GameIniSection& section : sections)
    if (section.name == name) return &section;
  return nullptr;
}

GameIni parse_game_ini(const std::string& text) {
  GameIni ini;
  GameIniSection* current = nullptr;
  size_t start = 0;
  long number = 0;
  // A text that ends in LF gives no extra empty line, since `start` then equals the size.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    start = end + 1;
    number++;

    // The cleaned line is used for parsing only; the sections and the preamble store `raw`.
    std::string line = game_line(raw);
    std::string name;
    if (game_section_name(line, name)) {
      ini.sections.push_back(GameIniSection{name, number, {}, {}});
      // push_back may move the sections, so the pointer is taken anew after each one.
      current = &ini.sections.back();
      continue;
    }
    if (!current) {
      ini.preamble.push_back(raw);
      continue;
    }
    current->lines.push_back(raw);
    GameEntry entry = game_entry(line);
    if (entry.is_entry)
      current->entries.push_back(GameIniEntry{entry.key, entry.value, number});
  }
  return ini;
}

GameIni read_game_ini(Files& files, const std::string& name) {
  std::unique_ptr<TextReader> file = files.open_read(name);
  std::string text;
  while (file->has_line()) text += file->next_line() + "\n";
  return parse_game_ini(text);
}

std::string game_ini_value(const GameIniSection& section, const std::string& key,
                           const std::string& fallback) {
  for (const GameIniEntry& entry : section.entries)
    if (entry.key == key) return entry.value;
  return fallback;
}

}  // namespace tolk
