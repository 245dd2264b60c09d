// Cell references: a location (columns 4 to 7) turned into a cell number
// CELL, the waypoint table WP and the waypoint number WPNO of a cell, and
// named map positions "@" + name.
#pragma once

namespace tolk {

struct Context;

// Messages of library table 16 beyond those of the language's first
// twenty-five: no free waypoint left for a location (column 5), and a
// waypoint number of keyword 9 outside the waypoint table (column 3).
constexpr long kNoFreeWaypointMessage = 27;
constexpr long kWaypointOutsideMessage = 28;

// FLD(5) = "@" + name becomes the cell number text of the named position of
// library table 6 under the map frame; unchanged when the name is unknown.
void NAMED_POSITION(Context& ctx);

// Columns 5 to 7 (and 4, 2, 3) into CELL and PREVCELL; messages 20, 21, 23
// and, for keyword 9, the explicit waypoint of column 3 (message 28 when it
// lies outside WP). A base that names no cell gives CELL "-1".
void RESOLVE_LOCATION(Context& ctx);

// CELL into WPNO: the waypoint that already stands for the cell, else the
// first free one; "-1" for no location, for a cell below 0, and (message 27
// at column 5) when every waypoint is taken.
void WAYPOINT_FOR_CELL(Context& ctx);

}  // namespace tolk
