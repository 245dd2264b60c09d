#include "source/second_pass.h"

#include "context.h"

namespace tolk {

// Not built yet: the run passes over the second pass.
void second_pass(Context&) {}

}  // namespace tolk
