// The game's checks of places: a place must be a cell of the map, should
// lie inside the map frame of "[Map]", and two placed objects should not
// share a cell (infantry: a cell and its sub-cell).
#pragma once

#include <string>

namespace tolk {

struct Context;

// The cell text `cell` that a statement writes for its place: message 38 at
// `column` when it is no whole cell number within row kGameCells (no place
// at all, "-1", is none either). Gives the cell, -1 when it is no map cell
// or when the check is off or the statement has an error already.
long check_map_cell(Context& ctx, const std::string& cell, long column);

// A warning (message 54 at column 5) when the map cell `cell` lies outside
// the map frame MAPX, MAPY, MAPW, MAPH; none while no frame was read.
void check_in_frame(Context& ctx, long cell);

// The place CELL of a placed object of type TYNAM(TYPEIDX): a map cell
// (message 38), inside the frame (warning 54) and, when the object is
// `placed` on the map, on a cell that no earlier object holds: a vehicle or
// vessel (`sub_cell` below 0) on the whole cell, infantry at its sub-cell
// `sub_cell` (warning 55). A `structure` stands on its footprint: every cell
// of it inside the frame (warning 54), none of another structure's
// (warning 56), none of another object's (warning 57); another object
// stands on no structure's footprint (warning 57). Warnings 56 and 57 name
// both objects.
void check_object_place(Context& ctx, bool placed, long sub_cell,
                        bool structure = false);

// A passed-through object line `value` of the game's own form (an aircraft:
// house,type,strength,cell,...): a warning (54 at `column`, naming the
// object and its cell) when its cell lies outside the frame.
void check_passed_object(Context& ctx, const std::string& value, long column);

// The statement names its place in column 4, and `entry` of the cell table
// holds that name (once): message 58 at column 4, naming both cells, when
// the first pass gave the name another cell than the statement's place
// CELL (a base "^" continues the last place of the second pass, but the
// last named cell of the first).
void check_named_place(Context& ctx, long entry);

// The findings that a cell trigger area has had: each is told once per
// statement.
struct AreaFindings {
  bool no_cell = false;
  bool outside = false;
  bool taken = false;
};

// The cell `cell` (as filed, `text`) of a cell trigger area carrying
// `trigger`: a map cell (message 38 at column 5), inside the frame (warning
// 54), and not a cell that an earlier statement gave another trigger
// (message 46 at column 5; the game keeps one trigger per cell). Gives
// whether the cell is to be filed: not when an area of `trigger` (this one
// or an earlier one) has filed it already, so that "[CellTriggers]" holds
// each key once.
bool check_area_cell(Context& ctx, const std::string& text,
                     const std::string& trigger, AreaFindings& told);

}  // namespace tolk
