// The cross-reference listing <name>.XRF: the cells with their numbers,
// formulas and waypoints, the trigger and team-type symbols with their
// names, and the globals with their numbers.
#pragma once

namespace tolk {

struct Context;

// Writes the listing from the first pass's tables (cells, TNAM, TTNAM, GNAM)
// and the waypoint table WP, on every run. It is written beside its place
// under a temporary name and renamed into it when complete, so a failure
// never leaves a half-written listing; a failure is fatal and names the
// listing (CURFILE).
void write_listing(Context& ctx);

}  // namespace tolk
