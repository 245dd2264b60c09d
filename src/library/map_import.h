// The map import: the sections "[Map]", "[MapPack]", "[TERRAIN]" and
// "[OverlayPack]" of <name>.MPR filed into sections 24, 27, 28 and 34 of the
// record store exactly as read, and the map frame MAPX, MAPY, MAPW, MAPH from
// the keys of "[Map]".
#pragma once

namespace tolk {

struct Context;

void import_map(Context& ctx);

}  // namespace tolk
