// The SVG writer: text made safe for XML whatever bytes it holds, short
// coordinates, and documents that a strict XML reader takes.
#include "picture/svg_writer.h"

#include <gtest/gtest.h>

#include "picture/xml_tree.h"

namespace tolk {
namespace {

TEST(SvgWriter, TextIsEscapedAndMadeValidUtf8) {
  static const struct {
    const char* text;
    const char* xml;
  } cases[] = {
      {"plain 3TNK,256", "plain 3TNK,256"},
      {"a<b>&c\"d'e", "a&lt;b&gt;&amp;c&quot;d&apos;e"},
      {"&amp;", "&amp;amp;"},
      // Valid UTF-8 stays as it is: e acute, the euro sign, an emoji.
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82"},
      // A Latin-1 byte becomes its UTF-8 form; a C1 control becomes "?".
      {"caf\xe9", "caf\xc3\xa9"},
      {"\x85!", "?!"},
      // Tab, line feed and carriage return stay; other controls become "?".
      {"a\tb\nc\rd", "a\tb\nc\rd"},
      {"x\x01y\x1f\x7fz", "x?y??z"},
      // Broken UTF-8: a lone continuation byte, a cut sequence, an overlong
      // form, a surrogate, U+FFFE: each byte read as Latin-1.
      {"\x80", "?"},
      {"\xe2\x82", "\xc3\xa2?"},
      {"\xc0\xaf", "\xc3\x80\xc2\xaf"},
      {"\xed\xa0\x80", "\xc3\xad\xc2\xa0?"},
      {"\xef\xbf\xbe", "\xc3\xaf\xc2\xbf\xc2\xbe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(xml_text(c.text), c.xml);
  }
}

TEST(SvgWriter, CoordinatesAreShort) {
  static const struct {
    double value;
    const char* text;
  } cases[] = {{12, "12"}, {6.5, "6.5"}, {-0.25, "-0.25"}, {1.0 / 3, "0.33"},
               {-0.001, "0"}, {3072, "3072"}, {2.999, "3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(coordinate(c.value), c.text);
  }
}

TEST(SvgWriter, NestsElementsAndClosesWhatIsLeftOpen) {
  SvgWriter svg;
  svg.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"}, {"width", "10"}});
  svg.title("a & b");
  svg.open("g", {{"class", "mark"}});
  svg.leaf("rect", {{"x", "1"}, {"fill", "#fff"}});
  svg.element("text", {{"x", "2"}}, "<\"x\">");
  std::string text = svg.finish();
  EXPECT_EQ(text,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"><title>a &amp; b</title>"
            "<g class=\"mark\"><rect x=\"1\" fill=\"#fff\"/>"
            "<text x=\"2\">&lt;&quot;x&quot;&gt;</text></g>\n</svg>\n");
  auto root = testing::XmlReader::parse(text);
  EXPECT_EQ(root->child("title")->text, "a & b");
  EXPECT_EQ(root->child("g")->child("text")->text, "<\"x\">");
}

TEST(SvgWriter, EveryByteGivesWellFormedXml) {
  std::string every;
  for (int byte = 1; byte < 256; byte++) every += static_cast<char>(byte);
  every += std::string(1, '\0') + "]]>";
  SvgWriter svg;
  svg.open("svg", {{"data-all", every}});
  svg.element("text", {}, every);
  EXPECT_NO_THROW(testing::XmlReader::parse(svg.finish()));
}

TEST(XmlReader, RefusesWhatIsNotWellFormed) {
  static const char* const cases[] = {
      "<a><b></a></b>", "<a x=1/>", "<a x=\"1\" x=\"2\"/>", "<a>&nbsp;</a>", "<a>x & y</a>",
      "<a/><b/>", "<a>\x01</a>", "<a>caf\xe9</a>", "<a", "<a x=\"<\"/>", "text",
  };
  for (const char* c : cases) {
    SCOPED_TRACE(c);
    EXPECT_THROW(testing::XmlReader::parse(c), std::runtime_error);
  }
  EXPECT_NO_THROW(testing::XmlReader::parse("<?xml version=\"1.0\"?><!-- c --><a x='1'>&#38;&#x26;</a>\n"));
}

}  // namespace
}  // namespace tolk
