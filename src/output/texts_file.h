// The texts file update: merges the source's backquoted texts into the
// folder's TUTORIAL.INI (passed over when the file cannot be opened).
#pragma once

namespace tolk {

struct Context;

void update_texts_file(Context& ctx);

}  // namespace tolk
