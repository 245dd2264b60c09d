// The marks of the picture: one group per object line, base-list entry,
// waypoint, named cell and cell trigger area, with a tooltip (<title>) that
// holds the line it comes from. A mark's group has the class "mark" and the
// kind's class (mark_class_of); one outside the map frame has "outside" too
// and a red ring, one that is no cell of the map "offmap" (it is listed in
// the legend instead). Marks on the map stand in map pixels: the group of
// the mark of cell c, r is moved to c * 24, r * 24.
#pragma once

#include <string>

#include "picture/mission_content.h"
#include "picture/svg_writer.h"
#include "picture/trigger_styles.h"

namespace tolk {

// The class of marks of `kind`: "area", "terrain", "structure", "base",
// "vessel", "vehicle", "aircraft", "infantry", "cell", "waypoint".
const char* mark_class_of(MarkKind kind);

// The fill of `placed`'s mark: its owner's colour (terrain, waypoints and
// named cells have colours of their own).
std::string fill_of(const Placed& placed);

// The mark of `placed`, a cell of the map, inside or outside `frame`.
void draw_placed_mark(SvgWriter& svg, const Placed& placed, const MapFrame& frame,
                      const TriggerStyles& triggers);

// The mark of `placed`, no cell of the map, as a line of the legend at `x`,
// `y` (the picture's pixels): its shape and the start of its line.
void draw_offmap_mark(SvgWriter& svg, const Placed& placed,
                      const TriggerStyles& triggers, long x, long y);

// The mark of a cell trigger area: its cells filled in the trigger's colour
// (translucent), its border, the trigger's label at its top left cell.
void draw_area_mark(SvgWriter& svg, const TriggerArea& area, const MapFrame& frame,
                    const TriggerStyles& triggers);

// The mark of a [CellTriggers] line whose cell is no cell of the map, as a
// line of the legend at `x`, `y`.
void draw_stray_area_mark(SvgWriter& svg, const StrayCellTrigger& stray,
                          const TriggerStyles& triggers, long x, long y);

}  // namespace tolk
