// Small text operations shared by every stage. Blanks are space characters
// only; a tab is an ordinary character.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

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
std::string cut(std::string_view text, long start, long width);

// The position of the first character other than a blank from `from` on
// (`end` when there is none before it), found eight characters at a time
// where a run of blanks is long.
inline size_t skip_blanks(const char* text, size_t from, size_t end) {
  static constexpr char kEightBlanks[] = "        ";
  while (end - from >= 8 && std::memcmp(text + from, kEightBlanks, 8) == 0) from += 8;
  while (from < end && text[from] == ' ') from++;
  return from;
}

// The letter `c` as a capital; every other byte as it is.
inline char upper_letter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// trim(cut(text, start, width)) as a position and a length in `text` (a
// length of 0 for a blank column).
inline void column_span(std::string_view text, long start, long width,
                        size_t& from, size_t& length) {
  from = 0;
  length = 0;
  if (start < 1 || width < 1) return;
  size_t first = static_cast<size_t>(start - 1);
  if (first >= text.size()) return;
  const char* data = text.data();
  size_t end = first + std::min(static_cast<size_t>(width), text.size() - first);
  first = skip_blanks(data, first, end);
  from = first;
  length = length_without_trailing_blanks(data + first, end - first);
}

// `out` := the `length` characters at `text`, in the room `out` has: the
// emptied string is appended to, which costs the library less than an
// assignment.
inline void set_text(std::string& out, const char* text, size_t length) {
  out.clear();
  out.append(text, length);
}

// `out` := to_upper of the `length` characters at `text`, written only when
// `out` does not hold them already (a string's change costs a call of the
// library, a comparison none).
inline void set_upper(std::string& out, const char* text, size_t length) {
  if (out.size() == length) {
    size_t i = 0;
    while (i < length && out[i] == upper_letter(text[i])) i++;
    if (i == length) return;
  }
  set_text(out, text, length);
  for (char& c : out) c = upper_letter(c);
}

// to_upper(trim(cut(text, start, width))) made in `out` (whose room is
// reused): the field of a column as a statement reads it. (Inline: every
// statement line is cut into all its columns in both passes.)
inline void cut_field(std::string_view text, long start, long width,
                      std::string& out) {
  size_t from = 0, length = 0;
  column_span(text, start, width, from, length);
  set_upper(out, text.data() + from, length);
}

}  // namespace tolk
