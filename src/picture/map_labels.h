// What is drawn above the marks: the routes of the team types and every
// label of the map. Each mark gets the label of its name (a structure's
// type inside its footprint where it fits; an object's type; a waypoint's
// or named cell's name; an area's trigger; a team's name at its origin;
// the number of each leg of a route), an object that carries a trigger a
// second one with the trigger's name and colour; the layout (label_layout)
// puts them where they cover no other label. Each label is a group of the
// class "label" whose data-mark names the id of its mark ("m3", "a0",
// "o1" for team 1's origin, "r1-2" for its leg of step 2).
#pragma once

#include <vector>

#include "picture/findings.h"
#include "picture/label_layout.h"
#include "picture/mission_content.h"
#include "picture/picture_layout.h"
#include "picture/svg_writer.h"
#include "picture/team_routes.h"
#include "picture/trigger_styles.h"

namespace tolk {

// The labels of the picture and where they stand.
struct MapLabels {
  struct Label {
    std::string text;
    std::string mark;     // the id of its mark
    std::string kind;     // "name", "type", "trigger", "team", "step", "terrain"
    std::string colour;   // a trigger's or team's colour, else empty
    std::string fill;     // the fill of the mark it stands inside, else empty
    Box mark_box;
  };
  std::vector<Label> labels;
  LabelLayout layout;
};

// The labels of `content` laid out within the part of the map `layout` shows.
MapLabels lay_out_labels(const MissionContent& content, const TriggerStyles& triggers,
                         const std::vector<TeamRoute>& routes, const PictureLayout& layout);

// The routes: a line with an arrow for each leg, dashed for a loop's jump,
// and a ring in the team's colour around its origin.
void draw_team_routes(SvgWriter& svg, const std::vector<TeamRoute>& routes);

// The labels, each with its thin line where it stands away from its mark.
void draw_labels(SvgWriter& svg, const MapLabels& labels);

}  // namespace tolk
