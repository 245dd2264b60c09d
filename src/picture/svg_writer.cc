/*
 * Builds an SVG document by appending to one string, while a stack of open tags supplies the
 * matching end tags. Attribute values and element text are escaped on the way in, but tag and
 * attribute names are written as given. Bytes are checked as UTF-8 one sequence at a time, and
 * those that don't fit are converted singly.
 */
#include "picture/svg_writer.h"

#include <cmath>
#include <cstdio>

namespace tolk {

namespace {

// The length of the valid UTF-8 sequence at `at` (overlong forms,
// surrogates and code points above U+10FFFF are not valid), 0 when there is
// none.
size_t utf8_length(const std::string& text, size_t at) {
  unsigned char first = static_cast<unsigned char>(text[at]);
  size_t length;
  unsigned long code;
  if (first < 0x80) return 1;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms. That is why the check
  // on `code` below needs no case for length 2.
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
    code = first & 0x1F;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    code = first & 0x0F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    code = first & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is invalid, and its bytes are then converted one by
  // one.
  if (at + length > text.size()) return 0;
  for (size_t k = 1; k < length; k++) {
    unsigned char next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: C3 A9 starts with 3 and gives 3 * 64 + 0x29 = 0xE9.
    code = (code << 6) | (next & 0x3F);
  }
  if ((length == 3 && code < 0x800) || (length == 4 && code < 0x10000) ||
      (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
    return 0;
  // U+FFFE and U+FFFF are not characters of XML.
  if (code == 0xFFFE || code == 0xFFFF) return 0;
  return length;
}

void append_escaped(std::string& out, char c) {
  switch (c) {
    case '&': out += "&amp;"; break;
    case '<': out += "&lt;"; break;
    case '>': out += "&gt;"; break;
    case '"': out += "&quot;"; break;
    case '\'': out += "&apos;"; break;
    case '\t': case '\n': case '\r': out += c; break;
    default:
      out += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
  }
}

}  // namespace

std::string xml_text(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    size_t length = utf8_length(text, at);
    if (length == 1) {
      append_escaped(out, text[at]);
    } else if (length > 1) {
      out.append(text, at, length);
    } else {
      // A Latin-1 byte 0x80..0xFF in its two-byte UTF-8 form; 0x80..0x9F
      // are control characters there and become "?".
      unsigned char byte = static_cast<unsigned char>(text[at]);
      if (byte < 0xA0) {
        out += '?';
      } else {
        // The top two bits go into the first byte and the low six into the second, so 0xE9 becomes
        // C3 A9.
        out += static_cast<char>(0xC0 | (byte >> 6));
        out += static_cast<char>(0x80 | (byte & 0x3F));
      }
      // utf8_length gave 0 here; without this the loop would never move on.
      length = 1;
    }
    at += length;
  }
  return out;
}

std::string coordinate(double value) {
  double rounded = std::round(value * 100) / 100;
  // -0.001 rounds to -0.0, which compares equal to 0 and is replaced by a positive zero.
  if (rounded == 0) rounded = 0;  // no "-0"
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", rounded);
  std::string out = text;
  while (out.back() == '0') out.pop_back();
  // The two decimals end the stripping at the point at the latest: "100.00" becomes "100." and
  // then "100", so zeros of the whole part stay.
  if (out.back() == '.') out.pop_back();
  return out;
}

SvgWriter::SvgWriter() : text_("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") {}

// Leaves the tag without its end, so that the caller can add ">" or "/>".
void SvgWriter::start_tag(const std::string& tag, const Attributes& attributes) {
  text_ += '<';
  text_ += tag;
  for (const auto& [name, value] : attributes) {
    text_ += ' ';
    text_ += name;
    text_ += "=\"";
    text_ += xml_text(value);
    text_ += '"';
  }
}

void SvgWriter::open(const std::string& tag, const Attributes& attributes) {
  start_tag(tag, attributes);
  text_ += ">";
  open_.push_back(tag);
}

void SvgWriter::close() {
  // A surplus call does nothing.
  if (open_.empty()) return;
  text_ += "</" + open_.back() + ">\n";
  open_.pop_back();
}

void SvgWriter::leaf(const std::string& tag, const Attributes& attributes) {
  start_tag(tag, attributes);
  text_ += "/>";
}

void SvgWriter::element(const std::string& tag, const Attributes& attributes,
                        const std::string& text) {
  start_tag(tag, attributes);
  text_ += ">" + xml_text(text) + "</" + tag + ">";
}

// Closes from the innermost element outwards. A second call finds nothing open and returns the
// same text.
std::string SvgWriter::finish() {
  while (!open_.empty()) close();
  return text_;
}

}  // namespace tolk
