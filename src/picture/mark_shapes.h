// The shapes of the marks, drawn in a cell whose top left corner is 0, 0
// (the mark's group moves it into place): a structure fills its cell, a
// vehicle is a smaller rounded square, a vessel a hull, an aircraft a
// diamond, an infantry soldier a dot at its sub-cell, a terrain object a
// dark green disc, a base-list entry a dashed outline around the cell with
// its order number, a waypoint a pin with its number, a named cell a cross.
#pragma once

#include <string>

#include "picture/mission_content.h"
#include "picture/svg_writer.h"

namespace tolk {

// What a shape shows besides its kind.
struct ShapeLook {
  std::string fill;   // the owner's colour ("#rrggbb")
  std::string label;  // the type written on structures, vehicles, vessels
  long sub_cell = 0;  // infantry
  long number = -1;   // a base entry's or a waypoint's number
  std::string name;   // a waypoint's or named cell's name
};

// The style sheet of the shapes' classes (and of the rest of the picture).
extern const char kPictureStyle[];

// The centre of infantry sub-cell `sub_cell` (0 centre, 1 top left, 2 top
// right, 3 bottom left, 4 bottom right; any other number counts as the
// centre, where the game puts soldiers it cannot place).
void sub_cell_centre(long sub_cell, long& x, long& y);

// Draws the shape of `kind` as `look` says.
void draw_shape(SvgWriter& svg, MarkKind kind, const ShapeLook& look);

// The dashed red ring that makes a mark outside the map frame stand out.
void draw_outside_ring(SvgWriter& svg);

// The corner flag in the trigger's colour and the trigger's label below the
// cell: an object that carries a trigger.
void draw_trigger_flag(SvgWriter& svg, const std::string& colour,
                       const std::string& label);

// The waypoints that the game gives a meaning of its own: 98 the start of
// the player's view, 99 the landing point of reinforcements, 100 the game's.
bool special_waypoint(long number);
std::string special_waypoint_role(long number);

}  // namespace tolk
