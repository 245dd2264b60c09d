// The legend beside the map: the owners with their colours, the kinds of
// marks with a sample of each and their count, the triggers with their
// colours and where they stand, and the lines whose cell is no cell of the
// map (their marks stand here, not on the map). Only what the mission
// holds is listed.
#pragma once

#include "picture/mission_content.h"
#include "picture/svg_writer.h"
#include "picture/trigger_styles.h"

namespace tolk {

// The height of the legend of `content` in pixels.
long legend_height(const MissionContent& content, const TriggerStyles& triggers);

// Draws the legend with its top left corner at `left`, `top`.
void draw_legend(SvgWriter& svg, const MissionContent& content,
                 const TriggerStyles& triggers, long left, long top);

}  // namespace tolk
