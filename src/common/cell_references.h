// Cell references: a location (columns 4 to 7) turned into a cell number
// CELL, the waypoint table WP and the waypoint number WPNO of a cell, and
// named map positions "@" + name.
#pragma once

#include <string>

namespace tolk {

struct Context;

// Offsets in rows and columns (columns 6 and 7) lie within -127 to 127.
constexpr long kOffsetLimit = 127;

// NAMED_POSITION: a base "@" + name is the cell number text of the named
// position of library table 6 under the map frame; `base` itself when the
// name is unknown.
std::string named_position(const Context& ctx, const std::string& base);

// RESOLVE_LOCATION: columns 5 to 7 (and 4, 2, 3) of the statement into CELL
// and PREVCELL; messages 20, 21, 23 and, for keyword 9, the explicit waypoint
// of column 3 (message 28 when it lies outside WP). A base that names no
// cell gives CELL "-1".
void resolve_location(Context& ctx);

// WAYPOINT_FOR_CELL: CELL into WPNO: the waypoint that already stands for
// the cell, else the first free one; "-1" for no location, for a cell below
// 0, and (message 27 at column 5) when every waypoint is taken.
void waypoint_for_cell(Context& ctx);

}  // namespace tolk
