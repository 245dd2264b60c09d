// The placed objects (keyword 8), one compiler per category of object
// type: structures with the base list (1), infantry (2), units (3) and
// ships (5). The dispatcher has looked the type up (the statement's
// object_type_row). `trigger` is the current trigger. Each
// object line is filed under its category's section, keyed by the
// category's running number OBJNO:
//
//   structures (32)  n=owner,type,strength,cell,direction,trigger,col10,rebuild
//   infantry (31)    n=owner,type,strength,cell,col10,order,direction,trigger
//   units (29)       n=owner,type,strength,cell,direction,order,trigger
//   ships (30)       n=owner,type,strength,cell,direction,order,trigger
#pragma once

#include <array>
#include <string>

namespace tolk {

struct Context;
class CurrentTrigger;
struct Library;

// The state of the placed objects and the base list, owned by the second
// pass and handed to the object statements; the final pass reads the base
// list's count from it.
struct ObjectGroup {
  // OBJNO: the running number of each category's objects (-1: none yet),
  // in the order structures, infantry, units, ships.
  std::array<long, 4> OBJNO{{-1, -1, -1, -1}};
  // BASENO: the number of the last entry of the base list (-1: empty).
  long BASENO = -1;
  std::string base_owner;  // the owner of the base list's entries
  // The record that the base list reserved behind its Player line for the
  // Count line of the final pass; -1 while the base list is empty.
  long base_count_record = -1;
};

// Category 1. Column 11 letters: R rebuild, + placed and listed in the base
// list, - listed only (not placed).
void compile_structure(const Library& lib, Context& ctx, ObjectGroup& objects,
                     const CurrentTrigger& trigger);
// Category 2. Column 10 the sub-cell (0 to 4).
void compile_infantry(const Library& lib, Context& ctx, ObjectGroup& objects,
                     const CurrentTrigger& trigger);
// Category 3.
void compile_unit(const Library& lib, Context& ctx, ObjectGroup& objects,
                     const CurrentTrigger& trigger);
// Category 5.
void compile_ship(const Library& lib, Context& ctx, ObjectGroup& objects,
                     const CurrentTrigger& trigger);

}  // namespace tolk
