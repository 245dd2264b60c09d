#include "picture/mission_picture.h"

#include "picture/legend.h"
#include "picture/map_ground.h"
#include "picture/map_marks.h"
#include "picture/mark_shapes.h"
#include "picture/picture_layout.h"
#include "picture/svg_writer.h"
#include "picture/trigger_styles.h"

namespace tolk {

namespace {

const char kSvgNamespace[] = "http://www.w3.org/2000/svg";
// Where the title's two lines stand.
constexpr long kTitleLeft = 12;
constexpr long kTitleBaseline = 26;
constexpr long kSubtitleBaseline = 44;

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

void draw_map(SvgWriter& svg, const MissionContent& content, const PictureLayout& layout,
              const TriggerStyles& triggers) {
  svg.open("g", {{"id", "map"},
                 {"transform", "translate(" + px(layout.shift_x()) + "," +
                                   px(layout.shift_y()) + ")"}});
  draw_map_ground(svg, content, layout);
  for (const TriggerArea& area : content.areas)
    draw_area_mark(svg, area, content.frame, triggers);
  for (MarkKind kind : kDrawingOrder)
    for (const Placed& placed : content.placed)
      if (placed.kind == kind && placed.on_map)
        draw_placed_mark(svg, placed, content.frame, triggers);
  svg.close();
}

}  // namespace

std::string draw_mission_picture(const MissionContent& content, const ListingNames& names,
                                 const PictureSources& sources) {
  TriggerStyles triggers(content, names);
  PictureLayout layout = lay_out(content, legend_height(content, triggers));
  SvgWriter svg;
  svg.open("svg", {{"xmlns", kSvgNamespace},
                   {"width", px(layout.width)},
                   {"height", px(layout.height)},
                   {"viewBox", "0 0 " + px(layout.width) + " " + px(layout.height)}});
  svg.title(content.name.empty() ? sources.mission_file
                                 : content.name + " (" + sources.mission_file + ")");
  svg.element("style", {}, kPictureStyle);
  svg.leaf("rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "#ffffff"}});
  draw_title(svg, content, sources);
  draw_map(svg, content, layout, triggers);
  draw_legend(svg, content, triggers, layout.legend_left, layout.legend_top);
  return svg.finish();
}

}  // namespace tolk
