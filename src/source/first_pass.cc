#include "source/first_pass.h"

#include "context.h"

namespace tolk {

// Not built yet: the run passes over the first pass.
void first_pass(Context&) {}

}  // namespace tolk
