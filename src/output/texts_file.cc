#include "output/texts_file.h"

#include "core/context.h"

namespace tolk {

// The texts file update is not built yet: the run passes over it.
void update_texts_file(Context&) {}

}  // namespace tolk
