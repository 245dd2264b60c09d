#include "library/number_text.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "failure.h"

namespace tolk {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The decimal form of `value` with at most `digits` significant digits, as
// the standard text writes it (no sign, no "0" before the point).
std::string decimal_form(double value, int digits) {
  if (value == 0) return "0";
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*G", digits, std::fabs(value));
  std::string text = buffer;
  if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
  return text;
}

std::string standard_text(double value, int digits) {
  std::string sign = value < 0 ? "-" : " ";
  return sign + decimal_form(value, digits);
}

}  // namespace

double text_value(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
  size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) i++;
  size_t digits = 0;
  while (i < text.size() && is_digit(text[i])) i++, digits++;
  if (i < text.size() && text[i] == '.') {
    i++;
    while (i < text.size() && is_digit(text[i])) i++, digits++;
  }
  if (digits == 0) return 0;
  size_t end = i;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) j++;
    if (j < text.size() && is_digit(text[j])) {
      while (j < text.size() && is_digit(text[j])) j++;
      end = j;
    }
  }
  std::string number = text.substr(start, end - start);
  double value = std::strtod(number.c_str(), nullptr);
  if (std::isinf(value)) value = value < 0 ? -DBL_MAX : DBL_MAX;
  return value;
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

std::string NUMTXT(const std::string& standard_text) {
  if (standard_text.empty()) fail(kIllegalFunctionCall);
  return standard_text.substr(1);
}

std::string numtxt_single(double value) {
  return NUMTXT(standard_text_single(to_single(value)));
}

std::string numtxt_double(double value) {
  return NUMTXT(standard_text_double(value));
}

std::string whole_text(long value) { return std::to_string(value); }

std::string ZEROPAD(const std::string& text, long width) {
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
