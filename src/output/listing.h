// The cross-reference listing <name>.XRF: the cells with their numbers,
// formulas and waypoints, the trigger and team-type symbols with their
// names, and the globals with their numbers.
#pragma once

namespace tolk {

struct Context;

// Writes the listing from the first pass's tables (cells, TNAM, TTNAM, GNAM)
// and the waypoint table WP, on every run. It is written beside its place
// under a temporary name (beside(listing_file)), which place_listing puts
// in its place at the end of the run, so a failure never leaves a
// half-written listing; a failure is fatal and names the listing,
// and removes the file beside it.
void write_listing(Context& ctx);

// Puts the complete listing that write_listing made on the disk ahead of
// place_listing (Files::put_on_disk).
void ready_listing(Context& ctx);

// Puts the complete listing that write_listing made in its place.
void place_listing(Context& ctx);

}  // namespace tolk
