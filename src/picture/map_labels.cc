/*
 * Gathers the text and mark box of each label, has place_labels find the places, and writes the
 * routes and labels as SVG. lay_out_labels fills a Builder with labels and requests in step and
 * hands the requests to place_labels together with the boxes of the marks on the map. draw_labels
 * then relies on labels and layout.labels having the same order and length. draw_team_routes draws
 * the legs through leg_point and spread_of, the helpers that also place the step labels, so a
 * number is asked for on its own line.
 */
#include "picture/map_labels.h"

#include <algorithm>
#include <cmath>

#include "picture/colours.h"
#include "picture/map_marks.h"
#include "picture/mark_shapes.h"

namespace tolk {

namespace {

constexpr double kC = kCellPixels;
// Room in front of a trigger's or team's label for its colour's swatch.
constexpr double kSwatch = 11;
// How far a route's line stays from the centres of its cells, and how far
// the routes of two teams stand apart where they run along one line.
constexpr double kRouteGap = 11;
constexpr double kRouteSpread = 3;

std::string n(double value) { return coordinate(value); }

// Cells are numbered row by row with kMapSide to a row, so the remainder is the column and the
// quotient the row.
double column_x(long cell) { return static_cast<double>(cell % kMapSide) * kC; }
double row_y(long cell) { return static_cast<double>(cell / kMapSide) * kC; }

Box moved(const Box& box, double x, double y) {
  return {box.x0 + x, box.y0 + y, box.x1 + x, box.y1 + y};
}

// The box of `placed`'s mark in map pixels.
Box placed_box(const Placed& placed) {
  ShapeLook look = look_of(placed);
  Box box = shape_box(placed.kind, look);
  // A base entry is measured by its whole footprint, as draw_placed_mark does for its rings.
  if (placed.kind == MarkKind::kBaseEntry)
    box = {0, 0, kC * static_cast<double>(placed.footprint.columns),
           kC * static_cast<double>(placed.footprint.rows)};
  return moved(box, column_x(placed.cell), row_y(placed.cell));
}

// The name label of a waypoint: its name and, for 98 to 100, its role
// unless the name says it ("HOME").
std::string waypoint_text(const Placed& placed) {
  std::string text = placed.name;
  std::string role = special_waypoint(placed.number) ? special_waypoint_role(placed.number) : "";
  std::string upper_name = text, upper_role = role;
  // The cast to unsigned char is needed because std::toupper is undefined for negative values
  // other than EOF.
  for (char& c : upper_name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (char& c : upper_role) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // A waypoint named "Alpha" with the role "Home" reads "Alpha (Home)", one without a name just
  // "(Home)".
  if (!role.empty() && upper_name != upper_role)
    text += (text.empty() ? "" : " ") + ("(" + role + ")");
  return text;
}

// The point of a leg `from` to `to` (cells) at `share` of its way, moved
// aside by `spread` pixels.
void leg_point(const RouteLeg& leg, double share, double spread, double& x, double& y) {
  double x0 = column_x(leg.from) + kC / 2, y0 = row_y(leg.from) + kC / 2;
  double x1 = column_x(leg.to) + kC / 2, y1 = row_y(leg.to) + kC / 2;
  double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
  // A leg that ends in the cell where it starts has no direction; a length of 1 avoids the
  // division by zero and leaves the point at the cell's centre.
  if (length == 0) length = 1;
  // The gap takes at most a third of the leg at each end, so a third or more is left to draw: 66
  // pixels give a gap of 11 and a line from 1/6 to 5/6, 24 pixels a gap of 8 and a line from 1/3
  // to 2/3.
  double gap = std::min(kRouteGap, length / 3);
  double start = gap / length, end = 1 - gap / length;
  double t = start + (end - start) * share;
  // (-dy, dx) / length is the unit vector across the leg. It turns with the direction, so with a
  // spread other than 0 a team's way back along the same line stands on the other side of it.
  x = x0 + dx * t - dy / length * spread;
  y = y0 + dy * t + dx / length * spread;
}

double spread_of(size_t team) {
  // Five lanes: teams 0 to 4 get -6, -3, 0, 3 and 6 pixels, and team 5 shares the lane of team 0.
  // The conversion to double comes before the subtraction, as an unsigned 0 - 2 would wrap around.
  return (static_cast<double>(team % 5) - 2) * kRouteSpread;
}

// labels[i] and requests[i] belong together. Both grow through add alone, and an empty text enters
// neither, so they stay equally long.
struct Builder {
  MapLabels out;
  std::vector<LabelRequest> requests;

  void add(const std::string& text, const std::string& mark, const std::string& kind,
           const Box& box, bool inside = false, const std::string& colour = "",
           const std::string& fill = "") {
    if (text.empty()) return;
    double width = text_width(text, kLabelFont) + (colour.empty() ? 0 : kSwatch);
    out.labels.push_back({text, mark, kind, colour, fill, box});
    requests.push_back({width, box, inside});
  }
};

}  // namespace

MapLabels lay_out_labels(const MissionContent& content, const TriggerStyles& triggers,
                         const std::vector<TeamRoute>& routes, const PictureLayout& layout) {
  Builder b;
  std::vector<Box> marks;
  // boxes keeps a slot for each placed mark so that it shares the index of content.placed; marks
  // holds just those on the map.
  std::vector<Box> boxes(content.placed.size());
  for (size_t i = 0; i < content.placed.size(); i++) {
    if (!content.placed[i].on_map) continue;
    boxes[i] = placed_box(content.placed[i]);
    marks.push_back(boxes[i]);
  }
  auto id = [](size_t i) { return "m" + std::to_string(i); };
  auto each = [&](std::initializer_list<MarkKind> kinds, auto label) {
    for (size_t i = 0; i < content.placed.size(); i++) {
      const Placed& p = content.placed[i];
      if (!p.on_map || std::find(kinds.begin(), kinds.end(), p.kind) == kinds.end()) continue;
      label(i, p);
    }
  };
  // The order in which they choose their places: structures inside their
  // footprints, the places, areas and teams, the objects, the triggers, the
  // legs of the routes, the terrain last.
  each({MarkKind::kStructure}, [&](size_t i, const Placed& p) {
    b.add(p.type, id(i), "type", boxes[i], true, "", fill_of(p));
  });
  each({MarkKind::kWaypoint}, [&](size_t i, const Placed& p) {
    b.add(waypoint_text(p), id(i), "name", boxes[i]);
  });
  each({MarkKind::kNamedCell}, [&](size_t i, const Placed& p) {
    b.add(p.name, id(i), "name", boxes[i]);
  });
  for (size_t a = 0; a < content.areas.size(); a++) {
    const TriggerArea& area = content.areas[a];
    std::vector<CellRun> runs = area_runs(area);
    // front() needs an area with at least one run. The label is requested inside this first run
    // alone, a strip one cell high.
    const CellRun& top = runs.front();
    Box box{static_cast<double>(top.column) * kC, static_cast<double>(top.row) * kC,
            static_cast<double>(top.column + top.length) * kC,
            static_cast<double>(top.row + 1) * kC};
    b.add(triggers.label(area.trigger), "a" + std::to_string(a), "trigger", box, true,
          triggers.colour(area.trigger));
  }
  for (const TeamRoute& route : routes) {
    // A negative origin means that the team has none; draw_team_routes leaves out its ring by the
    // same test.
    if (route.origin < 0) continue;
    Box box{column_x(route.origin) - 4, row_y(route.origin) - 4, column_x(route.origin) + kC + 4,
            row_y(route.origin) + kC + 4};
    b.add(route.name, "o" + std::to_string(route.team), "team", box, false, route.colour);
  }
  each({MarkKind::kVehicle, MarkKind::kVessel, MarkKind::kAircraft, MarkKind::kInfantry},
       [&](size_t i, const Placed& p) { b.add(p.type, id(i), "type", boxes[i]); });
  // A base entry names its type where no structure of it stands there.
  std::vector<std::pair<long, std::string>> structures;
  each({MarkKind::kStructure}, [&](size_t, const Placed& p) {
    // Pairs of cell and type: an entry stays unnamed only if both match, so one of another type on
    // the same cell still gets its label. The sort is what binary_search requires.
    structures.emplace_back(p.cell, p.type);
  });
  std::sort(structures.begin(), structures.end());
  each({MarkKind::kBaseEntry}, [&](size_t i, const Placed& p) {
    if (!std::binary_search(structures.begin(), structures.end(), std::make_pair(p.cell, p.type)))
      b.add(p.type, id(i), "type", boxes[i]);
  });
  // The label for an object's trigger shares the mark and box of its type label; aircraft are not
  // among the kinds asked.
  each({MarkKind::kStructure, MarkKind::kVehicle, MarkKind::kVessel, MarkKind::kInfantry},
       [&](size_t i, const Placed& p) {
         if (!p.trigger.empty())
           b.add(triggers.label(p.trigger), id(i), "trigger", boxes[i], false,
                 triggers.colour(p.trigger));
       });
  for (const TeamRoute& route : routes) {
    for (const RouteLeg& leg : route.legs) {
      double x, y;
      // The middle of the leg as drawn, with the same spread; a box of 6 by 6 pixels around it
      // serves as the mark.
      leg_point(leg, 0.5, spread_of(route.team), x, y);
      b.add(leg.loop ? "loop to " + std::to_string(route.loop_to) : std::to_string(leg.step),
            "r" + std::to_string(route.team) + "-" + std::to_string(leg.step), "step",
            Box{x - 3, y - 3, x + 3, y + 3}, false, route.colour);
    }
  }
  each({MarkKind::kTerrain}, [&](size_t i, const Placed& p) {
    b.add(p.type, id(i), "terrain", boxes[i]);
  });

  Box bounds{static_cast<double>(layout.first_column) * kC,
             static_cast<double>(layout.first_row) * kC,
             static_cast<double>(layout.first_column + layout.columns) * kC,
             static_cast<double>(layout.first_row + layout.rows) * kC};
  b.out.layout = place_labels(b.requests, marks, bounds);
  return b.out;
}

void draw_team_routes(SvgWriter& svg, const std::vector<TeamRoute>& routes) {
  svg.open("g", {{"id", "routes"}});
  svg.open("defs");
  // The arrow heads, one in each team's colour.
  for (const TeamRoute& route : routes) {
    // A marker does not take the colour of the line that uses it, hence one per team, which
    // marker-end finds by its id. The head is 10 units or 5 stroke widths long, so with refX 9 its
    // tip reaches half a stroke width past the line's end.
    svg.open("marker", {{"id", "arrow" + std::to_string(route.team)},
                        {"viewBox", "0 0 10 10"}, {"refX", "9"}, {"refY", "5"},
                        {"markerWidth", "5"}, {"markerHeight", "5"}, {"orient", "auto"}});
    svg.leaf("path", {{"d", "M0 0L10 5L0 10Z"}, {"fill", route.colour}});
    svg.close();
  }
  svg.close();
  for (const TeamRoute& route : routes) {
    std::string team = std::to_string(route.team);
    svg.open("g", {{"class", "team"}, {"id", "t" + team}});
    svg.title("team type " + route.name);
    if (route.origin >= 0)
      svg.leaf("circle", {{"id", "o" + team}, {"class", "origin"},
                          {"cx", n(column_x(route.origin) + kC / 2)},
                          {"cy", n(row_y(route.origin) + kC / 2)}, {"r", n(kC * 0.65)},
                          {"fill", "none"}, {"stroke", route.colour}, {"stroke-width", "3"}});
    for (const RouteLeg& leg : route.legs) {
      double x0, y0, x1, y1;
      // Shares 0 and 1 are the trimmed ends, so the line stops short of both cell centres.
      leg_point(leg, 0, spread_of(route.team), x0, y0);
      leg_point(leg, 1, spread_of(route.team), x1, y1);
      svg.leaf("path", {{"class", leg.loop ? "route loop" : "route"},
                        {"d", "M" + n(x0) + " " + n(y0) + "L" + n(x1) + " " + n(y1)},
                        {"stroke", route.colour},
                        {"marker-end", "url(#arrow" + team + ")"}});
    }
    svg.close();
  }
  svg.close();
}

void draw_labels(SvgWriter& svg, const MapLabels& labels) {
  svg.open("g", {{"id", "labels"}});
  for (size_t i = 0; i < labels.labels.size(); i++) {
    const MapLabels::Label& label = labels.labels[i];
    const PlacedLabel& placed = labels.layout.labels[i];
    const Box& box = placed.box;
    svg.open("g", {{"class", "label " + label.kind}, {"data-mark", label.mark}});
    if (placed.leader) {
      // From the mark's nearest edge to the label's nearest edge.
      const Box& m = label.mark_box;
      // The label's middle is clamped into the mark's box, then that point into the label's box:
      // for a mark from x 0 to 24 and a label from 40 to 80, 60 becomes 24 and then 40, so the
      // line runs from 24 to 40.
      double mx = std::clamp((box.x0 + box.x1) / 2, m.x0, m.x1);
      double my = std::clamp((box.y0 + box.y1) / 2, m.y0, m.y1);
      double lx = std::clamp(mx, box.x0, box.x1), ly = std::clamp(my, box.y0, box.y1);
      svg.leaf("path", {{"class", "lead"},
                        {"d", "M" + n(mx) + " " + n(my) + "L" + n(lx) + " " + n(ly)}});
    }
    double x = box.x0 + 2;
    // A step label is finished in this branch, with its number centred on a white plate, so it
    // must close its own group before going on to the next label.
    if (label.kind == "step") {
      svg.leaf("rect", {{"x", n(box.x0)}, {"y", n(box.y0)}, {"width", n(box.width())},
                        {"height", n(box.height())}, {"rx", "7"}, {"fill", "#ffffff"},
                        {"stroke", label.colour}, {"stroke-width", "1.5"}});
      svg.element("text", {{"x", n((box.x0 + box.x1) / 2)}, {"y", n(box.y0 + 11.5)},
                           {"class", "step"}, {"fill", label.colour}},
                  label.text);
      svg.close();
      continue;
    }
    if (!label.colour.empty()) {
      svg.leaf("rect", {{"x", n(box.x0 + 1)}, {"y", n(box.y0 + 3)}, {"width", "9"},
                        {"height", "9"}, {"fill", label.colour}, {"stroke", "#202020"},
                        {"stroke-width", ".6"}});
      x += kSwatch;
    }
    std::string classes = "lb";
    if (label.kind == "type" || label.kind == "team") classes += " lbs";
    if (label.kind == "terrain") classes += " lbt";
    Attributes attributes = {{"x", n(x)}, {"y", n(box.y0 + 12)}};
    // A label that asked for a place inside may stand elsewhere, so its final box is tested
    // against the mark's box. Only the type labels of structures carry a fill; the rest take the
    // classes chosen above.
    bool inside = !label.fill.empty() && label.mark_box.x0 <= box.x0 &&
                  box.x1 <= label.mark_box.x1 && label.mark_box.y0 <= box.y0 &&
                  box.y1 <= label.mark_box.y1;
    if (inside) {
      // On its structure's fill: no halo, black or white as reads best.
      attributes.push_back({"class", "lbs"});
      attributes.push_back({"font-size", "12"});
      attributes.push_back({"fill", text_colour_on(label.fill)});
    } else {
      attributes.push_back({"class", classes});
      if (label.kind == "team") attributes.push_back({"fill", label.colour});
    }
    svg.element("text", attributes, label.text);
    svg.close();
  }
  svg.close();
}

}  // namespace tolk
