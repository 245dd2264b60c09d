// Small text operations shared by every stage. Blanks are space characters
// only; a tab is an ordinary character.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

namespace tolk {

// Whether `a` and `b` hold the same text: the lengths and the first
// characters are compared before the rest, so that the scans of the tables
// (whose entries mostly differ at once) cost little per entry.
inline bool same_text(const std::string& a, const std::string& b) {
  size_t n = a.size();
  if (n != b.size()) return false;
  if (n == 0) return true;
  return a[0] == b[0] && std::memcmp(a.data(), b.data(), n) == 0;
}

// `text` with its trailing blanks removed (leading blanks stay).
std::string trim_trailing(const std::string& text);

// The length of the `size` characters at `text` without their trailing
// blanks, found eight characters at a time where a run of blanks is long.
inline size_t length_without_trailing_blanks(const char* text, size_t size) {
  static constexpr char kEightBlanks[] = "        ";
  while (size >= 8 && std::memcmp(text + size - 8, kEightBlanks, 8) == 0) size -= 8;
  while (size > 0 && text[size - 1] == ' ') size--;
  return size;
}

// `text` without leading and trailing blanks.
std::string trim(const std::string& text);

// `text` with the letters a to z made A to Z; every other byte stays.
std::string to_upper(const std::string& text);

// The `width` characters of `text` from position `start` (counted from 1),
// shorter or empty where the text ends earlier; empty for a start below 1 or
// a width below 1.
std::string cut(const std::string& text, long start, long width);

// The position of the first character other than a blank from `from` on
// (`end` when there is none before it), found eight characters at a time
// where a run of blanks is long.
inline size_t skip_blanks(const char* text, size_t from, size_t end) {
  static constexpr char kEightBlanks[] = "        ";
  while (end - from >= 8 && std::memcmp(text + from, kEightBlanks, 8) == 0) from += 8;
  while (from < end && text[from] == ' ') from++;
  return from;
}

// to_upper(trim(cut(text, start, width))) made in `out` (whose room is
// reused): the field of a column as a statement reads it. (Inline: every
// statement line is cut into all its columns in both passes.)
inline void cut_field(const std::string& text, long start, long width,
                      std::string& out) {
  out.clear();
  if (start < 1 || width < 1) return;
  size_t from = static_cast<size_t>(start - 1);
  if (from >= text.size()) return;
  const char* data = text.data();
  size_t end = from + std::min(static_cast<size_t>(width), text.size() - from);
  from = skip_blanks(data, from, end);
  if (from == end) return;  // a blank column: out stays empty
  size_t length = length_without_trailing_blanks(data + from, end - from);
  // Appended to the emptied field, which keeps its room (the cheapest way
  // for the library's strings to take a few characters).
  out.append(data + from, length);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

}  // namespace tolk
