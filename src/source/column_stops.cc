/*
 * Turns tabs into blanks up to the next column start, and lays out column texts and the ruler by
 * the same kind of table. Starts count from 1 but string indexes from 0, hence the subtractions of
 * 1. Whatever follows the first ";" or backquote is copied unchanged when tabs are expanded.
 */
#include "source/column_stops.h"

namespace tolk {

size_t tab_expansion_end(const std::string& line) {
  size_t end = line.find_first_of(";`");
  return end == std::string::npos ? line.size() : end;
}

// Takes the first start beyond `position`, so the starts must ascend: with 1, 10 and 20, position
// 4 gives 6.
long tab_width(const Table<long>& starts, long last, long position) {
  for (long k = 1; k <= last && starts.holds(k); k++)
    if (starts[k] > position) return starts[k] - position;
  return 1;
}

bool expand_tabs(std::string& line, const Table<long>& starts, long last) {
  if (!holds_tab(line)) return false;
  size_t end = tab_expansion_end(line);
  if (line.find('\t') >= end) return false;
  std::string expanded;
  expanded.reserve(line.size() + 80);
  for (size_t i = 0; i < end; i++) {
    if (line[i] != '\t') {
      expanded.push_back(line[i]);
      continue;
    }
    // Measured in the expanded text, so that blanks from earlier tabs count.
    long position = static_cast<long>(expanded.size()) + 1;
    expanded.append(static_cast<size_t>(tab_width(starts, last, position)), ' ');
  }
  expanded.append(line, end, std::string::npos);
  line.swap(expanded);
  return true;
}

std::string put_in_columns(const Table<long>& starts, const ColumnTexts& texts) {
  std::string line;
  for (size_t k = 1; k < texts.size(); k++) {
    const std::string& text = texts[k];
    if (text.empty()) continue;
    size_t at = static_cast<size_t>(starts[static_cast<long>(k)] - 1);
    // Only lengthens the line; a later column overwrites an overlong earlier text: "abcdef" at 1
    // and "X" at 5 give "abcdXf".
    if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
    line.replace(at, text.size(), text);
  }
  size_t end = line.find_last_not_of(' ');
  line.resize(end == std::string::npos ? 0 : end + 1);
  return line;
}

std::string column_ruler(const Table<long>& starts, long last) {
  std::string ruler = ";";
  for (long k = 1; k <= last && starts.holds(k); k++) {
    // Index 0 holds the ";", so column 1's number goes to index 1.
    size_t at = k == 1 ? 1 : static_cast<size_t>(starts[k] - 1);
    if (ruler.size() < at) ruler.resize(at, ' ');
    ruler += std::to_string(k);
  }
  return ruler;
}

bool is_column_ruler(const std::string& line) {
  if (line.empty() || line[0] != ';') return false;
  size_t first = line.find_first_not_of(' ', 1);
  if (first == std::string::npos || line[first] != '1') return false;
  return line.find_first_not_of(" 0123456789", 1) == std::string::npos;
}

}  // namespace tolk
