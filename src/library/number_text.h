// Numbers as the compiler reads and writes them: the numeric value of a text,
// the standard text of a single or double precision value, NUMTXT, ZEROPAD,
// and the roundings that turn values into whole numbers.
#pragma once

#include <string>

namespace tolk {

// The decimal number that `text` begins with after leading blanks: an
// optional sign, digits with an optional decimal point and fraction, and an
// optional exponent ("E" or "e", optional sign, digits). 0 when the text
// begins with no number. Values beyond the range of a double are held at the
// largest double of that sign. (Inline for an empty text, the most common
// one: most columns of a statement are blank.)
inline double text_value(const std::string& text);

// Whether `text` begins with a number after leading blanks (an optional
// sign, then a digit, or a decimal point and a digit): the texts whose
// text_value is not the 0 of "no number".
bool begins_with_number(const std::string& text);

// text_value of a text that is not empty (any text reads the same there).
double written_value(const std::string& text);

inline double text_value(const std::string& text) {
  return text.empty() ? 0 : written_value(text);
}

// `value` rounded to single precision; values beyond the float range are held
// at the largest float of that sign.
float to_single(double value);

// The standard text of a number: a sign position (blank for zero and positive
// values, "-" for negative ones) and the decimal form, without a "0" in front
// of the decimal point, with at most 7 (single) or 16 (double) significant
// digits, exponent forms as in 1E+07 and 1.5E-05.
std::string standard_text_single(float value);
std::string standard_text_double(double value);

// The text without its first character (the sign position). An empty text is
// failure 5.
std::string numtxt(const std::string& standard_text);

// NUMTXT of the standard text of a single or double precision value.
std::string numtxt_single(double value);
std::string numtxt_double(double value);
// The same written into `out` (whose room is reused: a number text filed
// for every cell costs no string of its own).
void numtxt_double(double value, std::string& out);

// A whole number as plain decimal text with its minus sign when negative
// ("written as a whole number without blanks").
std::string whole_text(long value);

// "0" repeated until `text` is `width` long, then `text`. A text longer than
// the width is failure 5.
std::string zero_pad(const std::string& text, long width);

// `value` rounded to the nearest whole number, a half going to the even
// neighbour; held within the range of a long.
long round_whole(double value);

// The whole part of `value`: its floor, held within the range of a long.
long whole_part(double value);

}  // namespace tolk
