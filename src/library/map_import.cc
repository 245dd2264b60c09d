#include "library/map_import.h"

#include "context.h"

namespace tolk {

// Not built yet: the run passes over the map.
void import_map(Context&) {}

}  // namespace tolk
