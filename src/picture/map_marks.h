// The marks of the picture: one group per object line, base-list entry,
// waypoint, named cell and cell trigger area, with a tooltip (<title>) that
// holds the line it comes from. A mark's group has the id "m" and its
// number (content.placed's index; "a" and the index for an area), the
// class "mark" and the kind's class (mark_class_of); one outside the map
// frame has "outside" too and a dashed red ring, one that a finding names
// as a fault "fault" and a solid red ring, one that is no cell of the map
// "offmap" (it is listed in the legend instead). Marks on the map stand in
// map pixels: the group of the mark of cell c, r is moved to c * 32, r * 32.
// Their names are labels drawn above every mark (map_labels).
#pragma once

#include <string>

#include "picture/mark_shapes.h"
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

// How a mark stands out: outside the frame, a fault of a finding.
struct MarkFaults {
  bool outside = false;
  bool fault = false;
};

// The mark of `placed`, number `number`, a cell of the map.
void draw_placed_mark(SvgWriter& svg, const Placed& placed, size_t number,
                      const MarkFaults& faults, const TriggerStyles& triggers);

// The mark of `placed`, no cell of the map, as a line of the legend at `x`,
// `y` (the picture's pixels): its shape and the start of its line.
void draw_offmap_mark(SvgWriter& svg, const Placed& placed,
                      const TriggerStyles& triggers, long x, long y);

// The mark of cell trigger area `number`: its cells filled in the
// trigger's colour (translucent), its border, its cells outside the frame.
void draw_area_mark(SvgWriter& svg, const TriggerArea& area, size_t number,
                    const MapFrame& frame, const TriggerStyles& triggers);

// The mark of a [CellTriggers] line whose cell is no cell of the map, as a
// line of the legend at `x`, `y`.
void draw_stray_area_mark(SvgWriter& svg, const StrayCellTrigger& stray,
                          const TriggerStyles& triggers, long x, long y);

// The look of `placed`'s shape.
ShapeLook look_of(const Placed& placed);

}  // namespace tolk
