#include "output/listing.h"

#include "core/context.h"

namespace tolk {

// The cross-reference listing is not built yet: the run passes over it.
void write_listing(Context&) {}

}  // namespace tolk
