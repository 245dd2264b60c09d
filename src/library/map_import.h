// The map import: the sections "[Map]", "[MapPack]", "[TERRAIN]" and
// "[OverlayPack]" of <name>.MPR filed into sections 24, 27, 28 and 34 of the
// record store exactly as read, and the map frame MAPX, MAPY, MAPW, MAPH from
// the keys of "[Map]". A frame that does not lie on the game's 128 by 128
// map (X, Y, Width or Height below 0, X + Width or Y + Height above 128)
// ends the run with failure 6 and a line naming the map file's line that
// took it off the map.
#pragma once

namespace tolk {

struct Context;

void import_map(Context& ctx);

}  // namespace tolk
