// The shapes of the marks, drawn in a cell whose top left corner is 0, 0
// (the mark's group moves it into place): a structure fills the cells of
// its footprint, a vehicle is a smaller rounded square and a vessel a hull,
// both with a tick towards their facing, an aircraft a plane seen from
// above pointing where it faces, an infantry soldier a disc at its sub-cell
// with its type's initial, a terrain object a dark green disc, a base-list
// entry a dashed outline around its footprint with its order number, a
// waypoint a pin with its number, a named cell a cross. The names of the
// marks are labels of their own (map_labels).
#pragma once

#include <string>

#include "picture/label_layout.h"
#include "picture/mission_content.h"
#include "picture/svg_writer.h"

namespace tolk {

// What a shape shows besides its kind.
struct ShapeLook {
  std::string fill;     // the owner's colour ("#rrggbb")
  std::string type;     // the object's type (an infantry's initial comes of it)
  long sub_cell = 0;    // infantry
  long facing = -1;     // vehicles, vessels, aircraft: 0 north to 255
  long number = -1;     // a base entry's or a waypoint's number
  Footprint footprint;  // structures and base entries
};

// The style sheet of the shapes' classes (and of the rest of the picture).
extern const char kPictureStyle[];

// The centre of infantry sub-cell `sub_cell` (0 centre, 1 top left, 2 top
// right, 3 bottom left, 4 bottom right; any other number counts as the
// centre, where the game puts soldiers it cannot place).
void sub_cell_centre(long sub_cell, double& x, double& y);

// The initial an infantry type is marked with: the digit of E1 to E7, else
// its first letter ("M" for MEDI, "D" for DOG).
std::string infantry_initial(const std::string& type);

// Draws the shape of `kind` as `look` says.
void draw_shape(SvgWriter& svg, MarkKind kind, const ShapeLook& look);

// The box the shape of `kind` covers, from its cell's top left corner.
Box shape_box(MarkKind kind, const ShapeLook& look);

// The ring around `box` (in the mark's pixels) that makes a mark outside
// the map frame (dashed) or a fault (solid) stand out.
void draw_ring(SvgWriter& svg, const Box& box, bool fault);

// The waypoints that the game gives a meaning of its own: 98 the start of
// the player's view, 99 the landing point of reinforcements, 100 the game's.
bool special_waypoint(long number);
std::string special_waypoint_role(long number);

}  // namespace tolk
