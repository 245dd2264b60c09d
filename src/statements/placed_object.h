// The placed objects (keyword 8), one compiler per category of object
// type: structures with the base list (1), infantry (2), units (3) and
// ships (5). The dispatcher has looked the type up into TYPEIDX.
#pragma once

namespace tolk {

struct Context;

void compile_structure(Context& ctx);
void compile_infantry(Context& ctx);
void compile_unit(Context& ctx);
void compile_ship(Context& ctx);

}  // namespace tolk
