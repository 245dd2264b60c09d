/*
 * Turns INI value text into numbers and fields without ever failing: both number readers skip
 * leading blanks and share one digit loop, and text without digits gives 0.
 */
#include "library/game_numbers.h"

#include <cstdint>

namespace tolk {

namespace {

// The largest magnitude a number is held at.
constexpr long kLargest = INT32_MAX;

// Digits of `base` from `at` on (up to `end`), held at kLargest.
long digits_from(const std::string& text, size_t at, int base, size_t end) {
  long value = 0;
  for (; at < end; at++) {
    char c = text[at];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (base == 16 && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    // Tested before multiplying, so the step cannot overflow even a 32-bit long: after 214748364 a
    // 7 still fits, an 8 gives kLargest, and further digits leave it there.
    value = value > (kLargest - digit) / base ? kLargest : value * base + digit;
  }
  return value;
}

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' ||
         c == '\r';
}

}  // namespace

long game_atoi(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && is_blank(text[at])) at++;
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+'))
    negative = text[at++] == '-';
  long value = digits_from(text, at, 10, text.size());
  return negative ? -value : value;
}

long game_integer(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && is_blank(text[at])) at++;
  // No sign is read behind "$", so "$-1" gives 0.
  if (at < text.size() && text[at] == '$')
    return digits_from(text, at + 1, 16, text.size());
  size_t end = text.size();
  while (end > at && is_blank(text[end - 1])) end--;
  if (end > at && (text[end - 1] == 'h' || text[end - 1] == 'H')) {
    bool negative = text[at] == '-';
    // The sum skips one character when a sign is present; `end - 1` leaves out the "h", so "-1Fh"
    // gives -31.
    long value = digits_from(text, at + (negative || text[at] == '+'), 16, end - 1);
    return negative ? -value : value;
  }
  return game_atoi(text);
}

std::vector<std::string> game_fields(const std::string& value) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (start <= value.size()) {
    size_t comma = value.find(',', start);
    if (comma == std::string::npos) comma = value.size();
    if (comma > start) fields.push_back(value.substr(start, comma - start));
    // Without a further comma this becomes size + 1, which ends the loop; an empty value gives no
    // fields.
    start = comma + 1;
  }
  return fields;
}

}  // namespace tolk
