/*
 * Trims, capitalizes and cuts text, each function returning a new string.
 */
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
  // Without this return, a text of blanks only would make substr throw.
  if (first == std::string::npos) return std::string();
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string to_upper(const std::string& text) {
  std::string upper = text;
  // Compares byte ranges, so the locale has no say.
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::string cut(std::string_view text, long start, long width) {
  if (start < 1 || width < 1) return std::string();
  size_t from = static_cast<size_t>(start - 1);
  if (from >= text.size()) return std::string();
  // substr stops at the end of the text: "abcdef" with start 3 and width 10 gives from 2 and
  // "cdef".
  return std::string(text.substr(from, static_cast<size_t>(width)));
}


}  // namespace tolk
