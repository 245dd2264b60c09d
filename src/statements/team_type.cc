#include "statements/team_type.h"

#include "core/context.h"

namespace tolk {

// Not built yet: the statement is cut, checked and annotated like every
// other one and then passed over.
void compile_team_type_header(Context&) {}
void compile_team_member(Context&) {}
void compile_team_step(Context&) {}

}  // namespace tolk
