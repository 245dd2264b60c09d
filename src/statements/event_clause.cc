#include "statements/event_clause.h"

#include "core/context.h"

namespace tolk {

// Not built yet: the statement is cut, checked and annotated like every
// other one and then passed over.
void compile_event_clause(Context&) {}

}  // namespace tolk
