#include "library/game_ini.h"

#include "platform/files.h"

namespace tolk {

namespace {

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' ||
         c == '\n';
}

std::string trim_space(const std::string& text) {
  size_t first = 0;
  while (first < text.size() && is_space(text[first])) first++;
  size_t last = text.size();
  while (last > first && is_space(text[last - 1])) last--;
  return text.substr(first, last - first);
}

// The line as the game keeps it: no CR, nothing after a NUL, trimmed.
std::string game_line(const std::string& raw) {
  std::string line;
  for (char c : raw) {
    if (c == '\0') break;
    if (c != '\r') line.push_back(c);
  }
  return trim_space(line);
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
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(start, end - start);
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    start = end + 1;
    number++;

    std::string line = game_line(raw);
    size_t close = line.find(']');
    if (!line.empty() && line[0] == '[' && close != std::string::npos) {
      ini.sections.push_back(
          GameIniSection{trim_space(line.substr(1, close - 1)), number, {}, {}});
      current = &ini.sections.back();
      continue;
    }
    if (!current) {
      ini.preamble.push_back(raw);
      continue;
    }
    current->lines.push_back(raw);
    std::string entry = trim_space(line.substr(0, line.find(';')));
    size_t equals = entry.find('=');
    if (equals == std::string::npos) continue;
    std::string key = trim_space(entry.substr(0, equals));
    std::string value = trim_space(entry.substr(equals + 1));
    if (key.empty() || value.empty()) continue;
    current->entries.push_back(GameIniEntry{key, value, number});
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
