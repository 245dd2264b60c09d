/*
 * Builds the legend as a list of lines, each holding its height and a function that draws it
 * later. legend_lines gathers the sections in their order: owners, kinds of marks, findings,
 * triggers, team types and what is not on the map. legend_height adds up the heights and
 * draw_legend stacks the same list downwards, so the space measured and the space drawn agree as
 * long as both get the same content and parts. Some drawing functions point into the content and
 * the trigger styles, which must therefore outlive the list.
 */
#include "picture/legend.h"

#include <algorithm>
#include <functional>

#include "library/text_helpers.h"
#include "picture/colours.h"
#include "picture/label_layout.h"
#include "picture/map_marks.h"
#include "picture/mark_shapes.h"
#include "picture/trigger_words.h"

namespace tolk {

namespace {

constexpr long kHeadingHeight = 28;
constexpr long kLineHeight = 20;
constexpr long kSampleHeight = 36;
// Where the text of an item starts, counted from the left edge of the legend; the samples are
// drawn in the strip before it.
constexpr double kTextLeft = 44;
constexpr double kItemFont = 12;
const char kSampleFill[] = "#b8b8b8";

// One line of the legend: its height and how it is drawn at `y`.
struct LegendLine {
  // The drawing function does not report how far it went: the next line starts exactly this much
  // lower, so a taller sample needs a larger height here.
  long height;
  std::function<void(SvgWriter&, long left, long y)> draw;
};

std::string px(long value) { return std::to_string(value); }

LegendLine heading(const std::string& text) {
  return {kHeadingHeight, [text](SvgWriter& svg, long left, long y) {
            svg.element("text", {{"x", px(left)}, {"y", px(y + 20)}, {"class", "head"}}, text);
          }};
}

// `text` cut so that it fits the legend beside its sample, with "...".
std::string fitted(const std::string& text) {
  // Only the legend's width less the 44 pixels of the sample strip is left for the text.
  double room = static_cast<double>(kLegendWidth) - kTextLeft;
  if (text_width(text, kItemFont) <= room) return text;
  std::string cut = text;
  // Each turn drops at least one character and measures again with the dots included. If nothing
  // fits, the text runs empty, the loop ends and the dots alone are returned.
  while (!cut.empty() && text_width(cut + "...", kItemFont) > room) {
    cut.pop_back();
    while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80)
      cut.pop_back();  // not inside a UTF-8 character
    // A lead byte whose continuation bytes are gone must go too, or the output would not be valid
    // UTF-8: of the bytes C3 A9 the first pop_back takes A9 and this line takes C3.
    if (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0xC0) cut.pop_back();
  }
  return cut + "...";
}

// A line made of a sample and a text. The swatch draws in the line's own coordinates, from 0,0 at
// its top left, because the group around it is moved into place. All captures are copies, so the
// caller's strings and swatch may go out of scope before the line is drawn.
LegendLine item(const std::string& text, std::function<void(SvgWriter&)> swatch,
                long height = kLineHeight, const std::string& css = "item") {
  return {height, [text, swatch, height, css](SvgWriter& svg, long left, long y) {
            svg.open("g", {{"class", "sample " + css},
                           {"transform", "translate(" + px(left) + "," + px(y) + ")"}});
            std::string shown = fitted(text);
            // A cut text keeps its full wording as the title of the group, which SVG viewers show
            // as a tooltip.
            if (shown != text) svg.title(text);
            swatch(svg);
            // The baseline lies 4 pixels below the middle, so the text looks centred: at 14 in a
            // line of 20, at 22 in one of 36.
            svg.element("text", {{"x", coordinate(kTextLeft)}, {"y", px(height / 2 + 4)},
                                 {"class", "item"}},
                        shown);
            svg.close();
          }};
}

std::string counted(const std::string& text, size_t count) {
  return text + " (" + std::to_string(count) + ")";
}

std::string plural(size_t count, const char* one, const char* more) {
  return std::to_string(count) + " " + (count == 1 ? one : more);
}

std::function<void(SvgWriter&)> colour_swatch(const std::string& colour) {
  return [colour](SvgWriter& svg) {
    svg.leaf("rect", {{"x", "9"}, {"y", "3"}, {"width", "18"}, {"height", "14"},
                      {"fill", colour}, {"fill-opacity", "0.6"}, {"stroke", colour},
                      {"stroke-width", "2"}});
  };
}

// The owners of the objects and of the base list: the game's houses in its
// order, then unknown names in the order met, each with its count.
void owner_lines(std::vector<LegendLine>& lines, const MissionContent& content) {
  std::vector<size_t> known(kHouseCount, 0);
  std::vector<std::pair<std::string, size_t>> unknown;
  for (const Placed& placed : content.placed) {
    // Objects without an owner, such as those that belong to nobody, are not counted at all.
    if (placed.owner.empty()) continue;
    int number = house_number(placed.owner);
    if (number >= 0) {
      known[static_cast<size_t>(number)]++;
      continue;
    }
    // Unknown names are matched without regard to case, like the known ones, and listed as first
    // written: Foo followed by FOO gives one line, Foo (2).
    auto found = std::find_if(unknown.begin(), unknown.end(), [&](const auto& u) {
      return to_upper(u.first) == to_upper(placed.owner);
    });
    if (found == unknown.end()) unknown.emplace_back(placed.owner, 1);
    else found->second++;
  }
  std::vector<std::pair<std::string, size_t>> owners;
  // Known houses appear under the game's spelling, not the mission's, and those that own nothing
  // are left out.
  for (int h = 0; h < kHouseCount; h++)
    if (known[static_cast<size_t>(h)]) owners.emplace_back(kHouseNames[h], known[static_cast<size_t>(h)]);
  owners.insert(owners.end(), unknown.begin(), unknown.end());
  if (owners.empty()) return;
  lines.push_back(heading("Owners"));
  for (const auto& [owner, count] : owners) {
    std::string colour = owner_colour(owner);
    std::string text = counted(owner, count) + (house_number(owner) < 0 ? ": no house of the game" : "");
    lines.push_back(item(text, [colour](SvgWriter& svg) {
      svg.leaf("rect", {{"x", "11"}, {"y", "3"}, {"width", "14"}, {"height", "14"},
                        {"fill", colour}, {"stroke", "#202020"}});
    }));
  }
}

// The order of this table is the order of the lines under Marks. Trigger areas have no entry, as
// they are listed with their triggers.
const struct {
  MarkKind kind;
  const char* text;
} kKindTexts[] = {
    {MarkKind::kStructure, "Structure on its footprint, its type inside"},
    {MarkKind::kBaseEntry, "Base list entry and its number"},
    {MarkKind::kVehicle, "Vehicle, the tick towards its facing"},
    {MarkKind::kVessel, "Vessel, the tick towards its facing"},
    {MarkKind::kAircraft, "Aircraft, pointing where it faces"},
    {MarkKind::kInfantry, "Infantry: its type's initial at its sub-cell"},
    {MarkKind::kTerrain, "Terrain object"},
    {MarkKind::kWaypoint, "Waypoint and its number"},
    {MarkKind::kNamedCell, "Named cell of the listing"},
};

void kind_lines(std::vector<LegendLine>& lines, const MissionContent& content,
                const LegendParts& parts) {
  lines.push_back(heading("Marks"));
  for (const auto& kind : kKindTexts) {
    // Counts all objects of the kind, also those that are not on the map; a kind without any gets
    // no line.
    size_t count = std::count_if(content.placed.begin(), content.placed.end(),
                                 [&](const Placed& p) { return p.kind == kind.kind; });
    if (count == 0) continue;
    MarkKind shape = kind.kind;
    lines.push_back(item(counted(kind.text, count), [shape](SvgWriter& svg) {
      // One look serves for the samples of all kinds: the number, facing and type are example
      // values and not taken from the mission.
      ShapeLook look;
      look.fill = shape == MarkKind::kBaseEntry ? "#202020" : kSampleFill;
      look.number = shape == MarkKind::kWaypoint ? 1 : 0;
      look.facing = 32;
      look.type = "E1";
      bool base = shape == MarkKind::kBaseEntry;
      // The sample of a base entry is moved and shrunk to 0.55 of its size, unlike the others, to
      // suit the sample strip.
      svg.open("g", {{"transform", base ? "translate(12,10) scale(0.55)" : "translate(6,2)"}});
      draw_shape(svg, shape, look);
      svg.close();
    }, kSampleHeight));
  }
  // Both counts cut across the kinds above: a waypoint 98 is in the waypoint line and again in the
  // line for the special ones.
  size_t special = 0, carrying = 0;
  for (const Placed& p : content.placed) {
    if (p.kind == MarkKind::kWaypoint && special_waypoint(p.number)) special++;
    if (!p.trigger.empty()) carrying++;
  }
  if (special)
    lines.push_back(item(counted("Waypoint 98, 99 or 100 of the game", special),
                         [](SvgWriter& svg) {
                           ShapeLook look;
                           look.number = 98;
                           svg.open("g", {{"transform", "translate(4,8)"}});
                           draw_shape(svg, MarkKind::kWaypoint, look);
                           svg.close();
                         }, kSampleHeight));
  if (carrying)
    lines.push_back(item(counted("Object that carries a trigger: its name beside it", carrying),
                         colour_swatch(trigger_colour(0))));
  if (!parts.routes.empty())
    lines.push_back(item("Team type: a ring at its origin, its route by its steps",
                         [](SvgWriter& svg) {
                           svg.leaf("circle", {{"cx", "18"}, {"cy", "10"}, {"r", "8"},
                                               {"fill", "none"}, {"stroke", team_colour(0)},
                                               {"stroke-width", "3"}});
                         }));
  size_t outside = 0, faults = 0;
  // Overlaps and objects on a footprint are counted together. The choice picks the counter itself,
  // which is then raised: two kOutside, one kOverlap and one kOnFootprint give outside 2 and
  // faults 2.
  for (const Finding& f : parts.findings) (f.kind == Finding::kOutside ? outside : faults)++;
  if (outside)
    lines.push_back(item(counted("Outside the map frame", outside), [](SvgWriter& svg) {
      draw_ring(svg, Box{10, 4, 26, 16}, false);
    }, kSampleHeight));
  if (faults)
    lines.push_back(item(counted("Standing on another object", faults), [](SvgWriter& svg) {
      draw_ring(svg, Box{10, 4, 26, 16}, true);
    }, kSampleHeight));
}

void finding_lines(std::vector<LegendLine>& lines, const std::vector<Finding>& findings) {
  if (findings.empty()) return;
  lines.push_back(heading(counted("Findings", findings.size())));
  for (const Finding& finding : findings) {
    // The same flag as in the samples under Marks, so that a finding's ring looks like the one
    // explained there.
    bool fault = finding.kind != Finding::kOutside;
    lines.push_back(item(finding.text, [fault](SvgWriter& svg) {
      draw_ring(svg, Box{14, 7, 22, 13}, fault);
    }, kLineHeight, "finding"));
  }
}

// Every trigger of [Trigs] (then those that only objects or cells name):
// its events and actions, where it stands.
void trigger_lines(std::vector<LegendLine>& lines, const MissionContent& content,
                   const LegendParts& parts) {
  const TriggerStyles& triggers = parts.triggers;
  if (triggers.count() == 0) return;
  // These tallies are indexed by trigger number without a range check. The styles must therefore
  // know each trigger that the areas, objects and [Trigs] lines of this content name, with numbers
  // below count().
  std::vector<size_t> areas(triggers.count(), 0), cells(triggers.count(), 0),
      objects(triggers.count(), 0);
  for (const TriggerArea& area : content.areas) {
    size_t t = triggers.number(area.trigger);
    areas[t]++;
    cells[t] += area.cells.size();
  }
  for (const Placed& p : content.placed)
    if (!p.trigger.empty()) objects[triggers.number(p.trigger)]++;
  std::vector<const TriggerLine*> line_of(triggers.count(), nullptr);
  for (const TriggerLine& line : content.triggers) {
    size_t t = triggers.number(line.symbol);
    // When several lines lead to the same trigger number, the first is kept and describes the
    // trigger.
    if (!line_of[t]) line_of[t] = &line;
  }
  // Turns a team number into words for describe_trigger. The number is a position in
  // content.teams; one outside the list is shown as a number, for instance team 40, and a team
  // without a name by its symbol.
  auto team_name = [&](long number) {
    if (number < 0 || static_cast<size_t>(number) >= content.teams.size())
      return "team " + std::to_string(number);
    const std::string& symbol = content.teams[static_cast<size_t>(number)].symbol;
    std::string name = parts.names.team_name(symbol);
    return name.empty() ? symbol : name;
  };
  auto trigger_name = [&](long number) {
    if (number < 0 || static_cast<size_t>(number) >= content.triggers.size())
      return "trigger " + std::to_string(number);
    return triggers.label(content.triggers[static_cast<size_t>(number)].symbol);
  };
  lines.push_back(heading(counted("Triggers", triggers.count())));
  // The lines of [Trigs] in their order, then the names no line defines.
  std::vector<size_t> order;
  for (const TriggerLine& line : content.triggers) {
    size_t t = triggers.number(line.symbol);
    // Comparing addresses, not symbols, lets a trigger in once even if its symbol is repeated.
    // With the loop below, each number from 0 to count() - 1 lands in the order exactly once,
    // which matches the count in the heading.
    if (line_of[t] == &line) order.push_back(t);
  }
  for (size_t t = 0; t < triggers.count(); t++)
    if (!line_of[t]) order.push_back(t);
  for (size_t t : order) {
    const std::string& symbol = triggers.trigger(t);
    std::string label = triggers.label(symbol);
    std::string text = label == symbol ? symbol : label + " " + symbol;
    text += ": " + (line_of[t] ? describe_trigger(*line_of[t], team_name, trigger_name)
                               : std::string("no line in [Trigs]"));
    std::string where;
    // A trigger with three touching cells that one object also carries ends in: on 3 cells in 1
    // area, 1 object. With neither cells nor objects it ends in: no place.
    if (cells[t]) where += plural(cells[t], "cell", "cells") + " in " + plural(areas[t], "area", "areas");
    if (objects[t]) where += (where.empty() ? "" : ", ") + plural(objects[t], "object", "objects");
    text += "; " + (where.empty() ? std::string("no place") : "on " + where);
    lines.push_back(item(text, colour_swatch(triggers.colour(symbol)), kLineHeight, "trigger"));
  }
}

void team_lines(std::vector<LegendLine>& lines, const MissionContent& content,
                const LegendParts& parts) {
  if (parts.routes.empty()) return;
  lines.push_back(heading(counted("Team types", parts.routes.size())));
  // Goes by the routes and not by the teams, so a team without a route is not listed. The position
  // route.team must be valid in content.teams.
  for (const TeamRoute& route : parts.routes) {
    const TeamLine& team = content.teams[route.team];
    std::string text = route.name == team.symbol ? team.symbol : route.name + " " + team.symbol;
    // The house comes from the mission as a number; outside 0 to 19 it has no name in the table
    // and is left out.
    if (team.house >= 0 && team.house < kHouseCount) text += std::string(" (") + kHouseNames[team.house] + ")";
    std::string members;
    for (const auto& [type, count] : team.members)
      members += (members.empty() ? "" : ", ") + type + " " + std::to_string(count);
    text += ": " + (members.empty() ? std::string("no members") : members);
    // Waypoint 0 is a valid origin; a negative number means there is none.
    text += team.origin >= 0 ? "; from waypoint " + std::to_string(team.origin) : "; no origin";
    text += "; " + plural(static_cast<size_t>(route.places), "place", "places");
    if (route.loop_to > 0) text += ", loop to step " + std::to_string(route.loop_to);
    lines.push_back(item(text, colour_swatch(route.colour), kLineHeight, "team"));
  }
}

void offmap_lines(std::vector<LegendLine>& lines, const MissionContent& content,
                  const TriggerStyles& triggers) {
  if (marks_off_map(content) == 0) return;
  lines.push_back(heading("Not on the map"));
  for (const Placed& placed : content.placed) {
    if (placed.on_map) continue;
    // The drawing function keeps a pointer to the object, not a copy, so content.placed must not
    // change until the line is drawn. The captured triggers refer to the caller's styles and stay
    // valid after this function returns.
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

// Built anew on each call, with nothing kept between measuring and drawing.
std::vector<LegendLine> legend_lines(const MissionContent& content, const LegendParts& parts) {
  std::vector<LegendLine> lines;
  owner_lines(lines, content);
  kind_lines(lines, content, parts);
  finding_lines(lines, parts.findings);
  trigger_lines(lines, content, parts);
  team_lines(lines, content, parts);
  offmap_lines(lines, content, parts.triggers);
  return lines;
}

}  // namespace

long legend_height(const MissionContent& content, const LegendParts& parts) {
  long height = 0;
  for (const LegendLine& line : legend_lines(content, parts)) height += line.height;
  return height;
}

// Draws downwards from `top` and takes up exactly legend_height pixels for the same content and
// parts; the caller has to provide that room.
void draw_legend(SvgWriter& svg, const MissionContent& content, const LegendParts& parts,
                 long left, long top) {
  svg.open("g", {{"id", "legend"}});
  long y = top;
  for (const LegendLine& line : legend_lines(content, parts)) {
    line.draw(svg, left, y);
    y += line.height;
  }
  svg.close();
}

}  // namespace tolk
