/*
 * Turns the content of a mission into one finished SVG string. Trigger labels come first, because
 * the findings need them. Findings and routes then go into the legend parts, whose height the
 * layout needs before anything can be drawn. Drawing then runs from back to front, since SVG
 * paints later elements over earlier ones. Marks, findings and faults share one index, the
 * position in `content.placed`.
 */
#include "picture/mission_picture.h"

#include <cmath>

#include "picture/findings.h"
#include "picture/legend.h"
#include "picture/map_ground.h"
#include "picture/map_labels.h"
#include "picture/map_marks.h"
#include "picture/mark_shapes.h"
#include "picture/picture_layout.h"
#include "picture/svg_writer.h"
#include "picture/team_routes.h"
#include "picture/trigger_styles.h"

namespace tolk {

namespace {

const char kSvgNamespace[] = "http://www.w3.org/2000/svg";
// Where the title's two lines stand.
constexpr long kTitleLeft = 12;
// SVG places text by its baseline. Both lines have to end within the 52 pixels that kTitleHeight
// in picture_layout.cc keeps free, so a lower line needs a larger value there.
constexpr long kTitleBaseline = 28;
constexpr long kSubtitleBaseline = 48;

// The kinds in the order they are drawn (later ones on top).
const MarkKind kDrawingOrder[] = {
    MarkKind::kTerrain, MarkKind::kStructure, MarkKind::kBaseEntry, MarkKind::kVessel,
    MarkKind::kVehicle, MarkKind::kAircraft,  MarkKind::kInfantry,  MarkKind::kNamedCell,
    MarkKind::kWaypoint};

std::string px(long value) { return std::to_string(value); }

std::string subtitle(const MissionContent& content, const PictureSources& sources) {
  const MapFrame& frame = content.frame;
  std::string text = sources.mission_file;
  if (!content.theater.empty()) text += ", " + content.theater;
  text += frame.given ? ", map frame " : ", no [Map]: the game's frame ";
  text += px(frame.width) + " x " + px(frame.height) + " cells from column " + px(frame.x) +
          ", row " + px(frame.y);
  text += sources.listing_file.empty() ? ", no listing: triggers by their symbols"
                                       : ", names from " + sources.listing_file;
  return text;
}

void draw_title(SvgWriter& svg, const MissionContent& content, const PictureSources& sources) {
  std::string name = content.name.empty() ? sources.mission_file : content.name;
  svg.element("text", {{"x", px(kTitleLeft)}, {"y", px(kTitleBaseline)}, {"class", "title"}},
              name);
  svg.element("text", {{"x", px(kTitleLeft)}, {"y", px(kSubtitleBaseline)}, {"class", "sub"}},
              subtitle(content, sources));
}

// How each mark stands out: the findings that name it.
std::vector<MarkFaults> faults_of(const MissionContent& content,
                                  const std::vector<Finding>& findings) {
  // One entry for each placed mark, with the same index, so that the drawing loop can look up
  // faults[i] directly.
  std::vector<MarkFaults> faults(content.placed.size());
  for (const Finding& finding : findings) {
    // Findings about an area have no entry here, as the vector covers placed marks only.
    if (finding.area) continue;
    if (finding.kind == Finding::kOutside) {
      faults[finding.mark].outside = true;
      // Being outside the frame sets its own flag and not `fault`; another finding on the same
      // mark can still set that one.
      continue;
    }
    faults[finding.mark].fault = true;
    // A finding can involve two marks, and then both stand out.
    if (finding.other != Finding::kNoOther) faults[finding.other].fault = true;
  }
  return faults;
}

}  // namespace

std::string draw_mission_picture(const MissionContent& content, const ListingNames& names,
                                 const PictureSources& sources, const PictureOptions& options) {
  TriggerStyles triggers(content, names);
  std::vector<std::string> area_labels;
  // Pushed in the order of `content.areas`, so a label has the index of its area.
  for (const TriggerArea& area : content.areas) area_labels.push_back(triggers.label(area.trigger));
  std::vector<Finding> findings = find_faults(content, area_labels);
  std::vector<TeamRoute> routes = team_routes(content, names);
  LegendParts parts{triggers, names, findings, routes};
  // The picture is as high as the taller of map and legend, so the legend is measured before it is
  // drawn. Measuring and drawing get the same `parts`.
  PictureLayout layout = lay_out(content, legend_height(content, parts));
  MapLabels labels = lay_out_labels(content, triggers, routes, layout);
  std::vector<MarkFaults> faults = faults_of(content, findings);

  // Zero, a negative number and NaN all fail this test and fall back to the picture's own size.
  double scale = options.scale > 0 ? options.scale : 1;
  auto scaled = [&](long size) {
    return px(static_cast<long>(std::lround(static_cast<double>(size) * scale)));
  };
  SvgWriter svg;
  // Only width and height are scaled; the viewBox keeps the layout's pixels. A layout 4772 wide at
  // scale 0.5 gets width 2386, and the viewer shrinks the drawing to fit.
  svg.open("svg", {{"xmlns", kSvgNamespace},
                   {"width", scaled(layout.width)},
                   {"height", scaled(layout.height)},
                   {"viewBox", "0 0 " + px(layout.width) + " " + px(layout.height)}});
  svg.title(content.name.empty() ? sources.mission_file
                                 : content.name + " (" + sources.mission_file + ")");
  svg.element("style", {}, kPictureStyle);
  svg.leaf("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "#ffffff"}});
  draw_title(svg, content, sources);
  // Marks are drawn in map pixels and this group moves them. With first_column 10 the shift is 40
  // - 320 = -280, so that column's left edge at 320 lands at 40.
  svg.open("g", {{"id", "map"},
                 {"transform", "translate(" + px(layout.shift_x()) + "," +
                                   px(layout.shift_y()) + ")"}});
  draw_map_ground(svg, content, layout);
  for (size_t a = 0; a < content.areas.size(); a++)
    draw_area_mark(svg, content.areas[a], a, content.frame, triggers);
  // One pass over all marks for each kind keeps the layers apart; within a kind, later entries
  // cover earlier ones. Marks without a cell on the map are skipped here.
  for (MarkKind kind : kDrawingOrder)
    for (size_t i = 0; i < content.placed.size(); i++) {
      const Placed& placed = content.placed[i];
      if (placed.kind == kind && placed.on_map)
        draw_placed_mark(svg, placed, i, faults[i], triggers);
    }
  draw_team_routes(svg, routes);
  draw_labels(svg, labels);
  // Ends the map group, so that the legend is placed in picture pixels, without the shift.
  svg.close();
  draw_legend(svg, content, parts, layout.legend_left, layout.legend_top);
  return svg.finish();
}

}  // namespace tolk
