#include "statements/placed_object.h"

#include "core/context.h"

namespace tolk {

// Not built yet: the statement is cut, checked and annotated like every
// other one and then passed over.
void compile_structure(Context&) {}
void compile_infantry(Context&) {}
void compile_unit(Context&) {}
void compile_ship(Context&) {}

}  // namespace tolk
