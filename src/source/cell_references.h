// Cell references: a location (columns 4 to 7) turned into a cell number
// CELL, the waypoint table WP and the waypoint number WPNO of a cell, and
// named map positions "@" + name.
#pragma once

namespace tolk {

struct Context;

// FLD(5) = "@" + name becomes the cell number text of the named position of
// library table 6 under the map frame; unchanged when the name is unknown.
void NAMED_POSITION(Context& ctx);

// Columns 5 to 7 (and 4, 2, 3) into CELL and PREVCELL; messages 20, 21, 23.
void RESOLVE_LOCATION(Context& ctx);

// CELL into WPNO: the waypoint that already stands for the cell, else the
// first free one.
void WAYPOINT_FOR_CELL(Context& ctx);

}  // namespace tolk
