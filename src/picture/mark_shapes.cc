/*
 * Draws the SVG shape of a map mark in coordinates relative to its cell's top left corner, and
 * tells how much room that shape takes. draw_shape picks the elements by kind, with the colour,
 * facing, sub-cell, number and footprint taken from a ShapeLook, while shape_box gives the
 * matching box that draw_ring can enlarge into a ring. The two switches are written by hand and
 * share only sub_cell_centre and the footprint, so a change to a shape's size has to be made in
 * both.
 */
#include "picture/mark_shapes.h"

#include <cmath>

#include "library/text_helpers.h"
#include "picture/colours.h"
#include "picture/picture_layout.h"

namespace tolk {

// Shapes pass their fill as an attribute, and a style sheet rule wins over an attribute. So k, st
// and fl set only strokes; a fill added to one of them would paint over every owner's colour.
const char kPictureStyle[] =
    "text{font-family:'DejaVu Sans',Verdana,Arial,sans-serif}"
    ".k{stroke:#202020}.st{stroke:#202020;stroke-width:1.5}.fl{stroke:#202020;stroke-width:.8}"
    ".w{fill:#fff}.tm{text-anchor:middle}"
    ".n{font-size:10px;font-weight:bold;text-anchor:middle}"
    ".ini{font-size:8px;font-weight:bold;text-anchor:middle}"
    ".tick{stroke:#101010;stroke-width:2.5;stroke-linecap:round}"
    ".lb{font-size:12px;paint-order:stroke;stroke:#fff;stroke-width:3px;stroke-linejoin:round}"
    ".lbs{font-weight:bold}.lbt{fill:#555}"
    ".lead{stroke:#303030;stroke-width:1;fill:none}"
    ".out{fill:none;stroke:#ff0000;stroke-width:2.5;stroke-dasharray:5 3}"
    ".fault{fill:none;stroke:#e00000;stroke-width:3.5}"
    ".grid{fill:none;stroke:#000;stroke-opacity:.1}"
    ".grid8{fill:none;stroke:#000;stroke-opacity:.35}"
    ".num{font-size:12px;fill:#333}"
    ".title{font-size:22px;font-weight:bold}"
    ".sub{font-size:13px;fill:#333}"
    ".head{font-size:14px;font-weight:bold}"
    ".item{font-size:12px}"
    ".route{fill:none;stroke-width:2.5}.loop{stroke-dasharray:6 4}"
    ".step{font-size:10px;font-weight:bold;text-anchor:middle}";

namespace {

const char kTerrainFill[] = "#2f7a2f";
const char kTerrainOutline[] = "#174017";
const char kPinFill[] = "#202020";
const char kSpecialPinFill[] = "#ffd000";
constexpr long kHomeWaypoint = 98;
constexpr long kReinforcementWaypoint = 99;
constexpr long kGameWaypoint = 100;
// A double, so that halves and quarters of a cell are not cut to whole numbers.
constexpr double kC = kCellPixels;
constexpr double kHalf = kC / 2;
constexpr double kPi = 3.14159265358979323846;

std::string n(double value) { return coordinate(value); }

// The class of a text on `fill`: `style`, and white ("w") on a dark fill.
std::string text_class(const std::string& style, const std::string& fill) {
  return text_colour_on(fill) == "#ffffff" ? style + " w" : style;
}

// The tick from the centre towards `facing` (256 steps clockwise from
// north).
void draw_tick(SvgWriter& svg, long facing, double length) {
  // A negative facing means that none is known, and the mark then has no tick.
  if (facing < 0) return;
  double angle = static_cast<double>(facing % 256) / 256 * 2 * kPi;
  // The y of the tip is subtracted because SVG's y axis points down. Facing 64 gives a quarter
  // turn, sine 1 and cosine 0, so a tick of length 14 ends at 30, 16: east.
  svg.leaf("line", {{"class", "tick"}, {"x1", n(kHalf)}, {"y1", n(kHalf)},
                    {"x2", n(kHalf + length * std::sin(angle))},
                    {"y2", n(kHalf - length * std::cos(angle))}});
}

// A pin whose point stands at the cell's centre and whose head leans to the
// top right, with the waypoint's number.
void draw_pin(SvgWriter& svg, const ShapeLook& look) {
  // Number and head share this fill, and text_class turns the number white when the fill is dark.
  // The head reaches above and to the right of the cell, which shape_box allows for with its box
  // from 12, -8 to 34, 17.
  std::string fill = special_waypoint(look.number) ? kSpecialPinFill : kPinFill;
  svg.leaf("path", {{"class", "k"}, {"d", "M16 16L20 4L29 7Z"}, {"fill", fill}});
  svg.leaf("circle", {{"class", "k"}, {"cx", "25"}, {"cy", "1"}, {"r", "9"}, {"fill", fill}});
  svg.element("text", {{"x", "25"}, {"y", "4.5"}, {"class", text_class("n", fill)}},
              std::to_string(look.number));
}

}  // namespace

void sub_cell_centre(long sub_cell, double& x, double& y) {
  static const double kCentres[5][2] = {
      {kHalf, kHalf}, {kC / 4, kC / 4}, {kC * 3 / 4, kC / 4}, {kC / 4, kC * 3 / 4},
      {kC * 3 / 4, kC * 3 / 4}};
  // Keeps the index inside the table whatever number a mission line holds.
  long k = sub_cell >= 0 && sub_cell < 5 ? sub_cell : 0;
  x = kCentres[k][0];
  y = kCentres[k][1];
}

std::string infantry_initial(const std::string& type) {
  std::string name = to_upper(type);
  // Only a two-character name gives its digit: "e3" becomes "3", but "E10" falls through to "E".
  // An empty type gives "?", so the disc is never without a sign.
  if (name.size() == 2 && name[0] == 'E' && name[1] >= '1' && name[1] <= '9')
    return name.substr(1);
  return name.empty() ? "?" : name.substr(0, 1);
}

Box shape_box(MarkKind kind, const ShapeLook& look) {
  switch (kind) {
    case MarkKind::kStructure:
      // A footprint of 2 columns and 3 rows gives a box of 64 by 96 pixels.
      return {0, 0, kC * static_cast<double>(look.footprint.columns),
              kC * static_cast<double>(look.footprint.rows)};
    case MarkKind::kBaseEntry: return {-9, -9, 9, 9};  // its number; the outline is thin
    case MarkKind::kInfantry: {
      double x, y;
      sub_cell_centre(look.sub_cell, x, y);
      // The 6 is the radius of the soldier's disc in draw_shape; sub-cell 3, centred at 8, 24,
      // gives the box 2, 18 to 14, 30.
      return {x - 6, y - 6, x + 6, y + 6};
    }
    case MarkKind::kTerrain: return {6, 6, 26, 26};
    case MarkKind::kWaypoint: return {12, -8, 34, 17};
    case MarkKind::kNamedCell: return {8, 8, 24, 24};
    case MarkKind::kArea: return {0, 0, kC, kC};
    default: return {3, 3, kC - 3, kC - 3};
  }
}

void draw_shape(SvgWriter& svg, MarkKind kind, const ShapeLook& look) {
  double w = kC * static_cast<double>(look.footprint.columns);
  double h = kC * static_cast<double>(look.footprint.rows);
  switch (kind) {
    // An area has no shape of its own here, so nothing is drawn for it.
    case MarkKind::kArea:
      break;
    case MarkKind::kTerrain:
      svg.leaf("circle", {{"cx", n(kHalf)}, {"cy", n(kHalf)}, {"r", "9"}, {"fill", kTerrainFill},
                          {"stroke", kTerrainOutline}});
      break;
    case MarkKind::kStructure:
      // The inset of 1.5 on each side leaves room for the outline, so structures on neighbouring
      // cells do not draw over each other's borders.
      svg.leaf("rect", {{"class", "st"}, {"x", "1.5"}, {"y", "1.5"}, {"width", n(w - 3)},
                        {"height", n(h - 3)}, {"fill", look.fill}});
      break;
    case MarkKind::kBaseEntry:
      // Lies 3 pixels outside the footprint, so it still shows around a structure that stands on
      // the same cells.
      svg.leaf("rect", {{"x", "-3"}, {"y", "-3"}, {"width", n(w + 6)}, {"height", n(h + 6)},
                        {"fill", "none"}, {"stroke", look.fill}, {"stroke-width", "2.5"},
                        {"stroke-dasharray", "6 3"}});
      svg.leaf("circle", {{"cx", "0"}, {"cy", "0"}, {"r", "8.5"}, {"fill", "#ffffff"},
                          {"stroke", look.fill}, {"stroke-width", "2"}});
      svg.element("text", {{"x", "0"}, {"y", "3.5"}, {"class", "n"}},
                  std::to_string(look.number));
      break;
    case MarkKind::kVessel:
      svg.leaf("polygon", {{"class", "k"}, {"points", "2,16 8,6 24,6 30,16 24,26 8,26"},
                           {"fill", look.fill}});
      draw_tick(svg, look.facing, 14);
      break;
    case MarkKind::kVehicle:
      svg.leaf("rect", {{"class", "k"}, {"x", "5"}, {"y", "5"}, {"width", "22"},
                        {"height", "22"}, {"rx", "4"}, {"fill", look.fill}});
      draw_tick(svg, look.facing, 14);
      break;
    case MarkKind::kAircraft: {
      // A plane pointing north, turned towards its facing.
      double degrees = look.facing < 0 ? 0 : static_cast<double>(look.facing % 256) * 360 / 256;
      // SVG turns clockwise for positive degrees, as facings do: 64 becomes 90 degrees. The turn
      // is about the cell's centre, 16, 16, so the plane stays in its cell.
      svg.leaf("path", {{"class", "k"},
                        {"d", "M16 2L19 12L30 17V20L19 18L18 26L22 29V31H10V29L14 26L13 18"
                              "L2 20V17L13 12Z"},
                        {"fill", look.fill},
                        {"transform", "rotate(" + n(degrees) + " 16 16)"}});
      break;
    }
    case MarkKind::kInfantry: {
      double x, y;
      sub_cell_centre(look.sub_cell, x, y);
      svg.leaf("circle", {{"class", "fl"}, {"cx", n(x)}, {"cy", n(y)}, {"r", "6"},
                          {"fill", look.fill}});
      // The baseline stands 3 pixels below the disc's centre, which puts the 8 pixel letter in the
      // middle of it.
      svg.element("text", {{"x", n(x)}, {"y", n(y + 3)}, {"class", text_class("ini", look.fill)}},
                  infantry_initial(look.type));
      break;
    }
    case MarkKind::kNamedCell:
      // The stroke width can be an attribute only because the class k sets none.
      svg.leaf("path", {{"class", "k"}, {"d", "M9 9L23 23M23 9L9 23"}, {"stroke-width", "3"}});
      break;
    case MarkKind::kWaypoint:
      draw_pin(svg, look);
      break;
  }
}

void draw_ring(SvgWriter& svg, const Box& box, bool fault) {
  // The two distances let a mark carry both rings. The solid stroke covers 3.25 to 6.75 pixels
  // from the box and the dashed one 6.75 to 9.25, so they touch without overlapping.
  double grow = fault ? 5 : 8;
  svg.leaf("rect", {{"class", fault ? "fault" : "out"}, {"x", n(box.x0 - grow)},
                    {"y", n(box.y0 - grow)}, {"width", n(box.width() + 2 * grow)},
                    {"height", n(box.height() + 2 * grow)}, {"rx", n(grow + 4)}});
}

bool special_waypoint(long number) {
  // Relies on the three numbers being consecutive; special_waypoint_role has to name the same
  // ones.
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
