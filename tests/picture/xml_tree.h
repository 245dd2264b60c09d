// The XML documents of the tests of the picture read by libxml2: only
// well-formed XML 1.0 is accepted, and the elements come back as a tree.
#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>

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
  // The root element of `text`, read by libxml2 as a strict XML 1.0 parser
  // (no DTD loaded, no entity but the five of XML, no network); a fault
  // throws std::runtime_error with libxml2's message.
  static std::unique_ptr<XmlElement> parse(const std::string& text) {
    xmlDocPtr doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), "picture.svg",
                                  nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR |
                                               XML_PARSE_NOWARNING);
    if (!doc) {
      const xmlError* error = xmlGetLastError();
      throw std::runtime_error(std::string("XML fault: ") +
                               (error && error->message ? error->message : "unknown"));
    }
    std::unique_ptr<XmlElement> root = convert(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    return root;
  }

 private:
  static std::string text_of(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
  }
  static std::unique_ptr<XmlElement> convert(xmlNodePtr node) {
    auto e = std::make_unique<XmlElement>();
    e->name = text_of(node->name);
    // Namespace declarations are no attributes to libxml2: kept as such.
    for (xmlNsPtr ns = node->nsDef; ns; ns = ns->next)
      e->attributes.emplace_back(ns->prefix ? "xmlns:" + text_of(ns->prefix) : "xmlns",
                                 text_of(ns->href));
    for (xmlAttrPtr a = node->properties; a; a = a->next) {
      xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
      e->attributes.emplace_back(text_of(a->name), text_of(value));
      xmlFree(value);
    }
    for (xmlNodePtr c = node->children; c; c = c->next) {
      if (c->type == XML_ELEMENT_NODE) e->children.push_back(convert(c));
      else if (c->type == XML_TEXT_NODE) e->text += text_of(c->content);
    }
    return e;
  }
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
