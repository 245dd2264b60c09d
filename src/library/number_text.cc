#include "library/number_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/failure.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The plain decimal digits of `whole` written into `out`: over the text it
// holds where that has as many characters (the cells of an area, one after
// the other, mostly do), which costs no call of the library.
void write_whole(unsigned long long whole, std::string& out) {
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* first = end;
  do {
    *--first = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  size_t length = static_cast<size_t>(end - first);
  if (out.size() != length) out.resize(length);
  std::copy(first, end, out.begin());
}

// The decimal form of `value` with at most `digits` significant digits, as
// the standard text writes it (no sign, no "0" before the point), written
// into `out` (whose room is reused).
void decimal_form(double value, int digits, std::string& out) {
  if (value == 0) {
    out.assign(1, '0');
    return;
  }
  // A whole number below 10^digits is written as its plain digits: the
  // same text as the general form below gives, found without it (the
  // whole number's own conversion: the most common number text of a
  // compile).
  double magnitude = std::fabs(value);
  double limit = digits == 7 ? 1e7 : digits == 16 ? 1e16 : std::pow(10.0, digits);
  if (magnitude < limit) {
    auto whole = static_cast<unsigned long long>(magnitude);
    if (static_cast<double>(whole) == magnitude) {
      write_whole(whole, out);
      return;
    }
  }
  // to_chars writes as printf's %g does in the C locale, whatever the
  // caller's locale says about the decimal point.
  char buffer[64];
  std::to_chars_result end = std::to_chars(
      buffer, buffer + sizeof buffer, std::fabs(value),
      std::chars_format::general, digits);
  char* first = buffer;
  for (char* c = buffer; c < end.ptr; c++)
    if (*c == 'e') *c = 'E';
  if (end.ptr - buffer > 1 && buffer[0] == '0' && buffer[1] == '.') first++;
  set_text(out, first, static_cast<size_t>(end.ptr - first));
}

std::string decimal_form(double value, int digits) {
  std::string text;
  decimal_form(value, digits, text);
  return text;
}

std::string standard_text(double value, int digits) {
  std::string sign = value < 0 ? "-" : " ";
  return sign + decimal_form(value, digits);
}

}  // namespace

namespace {

// Whole numbers of up to 15 digits are exact in a double: read on their own,
// they need no general conversion.
constexpr size_t kExactDigits = 15;

}  // namespace

bool begins_with_number(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) i++;
  if (i < text.size() && text[i] == '.') i++;
  return i < text.size() && is_digit(text[i]);
}

double written_value(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    negative = text[i++] == '-';
  size_t start = i;
  // The common case, digits alone (and whatever no number continues with):
  // their value is the one the general reading below gives.
  {
    const char* first = text.data() + i;
    const char* end = text.data() + text.size();
    const char* limit = end - first > static_cast<long>(kExactDigits)
                            ? first + kExactDigits
                            : end;
    const char* c = first;
    unsigned long long whole = 0;
    for (; c < limit && is_digit(*c); c++) whole = whole * 10 + static_cast<unsigned>(*c - '0');
    bool more = c < end && (is_digit(*c) || *c == '.' || *c == 'E' || *c == 'e');
    if (!more) {
      if (c == first) return 0;  // no number at all
      double value = static_cast<double>(whole);
      return negative ? -value : value;
    }
  }
  size_t digits = 0;
  bool significant = false;
  long whole_digits = 0;
  while (i < text.size() && is_digit(text[i])) {
    if (text[i] != '0') significant = true;
    if (significant) whole_digits++;
    i++, digits++;
  }
  long leading_zeros = 0;
  if (i < text.size() && text[i] == '.') {
    i++;
    while (i < text.size() && is_digit(text[i])) {
      if (!significant && text[i] == '0') leading_zeros++;
      else significant = true;
      i++, digits++;
    }
  }
  if (digits == 0) return 0;
  // The power of ten of the first digit other than 0, so that a number too
  // large or too small for a double can be told apart.
  long magnitude = whole_digits > 0 ? whole_digits - 1 : -leading_zeros - 1;
  size_t end = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) j++;
    if (j < text.size() && is_digit(text[j])) {
      while (j < text.size() && is_digit(text[j])) j++;
      end = j;
    }
  }
  double value = 0;
  const char* first = text.data() + start;
  const char* last = text.data() + end;
  std::from_chars_result read =
      std::from_chars(first, last, value, std::chars_format::general);
  if (read.ec == std::errc::result_out_of_range) {
    if (!significant) {
      value = 0;
    } else {
      long exponent = 0;
      size_t e = text.find_first_of("Ee", start);
      if (e != std::string::npos && e < end)
        exponent = std::strtol(text.c_str() + e + 1, nullptr, 10);
      double order = static_cast<double>(magnitude) + static_cast<double>(exponent);
      value = order < 0 ? 0 : DBL_MAX;
    }
  }
  return negative ? -value : value;
}

float to_single(double value) {
  if (std::isnan(value)) return 0;
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

std::string standard_text_single(float value) {
  return standard_text(static_cast<double>(value), 7);
}

std::string standard_text_double(double value) {
  return standard_text(value, 16);
}

std::string numtxt(const std::string& standard_text) {
  if (standard_text.empty()) fail(kIllegalFunctionCall);
  return standard_text.substr(1);
}

// The standard text without its sign position is the decimal form itself.
std::string numtxt_single(double value) {
  return decimal_form(static_cast<double>(to_single(value)), 7);
}

std::string numtxt_double(double value) { return decimal_form(value, 16); }

void numtxt_double(double value, std::string& out) { decimal_form(value, 16, out); }

std::string whole_text(long value) { return std::to_string(value); }

std::string zero_pad(const std::string& text, long width) {
  if (static_cast<long>(text.size()) > width) fail(kIllegalFunctionCall);
  return std::string(static_cast<size_t>(width) - text.size(), '0') + text;
}

namespace {
long clamp_to_long(double value) {
  if (std::isnan(value)) return 0;
  const double top = static_cast<double>(std::numeric_limits<long>::max());
  if (value >= top) return std::numeric_limits<long>::max();
  if (value <= -top) return std::numeric_limits<long>::min();
  return static_cast<long>(value);
}
}  // namespace

long round_whole(double value) { return clamp_to_long(std::nearbyint(value)); }

long whole_part(double value) { return clamp_to_long(std::floor(value)); }

}  // namespace tolk
