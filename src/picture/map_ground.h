// The ground the marks stand on, in map pixels: the part of the map shown,
// shaded; the map frame in a light colour of its theater; a light line
// around every cell and a darker one every 8 cells; the numbers of the
// columns above and of the rows on the left every 8 cells.
#pragma once

#include "picture/mission_content.h"
#include "picture/picture_layout.h"
#include "picture/svg_writer.h"

namespace tolk {

void draw_map_ground(SvgWriter& svg, const MissionContent& content,
                     const PictureLayout& layout);

// The fill of the frame for `theater` (as [Map] writes it).
std::string theater_colour(const std::string& theater);

}  // namespace tolk
