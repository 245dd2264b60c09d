#include "picture/legend.h"

#include <algorithm>
#include <functional>

#include "library/text_helpers.h"
#include "picture/colours.h"
#include "picture/map_marks.h"
#include "picture/mark_shapes.h"

namespace tolk {

namespace {

constexpr long kHeadingHeight = 26;
constexpr long kLineHeight = 20;
constexpr long kSampleHeight = 32;
const char kSampleFill[] = "#b8b8b8";

// One line of the legend: its height and how it is drawn at `y`.
struct LegendLine {
  long height;
  std::function<void(SvgWriter&, long left, long y)> draw;
};

std::string px(long value) { return std::to_string(value); }

LegendLine heading(const std::string& text) {
  return {kHeadingHeight, [text](SvgWriter& svg, long left, long y) {
            svg.element("text", {{"x", px(left)}, {"y", px(y + 18)}, {"class", "head"}}, text);
          }};
}

LegendLine item(const std::string& text, std::function<void(SvgWriter&)> swatch,
                long height = kLineHeight) {
  return {height, [text, swatch, height](SvgWriter& svg, long left, long y) {
            svg.open("g", {{"class", "sample"},
                           {"transform", "translate(" + px(left) + "," + px(y) + ")"}});
            swatch(svg);
            svg.element("text", {{"x", "40"}, {"y", px(height / 2 + 4)}, {"class", "item"}}, text);
            svg.close();
          }};
}

std::string counted(const std::string& text, size_t count) {
  return text + " (" + std::to_string(count) + ")";
}

// The owners of the objects and of the base list: the game's houses in its
// order, then unknown names in the order met.
std::vector<std::string> owners_of(const MissionContent& content) {
  std::vector<std::string> known, unknown;
  for (const Placed& placed : content.placed) {
    if (placed.owner.empty()) continue;
    int number = house_number(placed.owner);
    std::string name = number >= 0 ? kHouseNames[number] : placed.owner;
    std::vector<std::string>& list = number >= 0 ? known : unknown;
    if (std::none_of(list.begin(), list.end(),
                     [&](const std::string& k) { return to_upper(k) == to_upper(name); }))
      list.push_back(name);
  }
  std::sort(known.begin(), known.end(), [](const std::string& a, const std::string& b) {
    return house_number(a) < house_number(b);
  });
  known.insert(known.end(), unknown.begin(), unknown.end());
  return known;
}

void owner_lines(std::vector<LegendLine>& lines, const MissionContent& content) {
  std::vector<std::string> owners = owners_of(content);
  if (owners.empty()) return;
  lines.push_back(heading("Owners"));
  for (const std::string& owner : owners) {
    size_t count = std::count_if(content.placed.begin(), content.placed.end(),
                                 [&](const Placed& p) {
                                   return !p.owner.empty() && to_upper(p.owner) == to_upper(owner);
                                 });
    std::string colour = owner_colour(owner);
    std::string text = counted(owner, count) + (house_number(owner) < 0 ? ": no house of the game" : "");
    lines.push_back(item(text, [colour](SvgWriter& svg) {
      svg.leaf("rect", {{"x", "9"}, {"y", "3"}, {"width", "14"}, {"height", "14"},
                        {"fill", colour}, {"stroke", "#202020"}});
    }));
  }
}

const struct {
  MarkKind kind;
  const char* text;
} kKindTexts[] = {
    {MarkKind::kStructure, "Structure, on the cell its line names"},
    {MarkKind::kBaseEntry, "Base list entry and its number"},
    {MarkKind::kVehicle, "Vehicle"},
    {MarkKind::kVessel, "Vessel"},
    {MarkKind::kAircraft, "Aircraft"},
    {MarkKind::kInfantry, "Infantry, at its sub-cell"},
    {MarkKind::kTerrain, "Terrain object"},
    {MarkKind::kWaypoint, "Waypoint and its number"},
    {MarkKind::kNamedCell, "Named cell of the listing"},
};

void kind_lines(std::vector<LegendLine>& lines, const MissionContent& content) {
  lines.push_back(heading("Marks"));
  for (const auto& kind : kKindTexts) {
    size_t count = std::count_if(content.placed.begin(), content.placed.end(),
                                 [&](const Placed& p) { return p.kind == kind.kind; });
    if (count == 0) continue;
    MarkKind shape = kind.kind;
    lines.push_back(item(counted(kind.text, count), [shape](SvgWriter& svg) {
      ShapeLook look;
      look.fill = shape == MarkKind::kBaseEntry ? "#202020" : kSampleFill;
      look.number = shape == MarkKind::kWaypoint ? 1 : 0;
      svg.open("g", {{"transform", "translate(4,6)"}});
      draw_shape(svg, shape, look);
      svg.close();
    }, kSampleHeight));
  }
  size_t special = 0, carrying = 0, outside = marks_outside_frame(content);
  for (const Placed& p : content.placed) {
    if (p.kind == MarkKind::kWaypoint && special_waypoint(p.number)) special++;
    if (!p.trigger.empty()) carrying++;
  }
  if (special)
    lines.push_back(item(counted("Waypoint 98, 99 or 100 of the game", special),
                         [](SvgWriter& svg) {
                           ShapeLook look;
                           look.number = 98;
                           svg.open("g", {{"transform", "translate(4,6)"}});
                           draw_shape(svg, MarkKind::kWaypoint, look);
                           svg.close();
                         }, kSampleHeight));
  if (carrying) {
    lines.push_back(item(counted("Object that carries a trigger", carrying), [](SvgWriter& svg) {
      svg.leaf("rect", {{"x", "5"}, {"y", "5"}, {"width", "22"}, {"height", "22"},
                        {"fill", kSampleFill}, {"stroke", "#202020"}});
      svg.leaf("path", {{"d", "M17 4H28V15Z"}, {"fill", "#ffffff"}, {"stroke", "#202020"}});
    }, kSampleHeight));
  }
  if (outside)
    lines.push_back(item(counted("Outside the map frame", outside), [](SvgWriter& svg) {
      svg.leaf("circle", {{"cx", "16"}, {"cy", "16"}, {"r", "12"}, {"class", "out"}});
    }, kSampleHeight));
}

void trigger_lines(std::vector<LegendLine>& lines, const MissionContent& content,
                   const TriggerStyles& triggers) {
  if (triggers.triggers().empty()) return;
  lines.push_back(heading("Triggers"));
  for (const std::string& trigger : triggers.triggers()) {
    size_t areas = 0, cells = 0, objects = 0;
    for (const TriggerArea& area : content.areas)
      if (to_upper(area.trigger) == to_upper(trigger)) areas++, cells += area.cells.size();
    for (const Placed& p : content.placed)
      if (!p.trigger.empty() && to_upper(p.trigger) == to_upper(trigger)) objects++;
    std::string text = triggers.described(trigger) + ":";
    if (cells) text += " " + std::to_string(cells) + (cells == 1 ? " cell" : " cells") +
                       " in " + std::to_string(areas) + (areas == 1 ? " area" : " areas");
    if (cells && objects) text += ",";
    if (objects) text += " " + std::to_string(objects) + (objects == 1 ? " object" : " objects");
    std::string colour = triggers.colour(trigger);
    lines.push_back(item(text, [colour](SvgWriter& svg) {
      svg.leaf("rect", {{"x", "7"}, {"y", "2"}, {"width", "18"}, {"height", "16"},
                        {"fill", colour}, {"fill-opacity", "0.35"}, {"stroke", colour},
                        {"stroke-width", "2"}});
    }));
  }
}

void offmap_lines(std::vector<LegendLine>& lines, const MissionContent& content,
                  const TriggerStyles& triggers) {
  if (marks_off_map(content) == 0) return;
  lines.push_back(heading("Not on the map"));
  for (const Placed& placed : content.placed) {
    if (placed.on_map) continue;
    const Placed* p = &placed;
    lines.push_back({kSampleHeight, [p, &triggers](SvgWriter& svg, long left, long y) {
                       draw_offmap_mark(svg, *p, triggers, left, y + 3);
                     }});
  }
  for (const StrayCellTrigger& stray : content.stray_cell_triggers) {
    const StrayCellTrigger* s = &stray;
    lines.push_back({kSampleHeight, [s, &triggers](SvgWriter& svg, long left, long y) {
                       draw_stray_area_mark(svg, *s, triggers, left, y + 3);
                     }});
  }
}

std::vector<LegendLine> legend_lines(const MissionContent& content,
                                     const TriggerStyles& triggers) {
  std::vector<LegendLine> lines;
  owner_lines(lines, content);
  kind_lines(lines, content);
  trigger_lines(lines, content, triggers);
  offmap_lines(lines, content, triggers);
  return lines;
}

}  // namespace

long legend_height(const MissionContent& content, const TriggerStyles& triggers) {
  long height = 0;
  for (const LegendLine& line : legend_lines(content, triggers)) height += line.height;
  return height;
}

void draw_legend(SvgWriter& svg, const MissionContent& content,
                 const TriggerStyles& triggers, long left, long top) {
  svg.open("g", {{"id", "legend"}});
  long y = top;
  for (const LegendLine& line : legend_lines(content, triggers)) {
    line.draw(svg, left, y);
    y += line.height;
  }
  svg.close();
}

}  // namespace tolk
