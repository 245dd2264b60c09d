// The base list (section 33): the side that owns it, a Count line, and one
// entry per structure the computer (re)builds:
//
//   Player=owner
//   Count=NNN          (filed on the reserved record by the final pass)
//   000=type,cell
#pragma once

namespace tolk {

struct Context;
struct Library;
struct ObjectGroup;

// Lists the current structure statement (its object_type_row at CELL, owner C1NAME) in
// the base list; the first entry of the run files the Player line and
// reserves the Count record first. Message 22 at column 11 when the owner
// differs from the previous entry's.
void list_in_base(const Library& lib, Context& ctx, ObjectGroup& objects);

}  // namespace tolk
