#include "picture/map_marks.h"

#include <algorithm>

#include "library/text_helpers.h"
#include "picture/colours.h"
#include "picture/mark_shapes.h"
#include "picture/picture_layout.h"

namespace tolk {

namespace {

// The fill of a waypoint's or named cell's mark (they belong to no house).
const char kPlaceFill[] = "#202020";
const char kTerrainFill[] = "#2f7a2f";
// The translucency of an area's fill.
const char kAreaOpacity[] = "0.35";
// How much of a line the legend shows of a mark not on the map.
constexpr size_t kLegendTextLimit = 46;

std::string pixels(long cells) { return std::to_string(cells * kCellPixels); }

std::string translate(long x, long y) {
  return "translate(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

std::string cell_words(long cell) {
  return "cell " + std::to_string(cell) + " (column " + std::to_string(cell % kMapSide) +
         ", row " + std::to_string(cell / kMapSide) + ")";
}

// "[UNITS] line 87: 3=USSR,3TNK,...", the cell, the trigger, the waypoint's
// role, and whether the mark stands outside the frame or off the map.
std::string tooltip(const Placed& placed, const TriggerStyles& triggers, bool outside) {
  std::string text = placed.line > 0 ? "[" + placed.section + "] line " +
                                           std::to_string(placed.line) + ": " + placed.text
                                     : placed.text + " (in the listing)";
  if (placed.on_map) {
    text += "\n" + cell_words(placed.cell);
  } else {
    text += "\nno cell of the map";
  }
  if (!placed.trigger.empty()) text += "\ntrigger " + triggers.described(placed.trigger);
  if (placed.kind == MarkKind::kWaypoint && !placed.name.empty())
    text += "\nnamed " + placed.name;
  if (placed.kind == MarkKind::kWaypoint && special_waypoint(placed.number))
    text += "\nwaypoint " + std::to_string(placed.number) + ": " +
            special_waypoint_role(placed.number);
  if (outside) text += "\noutside the map frame";
  return text;
}

ShapeLook look_of(const Placed& placed) {
  ShapeLook look;
  look.fill = fill_of(placed);
  look.label = placed.type;
  look.sub_cell = placed.sub_cell;
  look.number = placed.number;
  look.name = placed.name;
  // The role of waypoints 98 to 100 beside their pin, unless their name
  // says it already ("HOME").
  std::string role = placed.kind == MarkKind::kWaypoint && special_waypoint(placed.number)
                         ? special_waypoint_role(placed.number)
                         : "";
  if (!role.empty() && to_upper(look.name) != to_upper(role))
    look.name += (look.name.empty() ? "" : " ") + ("(" + role + ")");
  return look;
}

std::string mark_classes(MarkKind kind, const char* extra) {
  std::string classes = std::string("mark ") + mark_class_of(kind);
  if (*extra) classes += std::string(" ") + extra;
  return classes;
}

}  // namespace

const char* mark_class_of(MarkKind kind) {
  switch (kind) {
    case MarkKind::kArea: return "area";
    case MarkKind::kTerrain: return "terrain";
    case MarkKind::kStructure: return "structure";
    case MarkKind::kBaseEntry: return "base";
    case MarkKind::kVessel: return "vessel";
    case MarkKind::kVehicle: return "vehicle";
    case MarkKind::kAircraft: return "aircraft";
    case MarkKind::kInfantry: return "infantry";
    case MarkKind::kNamedCell: return "cell";
    case MarkKind::kWaypoint: return "waypoint";
  }
  return "";
}

std::string fill_of(const Placed& placed) {
  switch (placed.kind) {
    case MarkKind::kTerrain: return kTerrainFill;
    case MarkKind::kWaypoint:
    case MarkKind::kNamedCell: return kPlaceFill;
    default: return owner_colour(placed.owner);
  }
}

void draw_placed_mark(SvgWriter& svg, const Placed& placed, const MapFrame& frame,
                      const TriggerStyles& triggers) {
  long column = placed.cell % kMapSide, row = placed.cell / kMapSide;
  bool outside = !frame.holds(column, row);
  svg.open("g", {{"class", mark_classes(placed.kind, outside ? "outside" : "")},
                 {"transform", translate(column * kCellPixels, row * kCellPixels)}});
  svg.title(tooltip(placed, triggers, outside));
  if (outside) draw_outside_ring(svg);
  draw_shape(svg, placed.kind, look_of(placed));
  if (!placed.trigger.empty())
    draw_trigger_flag(svg, triggers.colour(placed.trigger), triggers.label(placed.trigger));
  svg.close();
}

void draw_offmap_mark(SvgWriter& svg, const Placed& placed,
                      const TriggerStyles& triggers, long x, long y) {
  svg.open("g", {{"class", mark_classes(placed.kind, "offmap")}, {"transform", translate(x, y)}});
  svg.title(tooltip(placed, triggers, false));
  ShapeLook look = look_of(placed);
  look.name.clear();
  draw_shape(svg, placed.kind, look);
  std::string text = "[" + placed.section + "] " + placed.text;
  if (text.size() > kLegendTextLimit) text = text.substr(0, kLegendTextLimit) + "...";
  svg.element("text", {{"x", "30"}, {"y", "16"}, {"class", "item"}}, text);
  svg.close();
}

void draw_area_mark(SvgWriter& svg, const TriggerArea& area, const MapFrame& frame,
                    const TriggerStyles& triggers) {
  std::string fill, outside_cells;
  long top = kMapSide, left = kMapSide;
  for (const CellRun& run : area_runs(area)) {
    fill += "M" + pixels(run.column) + " " + pixels(run.row) + "h" + pixels(run.length) +
            "v" + pixels(1) + "h-" + pixels(run.length) + "z";
    top = std::min(top, run.row);
    if (run.row == top) left = std::min(left, run.column);
    for (long c = run.column; c < run.column + run.length; c++)
      if (!frame.holds(c, run.row))
        outside_cells += "M" + pixels(c) + " " + pixels(run.row) + "h" + pixels(1) + "v" +
                         pixels(1) + "h-" + pixels(1) + "z";
  }
  std::string border;
  for (const BorderPiece& piece : area_border(area))
    border += "M" + pixels(piece.column) + " " + pixels(piece.row) +
              (piece.horizontal ? "h" : "v") + pixels(piece.length);

  std::string colour = triggers.colour(area.trigger);
  svg.open("g", {{"class", mark_classes(MarkKind::kArea, outside_cells.empty() ? "" : "outside")}});
  std::string cells = std::to_string(area.cells.size());
  svg.title("[CellTriggers] line " + std::to_string(area.first_line) + ": " + area.first_text +
            (area.cells.size() > 1 ? " and " + std::to_string(area.cells.size() - 1) +
                                         " more to line " + std::to_string(area.last_line)
                                   : "") +
            "\ntrigger " + triggers.described(area.trigger) + " on " + cells +
            (area.cells.size() > 1 ? " cells" : " cell") +
            (outside_cells.empty() ? "" : "\npartly outside the map frame"));
  svg.leaf("path", {{"d", fill}, {"fill", colour}, {"fill-opacity", kAreaOpacity}});
  svg.leaf("path", {{"d", border}, {"fill", "none"}, {"stroke", colour}, {"stroke-width", "2"}});
  if (!outside_cells.empty()) svg.leaf("path", {{"d", outside_cells}, {"class", "out"}});
  svg.element("text", {{"x", std::to_string(left * kCellPixels + 2)},
                       {"y", std::to_string(top * kCellPixels + 10)}, {"class", "al"}},
              triggers.label(area.trigger));
  svg.close();
}

void draw_stray_area_mark(SvgWriter& svg, const StrayCellTrigger& stray,
                          const TriggerStyles& triggers, long x, long y) {
  svg.open("g", {{"class", mark_classes(MarkKind::kArea, "offmap")}, {"transform", translate(x, y)}});
  svg.title("[CellTriggers] line " + std::to_string(stray.line) + ": " + stray.text +
            "\ntrigger " + triggers.described(stray.trigger) + "\nno cell of the map");
  svg.leaf("rect", {{"x", "2"}, {"y", "2"}, {"width", "20"}, {"height", "20"},
                    {"fill", triggers.colour(stray.trigger)}, {"fill-opacity", kAreaOpacity}});
  std::string text = "[CellTriggers] " + stray.text;
  if (text.size() > kLegendTextLimit) text = text.substr(0, kLegendTextLimit) + "...";
  svg.element("text", {{"x", "30"}, {"y", "16"}, {"class", "item"}}, text);
  svg.close();
}

}  // namespace tolk
