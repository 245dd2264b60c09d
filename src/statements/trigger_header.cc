#include "statements/trigger_header.h"

#include "core/context.h"

namespace tolk {

// Not built yet: the statement is cut, checked and annotated like every
// other one and then passed over.
void compile_trigger_header(Context&) {}

}  // namespace tolk
