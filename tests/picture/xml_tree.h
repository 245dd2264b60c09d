// A small reader of XML documents for the tests of the picture: it accepts
// only well-formed XML 1.0 (one root element, matching tags, quoted and
// unique attributes, the five entity references and character references,
// characters that XML allows in valid UTF-8, no "<" or "&" standing free)
// and gives the elements as a tree. Enough for an SVG document; no DTD, no
// CDATA sections.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace tolk {
namespace testing {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<std::unique_ptr<XmlElement>> children;
  std::string text;  // the element's own text, references resolved

  // The attribute's value, empty when it has none.
  std::string attribute(const std::string& key) const {
    for (const auto& [name, value] : attributes)
      if (name == key) return value;
    return std::string();
  }
  bool has_class(const std::string& word) const {
    std::string classes = " " + attribute("class") + " ";
    return classes.find(" " + word + " ") != std::string::npos;
  }
  // The first child element named `tag`, or nullptr.
  const XmlElement* child(const std::string& tag) const {
    for (const auto& c : children)
      if (c->name == tag) return c.get();
    return nullptr;
  }
  // Every element below this one (and this one) for which `take` holds, in
  // document order.
  template <class Take>
  void collect(Take take, std::vector<const XmlElement*>& found) const {
    if (take(*this)) found.push_back(this);
    for (const auto& c : children) c->collect(take, found);
  }
};

class XmlReader {
 public:
  // The root element of `text`; a fault throws std::runtime_error naming
  // the byte where it stands.
  static std::unique_ptr<XmlElement> parse(const std::string& text) {
    XmlReader reader(text);
    return reader.document();
  }

 private:
  explicit XmlReader(const std::string& text) : s_(text) {}

  [[noreturn]] void fault(const std::string& what) const {
    throw std::runtime_error("XML fault at byte " + std::to_string(at_) + ": " + what);
  }
  bool starts(const char* word) const { return s_.compare(at_, std::char_traits<char>::length(word), word) == 0; }
  bool more() const { return at_ < s_.size(); }
  void skip_space() {
    while (more() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) at_++;
  }
  static bool name_start(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' ||
           static_cast<unsigned char>(c) >= 0x80;
  }
  static bool name_char(char c) {
    return name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
  }
  std::string name() {
    size_t start = at_;
    if (!more() || !name_start(s_[at_])) fault("a name expected");
    while (more() && name_char(s_[at_])) at_++;
    return s_.substr(start, at_ - start);
  }
  // One character at `at_` checked as XML allows it, appended to `out`.
  void character(std::string& out) {
    unsigned char c = static_cast<unsigned char>(s_[at_]);
    size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
    if (length == 0 || at_ + length > s_.size()) fault("not UTF-8");
    unsigned long code = length == 1 ? c : c & (0xFF >> (length + 1));
    for (size_t k = 1; k < length; k++) {
      unsigned char next = static_cast<unsigned char>(s_[at_ + k]);
      if ((next & 0xC0) != 0x80) fault("not UTF-8");
      code = (code << 6) | (next & 0x3F);
    }
    check_code(code);
    out.append(s_, at_, length);
    at_ += length;
  }
  void check_code(unsigned long code) const {
    bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                   (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
    if (!allowed) fault("a character XML does not allow");
  }
  void reference(std::string& out) {
    size_t end = s_.find(';', at_);
    if (end == std::string::npos) fault("a reference without ';'");
    std::string ref = s_.substr(at_ + 1, end - at_ - 1);
    static const std::pair<const char*, const char*> kEntities[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    bool known = false;
    for (const auto& [entity, value] : kEntities)
      if (ref == entity) out += value, known = true;
    if (!known) {
      if (ref.size() < 2 || ref[0] != '#') fault("an unknown entity &" + ref + ";");
      bool hex = ref[1] == 'x';
      std::string digits = ref.substr(hex ? 2 : 1);
      if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
        fault("a bad character reference");
      unsigned long code = std::stoul(digits, nullptr, hex ? 16 : 10);
      check_code(code);
      out += '?';  // the tests need no more than that it is allowed
    }
    at_ = end + 1;
  }
  void comment() {
    size_t end = s_.find("-->", at_ + 4);
    if (end == std::string::npos) fault("an open comment");
    at_ = end + 3;
  }
  void misc() {
    for (;;) {
      skip_space();
      if (starts("<!--")) {
        comment();
      } else if (starts("<?")) {
        size_t end = s_.find("?>", at_);
        if (end == std::string::npos) fault("an open processing instruction");
        at_ = end + 2;
      } else {
        return;
      }
    }
  }
  std::unique_ptr<XmlElement> document() {
    if (starts("<?xml")) {
      size_t end = s_.find("?>", at_);
      if (end == std::string::npos) fault("an open declaration");
      at_ = end + 2;
    }
    misc();
    if (!starts("<")) fault("no root element");
    std::unique_ptr<XmlElement> root = element();
    misc();
    if (more()) fault("text after the root element");
    return root;
  }
  std::unique_ptr<XmlElement> element() {
    auto e = std::make_unique<XmlElement>();
    at_++;  // "<"
    e->name = name();
    for (;;) {
      bool spaced = more() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r');
      skip_space();
      if (starts("/>")) {
        at_ += 2;
        return e;
      }
      if (starts(">")) {
        at_++;
        break;
      }
      if (!spaced) fault("no blank before an attribute");
      std::string key = name();
      if (has_attribute(*e, key)) fault("attribute " + key + " twice");
      skip_space();
      if (!starts("=")) fault("'=' expected");
      at_++;
      skip_space();
      if (!more() || (s_[at_] != '"' && s_[at_] != '\'')) fault("a quoted value expected");
      char quote = s_[at_++];
      std::string value;
      while (more() && s_[at_] != quote) {
        if (s_[at_] == '<') fault("'<' in an attribute value");
        if (s_[at_] == '&') reference(value); else character(value);
      }
      if (!more()) fault("an open attribute value");
      at_++;
      e->attributes.emplace_back(key, value);
    }
    for (;;) {
      if (!more()) fault("element " + e->name + " not closed");
      if (starts("</")) {
        at_ += 2;
        if (name() != e->name) fault("the end tag of another element than " + e->name);
        skip_space();
        if (!starts(">")) fault("'>' expected");
        at_++;
        return e;
      }
      if (starts("<!--")) {
        comment();
      } else if (starts("<![CDATA[") || starts("<!") || starts("<?")) {
        fault("markup this reader does not take");
      } else if (starts("<")) {
        e->children.push_back(element());
      } else if (s_[at_] == '&') {
        reference(e->text);
      } else {
        if (starts("]]>")) fault("']]>' in text");
        character(e->text);
      }
    }
  }
  static bool has_attribute(const XmlElement& e, const std::string& key) {
    for (const auto& a : e.attributes)
      if (a.first == key) return true;
    return false;
  }

  const std::string& s_;
  size_t at_ = 0;
};

// The elements of `root` with the class "mark" (and `kind` when not empty).
inline std::vector<const XmlElement*> marks_of(const XmlElement& root,
                                               const std::string& kind = "") {
  std::vector<const XmlElement*> found;
  root.collect([&](const XmlElement& e) {
    return e.has_class("mark") && (kind.empty() || e.has_class(kind));
  }, found);
  return found;
}

}  // namespace testing
}  // namespace tolk
