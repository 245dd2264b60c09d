// The placed objects (keyword 8), one compiler per category of object
// type: structures with the base list (1), infantry (2), units (3) and
// ships (5). The dispatcher has looked the type up into TYPEIDX. Each
// object line is filed under its category's section, keyed by the
// category's running number OBJNO:
//
//   structures (32)  n=owner,type,strength,cell,direction,trigger,col10,rebuild
//   infantry (31)    n=owner,type,strength,cell,col10,order,direction,trigger
//   units (29)       n=owner,type,strength,cell,direction,order,trigger
//   ships (30)       n=owner,type,strength,cell,direction,order,trigger
#pragma once

namespace tolk {

struct Context;

// Category 1. Column 11 letters: R rebuild, + placed and listed in the base
// list, - listed only (not placed).
void compile_structure(Context& ctx);
// Category 2. Column 10 the sub-cell (0 to 4).
void compile_infantry(Context& ctx);
// Category 3.
void compile_unit(Context& ctx);
// Category 5.
void compile_ship(Context& ctx);

}  // namespace tolk
