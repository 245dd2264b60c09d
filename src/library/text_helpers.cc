#include "library/text_helpers.h"

#include <algorithm>

namespace tolk {

std::string trim_trailing(const std::string& text) {
  size_t last = text.find_last_not_of(' ');
  if (last == std::string::npos) return std::string();
  return text.substr(0, last + 1);
}

std::string trim(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string to_upper(const std::string& text) {
  std::string upper = text;
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string cut(const std::string& text, long start, long width) {
  if (start < 1 || width < 1) return std::string();
  size_t from = static_cast<size_t>(start - 1);
  if (from >= text.size()) return std::string();
  return text.substr(from, static_cast<size_t>(width));
}

void cut_field(const std::string& text, long start, long width, std::string& out) {
  out.clear();
  if (start < 1 || width < 1) return;
  size_t from = static_cast<size_t>(start - 1);
  if (from >= text.size()) return;
  size_t end = from + std::min(static_cast<size_t>(width), text.size() - from);
  while (from < end && text[from] == ' ') from++;
  while (end > from && text[end - 1] == ' ') end--;
  if (from == end) return;  // a blank column: out stays empty
  // Appended to the emptied field, which keeps its room (the cheapest way
  // for the library's strings to take a few characters).
  out.append(text.data() + from, end - from);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace tolk
