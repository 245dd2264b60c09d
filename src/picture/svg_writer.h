// A small writer of SVG documents: elements with attributes and text, written
// into one string. Every text and attribute value goes through
// `xml_text`, so whatever a mission file holds comes out as valid XML.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tolk {

// The attributes of one element, in the order written.
using Attributes = std::vector<std::pair<std::string, std::string>>;

// `text` made safe for XML text and attribute values: "&", "<", ">", "\""
// and "'" become entity references; the bytes of valid UTF-8 stay as they
// are, and a byte that is not part of valid UTF-8 is read as a Latin-1
// character (the form older mission files are written in) and written in
// UTF-8; control characters other than tab, line feed and carriage return,
// which XML does not allow at all, become "?".
std::string xml_text(const std::string& text);

// The shortest text of `value` for a coordinate: a whole number without a
// point, else at most two decimals ("12", "6.5", "-0.25").
std::string coordinate(double value);

class SvgWriter {
 public:
  // Starts the document with the XML declaration.
  SvgWriter();

  // Opens the element `tag` (closed by `close`).
  void open(const std::string& tag, const Attributes& attributes = {});
  // Closes the element opened last.
  void close();
  // An element without content: <tag .../>.
  void leaf(const std::string& tag, const Attributes& attributes);
  // An element holding only `text`: <tag ...>text</tag>.
  void element(const std::string& tag, const Attributes& attributes,
               const std::string& text);
  // A tooltip of the element opened last: <title>text</title>.
  void title(const std::string& text) { element("title", {}, text); }

  // The document, every element still open closed.
  std::string finish();

 private:
  void start_tag(const std::string& tag, const Attributes& attributes);
  std::string text_;
  std::vector<std::string> open_;
};

}  // namespace tolk
