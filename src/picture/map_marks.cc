/*
 * Writes each mark as an SVG group with a title as its tooltip and the shape after it.
 * draw_placed_mark and draw_area_mark serve the marks on the map, in map pixels and with an id
 * ("m3", "a0") that the labels refer to. Lines whose cell is no cell of the map go through
 * draw_offmap_mark and draw_stray_area_mark instead, at a place the caller gives, without an id
 * and with their text beside them. look_of and fill_of are shared with the label code, so both
 * work from the same shape and colour.
 */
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
constexpr size_t kLegendTextLimit = 56;

std::string pixels(long cells) { return std::to_string(cells * kCellPixels); }

std::string translate(long x, long y) {
  return "translate(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

std::string cell_words(long cell) {
  // With kMapSide cells to a row, cell kMapSide + 5 is column 5, row 1, both counted from 0.
  return "cell " + std::to_string(cell) + " (column " + std::to_string(cell % kMapSide) +
         ", row " + std::to_string(cell / kMapSide) + ")";
}

// "[UNITS] line 87: 3=USSR,3TNK,...", the cell, the trigger, the waypoint's
// role, and whether the mark stands outside the frame or off the map.
std::string tooltip(const Placed& placed, const TriggerStyles& triggers,
                    const MarkFaults& faults) {
  // A line number of 0 or less stands for a mark that has no line in the mission; its text is then
  // said to be in the listing.
  std::string text = placed.line > 0 ? "[" + placed.section + "] line " +
                                           std::to_string(placed.line) + ": " + placed.text
                                     : placed.text + " (in the listing)";
  if (placed.on_map) {
    text += "\n" + cell_words(placed.cell);
  } else {
    text += "\nno cell of the map";
  }
  if (placed.kind == MarkKind::kStructure)
    text += "\nfootprint " + std::to_string(placed.footprint.columns) + " x " +
            std::to_string(placed.footprint.rows);
  // A negative facing means none; a structure's is left out even when it has one.
  if (placed.facing >= 0 && placed.kind != MarkKind::kStructure)
    text += "\nfacing " + std::to_string(placed.facing);
  if (!placed.trigger.empty()) text += "\ntrigger " + triggers.described(placed.trigger);
  if (placed.kind == MarkKind::kWaypoint && !placed.name.empty())
    text += "\nnamed " + placed.name;
  if (placed.kind == MarkKind::kWaypoint && special_waypoint(placed.number))
    text += "\nwaypoint " + std::to_string(placed.number) + ": " +
            special_waypoint_role(placed.number);
  if (faults.outside) text += "\noutside the map frame";
  if (faults.fault) text += "\non another object (see the legend's findings)";
  return text;
}

// A vehicle outside the frame gets "mark vehicle outside". `extra` comes last and must not be
// null, as its first character is read.
std::string mark_classes(MarkKind kind, const MarkFaults& faults, const char* extra = "") {
  std::string classes = std::string("mark ") + mark_class_of(kind);
  if (faults.outside) classes += " outside";
  if (faults.fault) classes += " fault";
  if (*extra) classes += std::string(" ") + extra;
  return classes;
}

}  // namespace

ShapeLook look_of(const Placed& placed) {
  ShapeLook look;
  look.fill = fill_of(placed);
  look.type = placed.type;
  look.sub_cell = placed.sub_cell;
  look.facing = placed.facing;
  look.number = placed.number;
  look.footprint = placed.footprint;
  return look;
}

const char* mark_class_of(MarkKind kind) {
  // Without a default case a compiler can warn about a kind that is added but not named here; the
  // return after the switch covers values outside the enum.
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
    // The remaining kinds take their owner's colour, so a new kind without an owner needs a case
    // of its own.
    default: return owner_colour(placed.owner);
  }
}

void draw_placed_mark(SvgWriter& svg, const Placed& placed, size_t number,
                      const MarkFaults& faults, const TriggerStyles& triggers) {
  long column = placed.cell % kMapSide, row = placed.cell / kMapSide;
  // The group is moved to the corner of the cell, so shape, box and rings are given from 0, 0.
  // This needs a cell of the map; draw_offmap_mark serves the others.
  svg.open("g", {{"id", "m" + std::to_string(number)},
                 {"class", mark_classes(placed.kind, faults)},
                 {"transform", translate(column * kCellPixels, row * kCellPixels)}});
  svg.title(tooltip(placed, triggers, faults));
  ShapeLook look = look_of(placed);
  draw_shape(svg, placed.kind, look);
  Box box = shape_box(placed.kind, look);
  // Keep this in step with placed_box in map_labels.cc, or the labels would be laid out around
  // another box than the rings show.
  if (placed.kind == MarkKind::kBaseEntry)
    box = {0, 0, static_cast<double>(kCellPixels * placed.footprint.columns),
           static_cast<double>(kCellPixels * placed.footprint.rows)};
  if (faults.outside) draw_ring(svg, box, false);
  if (faults.fault) draw_ring(svg, box, true);
  svg.close();
}

void draw_offmap_mark(SvgWriter& svg, const Placed& placed,
                      const TriggerStyles& triggers, long x, long y) {
  svg.open("g", {{"class", mark_classes(placed.kind, MarkFaults{}, "offmap")},
                 {"transform", translate(x, y)}});
  svg.title(tooltip(placed, triggers, MarkFaults{}));
  ShapeLook look = look_of(placed);
  // The shape is drawn with the default footprint whatever the structure's size; the tooltip,
  // built from `placed`, still tells the real one.
  look.footprint = Footprint{};
  svg.open("g", {{"transform", "scale(0.75)"}});
  draw_shape(svg, placed.kind, look);
  svg.close();
  std::string text = "[" + placed.section + "] " + placed.text;
  // A text of 57 characters becomes 56 and "...", while one of 56 stays whole. The tooltip keeps
  // the full text.
  if (text.size() > kLegendTextLimit) text = text.substr(0, kLegendTextLimit) + "...";
  svg.element("text", {{"x", "40"}, {"y", "17"}, {"class", "item"}}, text);
  svg.close();
}

void draw_area_mark(SvgWriter& svg, const TriggerArea& area, size_t number,
                    const MapFrame& frame, const TriggerStyles& triggers) {
  std::string fill, outside_cells;
  for (const CellRun& run : area_runs(area)) {
    // One closed rectangle per run: 4 cells from column 3 in row 2 go 4 right, 1 down, 4 left and
    // back up. All runs share one path, so the opacity applies once to the area as a whole.
    fill += "M" + pixels(run.column) + " " + pixels(run.row) + "h" + pixels(run.length) +
            "v" + pixels(1) + "h-" + pixels(run.length) + "z";
    // Tested cell by cell, since a run can cross the frame's edge: if the frame holds columns up
    // to 4, a run over columns 3 to 6 adds 5 and 6.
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
  MarkFaults faults;
  // One cell outside is enough to give the whole area the class "outside".
  faults.outside = !outside_cells.empty();
  svg.open("g", {{"id", "a" + std::to_string(number)}, {"class", mark_classes(MarkKind::kArea, faults)}});
  std::string cells = std::to_string(area.cells.size());
  // Three cells read "and 2 more to line" with the last line's number and "on 3 cells", a single
  // one just "on 1 cell".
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
  svg.close();
}

void draw_stray_area_mark(SvgWriter& svg, const StrayCellTrigger& stray,
                          const TriggerStyles& triggers, long x, long y) {
  svg.open("g", {{"class", mark_classes(MarkKind::kArea, MarkFaults{}, "offmap")},
                 {"transform", translate(x, y)}});
  svg.title("[CellTriggers] line " + std::to_string(stray.line) + ": " + stray.text +
            "\ntrigger " + triggers.described(stray.trigger) + "\nno cell of the map");
  // A plain square in the trigger's colour stands for the area. The text starts at the same x 40
  // and y 17 as in draw_offmap_mark, so both kinds of rows line up.
  svg.leaf("rect", {{"x", "4"}, {"y", "4"}, {"width", "22"}, {"height", "22"},
                    {"fill", triggers.colour(stray.trigger)}, {"fill-opacity", kAreaOpacity}});
  std::string text = "[CellTriggers] " + stray.text;
  if (text.size() > kLegendTextLimit) text = text.substr(0, kLegendTextLimit) + "...";
  svg.element("text", {{"x", "40"}, {"y", "17"}, {"class", "item"}}, text);
  svg.close();
}

}  // namespace tolk
