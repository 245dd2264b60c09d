// The legend beside the map: the owners with their colours, the kinds of
// marks with a sample of each and their count, the findings by name and
// cell, every trigger of [Trigs] with its colour, its events and actions
// and where it stands, the team types with their colours, members and
// routes, and the lines whose cell is no cell of the map (their marks stand
// here, not on the map). Only what the mission holds is listed; a line too
// long for the legend is cut with "..." and keeps its whole text as its
// tooltip.
#pragma once

#include <vector>

#include "picture/findings.h"
#include "output/listing_names.h"
#include "picture/mission_content.h"
#include "picture/picture_layout.h"
#include "picture/svg_writer.h"
#include "picture/team_routes.h"
#include "picture/trigger_styles.h"

namespace tolk {

// What the legend lists besides the content.
struct LegendParts {
  const TriggerStyles& triggers;
  const ListingNames& names;
  const std::vector<Finding>& findings;
  const std::vector<TeamRoute>& routes;
};

// The height of the legend of `content` in pixels.
long legend_height(const MissionContent& content, const LegendParts& parts);

// Draws the legend with its top left corner at `left`, `top`.
void draw_legend(SvgWriter& svg, const MissionContent& content, const LegendParts& parts,
                 long left, long top);

}  // namespace tolk
