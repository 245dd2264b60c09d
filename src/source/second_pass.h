// The second pass: compiles every statement of "[TOLK]" through the
// dispatcher and writes the annotated copy of the source to TMP2.$.
#pragma once

namespace tolk {

struct Context;

void second_pass(Context& ctx);

}  // namespace tolk
