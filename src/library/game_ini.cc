#include "library/game_ini.h"

#include <cstdlib>

#include "library/text_helpers.h"

namespace tolk {

namespace {

const char kGameWhiteSpace[] = " \t\v\f\r\n";

// The decimal digits and letters a to f of a hexadecimal number.
bool hex_digits(const std::string& text) {
  return !text.empty() &&
         text.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos;
}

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
  name = game_trim(text.substr(1, close - 1));
  return true;
}

GameEntry game_entry(const std::string& line) {
  GameEntry entry;
  std::string text = game_trim(line.substr(0, line.find(';')));
  size_t equals = text.find('=');
  if (equals == std::string::npos) return entry;
  entry.key = game_trim(text.substr(0, equals));
  entry.value = game_trim(text.substr(equals + 1));
  entry.is_entry = !entry.key.empty() && !entry.value.empty();
  return entry;
}

std::uint32_t game_name_index(const std::string& name) {
  std::uint32_t sum = 0;
  for (size_t at = 0; at < name.size(); at += 4) {
    std::uint32_t word = 0;
    for (size_t k = 0; k < 4 && at + k < name.size(); k++)
      word |= static_cast<std::uint32_t>(static_cast<unsigned char>(name[at + k]))
              << (8 * k);
    sum = ((sum << 1) | (sum >> 31)) + word;
  }
  return sum;
}

long game_integer(const std::string& value) {
  std::string text = game_trim(value);
  if (text.size() > 1 && text[0] == '$' && hex_digits(text.substr(1)))
    return std::strtol(text.c_str() + 1, nullptr, 16);
  char last = text.empty() ? ' ' : text.back();
  if (text.size() > 1 && (last == 'h' || last == 'H') &&
      hex_digits(text.substr(0, text.size() - 1)))
    return std::strtol(text.substr(0, text.size() - 1).c_str(), nullptr, 16);
  return std::strtol(text.c_str(), nullptr, 10);
}

bool equal_ignoring_case(const std::string& a, const std::string& b) {
  return to_upper(a) == to_upper(b);
}

}  // namespace tolk
