#include "picture/mark_shapes.h"

#include "picture/colours.h"

namespace tolk {

const char kPictureStyle[] =
    "text{font-family:'DejaVu Sans',Verdana,Arial,sans-serif}"
    ".k{stroke:#202020}.st{stroke:#202020;stroke-width:1.5}.fl{stroke:#202020;stroke-width:.8}"
    ".w{fill:#fff}.tm{text-anchor:middle}"
    ".s{font-size:7px;font-weight:bold;text-anchor:middle}"
    ".v{font-size:6px;text-anchor:middle}"
    ".n{font-size:7px;font-weight:bold;text-anchor:middle}"
    ".tag{font-size:8px;paint-order:stroke;stroke:#fff;stroke-width:2.5px;"
    "stroke-linejoin:round}"
    ".out{fill:none;stroke:#ff0000;stroke-width:2.5;stroke-dasharray:4 2}"
    ".al{font-size:10px;font-weight:bold;paint-order:stroke;stroke:#fff;"
    "stroke-width:3px;stroke-linejoin:round}"
    ".grid{fill:none;stroke:#000;stroke-opacity:.1}"
    ".grid8{fill:none;stroke:#000;stroke-opacity:.35}"
    ".num{font-size:10px;fill:#333}"
    ".title{font-size:20px;font-weight:bold}"
    ".sub{font-size:12px;fill:#333}"
    ".head{font-size:13px;font-weight:bold}"
    ".item{font-size:11px}";

namespace {

// The pieces of the shapes, in cell pixels (a cell is 24 across).
const char kTerrainFill[] = "#2f7a2f";
const char kTerrainOutline[] = "#174017";
const char kPinFill[] = "#202020";
const char kSpecialPinFill[] = "#ffd000";
constexpr long kHomeWaypoint = 98;
constexpr long kReinforcementWaypoint = 99;
constexpr long kGameWaypoint = 100;

// The class of a text on `fill`: `style`, and white ("w") on a dark fill.
std::string text_class(const std::string& style, const std::string& fill) {
  return text_colour_on(fill) == "#ffffff" ? style + " w" : style;
}

void label(SvgWriter& svg, const char* style, const std::string& y,
           const std::string& fill, const std::string& text) {
  if (text.empty()) return;
  svg.element("text", {{"x", "12"}, {"y", y}, {"class", text_class(style, fill)}}, text);
}

// A pin whose point stands at the cell's centre and whose head leans to the
// top right, so that what stands in the cell stays in sight.
void draw_pin(SvgWriter& svg, const ShapeLook& look) {
  std::string fill = special_waypoint(look.number) ? kSpecialPinFill : kPinFill;
  svg.leaf("path", {{"class", "k"}, {"d", "M12 12L15 3L22 5Z"}, {"fill", fill}});
  svg.leaf("circle", {{"class", "k"}, {"cx", "19"}, {"cy", "0"}, {"r", "7"}, {"fill", fill}});
  svg.element("text", {{"x", "19"}, {"y", "2.5"}, {"class", text_class("n", fill)}},
              std::to_string(look.number));
  if (!look.name.empty())
    svg.element("text", {{"x", "27"}, {"y", "3"}, {"class", "tag"}}, look.name);
}

}  // namespace

void sub_cell_centre(long sub_cell, long& x, long& y) {
  static const long kCentres[5][2] = {{12, 12}, {6, 6}, {18, 6}, {6, 18}, {18, 18}};
  long k = sub_cell >= 0 && sub_cell < 5 ? sub_cell : 0;
  x = kCentres[k][0];
  y = kCentres[k][1];
}

void draw_shape(SvgWriter& svg, MarkKind kind, const ShapeLook& look) {
  switch (kind) {
    case MarkKind::kArea:
      break;
    case MarkKind::kTerrain:
      svg.leaf("circle", {{"cx", "12"}, {"cy", "12"}, {"r", "7"}, {"fill", kTerrainFill},
                          {"stroke", kTerrainOutline}});
      break;
    case MarkKind::kStructure:
      svg.leaf("rect", {{"class", "st"}, {"x", "1"}, {"y", "1"}, {"width", "22"},
                        {"height", "22"}, {"fill", look.fill}});
      label(svg, "s", "15", look.fill, look.label);
      break;
    case MarkKind::kBaseEntry:
      svg.leaf("rect", {{"x", "-2"}, {"y", "-2"}, {"width", "28"}, {"height", "28"},
                        {"fill", "none"}, {"stroke", look.fill}, {"stroke-width", "2.5"},
                        {"stroke-dasharray", "5 3"}});
      svg.leaf("circle", {{"cx", "0"}, {"cy", "0"}, {"r", "7"}, {"fill", "#ffffff"},
                          {"stroke", look.fill}, {"stroke-width", "2"}});
      svg.element("text", {{"x", "0"}, {"y", "2.5"}, {"class", "n"}},
                  std::to_string(look.number));
      break;
    case MarkKind::kVessel:
      svg.leaf("polygon", {{"class", "k"}, {"points", "1,12 6,5 18,5 23,12 18,19 6,19"},
                           {"fill", look.fill}});
      label(svg, "v", "14", look.fill, look.label);
      break;
    case MarkKind::kVehicle:
      svg.leaf("rect", {{"class", "k"}, {"x", "4"}, {"y", "4"}, {"width", "16"},
                        {"height", "16"}, {"rx", "3"}, {"fill", look.fill}});
      label(svg, "v", "14", look.fill, look.label);
      break;
    case MarkKind::kAircraft:
      svg.leaf("polygon", {{"class", "k"}, {"points", "12,1 23,12 12,23 1,12"},
                           {"fill", look.fill}});
      label(svg, "v", "14", look.fill, look.label);
      break;
    case MarkKind::kInfantry: {
      long x, y;
      sub_cell_centre(look.sub_cell, x, y);
      svg.leaf("circle", {{"class", "fl"}, {"cx", std::to_string(x)}, {"cy", std::to_string(y)},
                          {"r", "4.5"}, {"fill", look.fill}});
      break;
    }
    case MarkKind::kNamedCell:
      svg.leaf("path", {{"class", "k"}, {"d", "M7 7L17 17M17 7L7 17"}, {"stroke-width", "2.5"}});
      if (!look.name.empty())
        svg.element("text", {{"x", "19"}, {"y", "9"}, {"class", "tag"}}, look.name);
      break;
    case MarkKind::kWaypoint:
      draw_pin(svg, look);
      break;
  }
}

void draw_outside_ring(SvgWriter& svg) {
  svg.leaf("circle", {{"cx", "12"}, {"cy", "12"}, {"r", "17"}, {"class", "out"}});
}

void draw_trigger_flag(SvgWriter& svg, const std::string& colour,
                       const std::string& label) {
  svg.leaf("path", {{"class", "fl"}, {"d", "M13 0H24V11Z"}, {"fill", colour}});
  svg.element("text", {{"x", "12"}, {"y", "32"}, {"class", "tag tm"}}, label);
}

bool special_waypoint(long number) {
  return number >= kHomeWaypoint && number <= kGameWaypoint;
}

std::string special_waypoint_role(long number) {
  switch (number) {
    case kHomeWaypoint: return "home";
    case kReinforcementWaypoint: return "reinforcements";
    case kGameWaypoint: return "the game's own";
    default: return "";
  }
}

}  // namespace tolk
