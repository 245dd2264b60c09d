// The mission file writer: files the waypoint lines and the base list's count
// line, then writes sections 0 to 35 of the record store to <name>.INI.
#pragma once

namespace tolk {

struct Context;
struct ObjectGroup;

// Files one line per waypoint in use into section 25 and the "Count" line on
// the placeholder of section 33 (the base list of `objects`).
void file_final_lines(Context& ctx, const ObjectGroup& objects);

// Writes the record store, section by section, to the mission file's place
// beside it (beside(mission_file), created anew); the old mission file stays
// as it was until place_mission_file.
void write_mission_file(Context& ctx);

// Puts the complete mission file on the disk ahead of place_mission_file
// (Files::put_on_disk) when `keep`; a failure names the mission file.
void ready_mission_file(Context& ctx, bool keep);

// At the end of the run: puts the complete mission file in its place when
// `keep`, else removes it and the mission file of an earlier run (a source
// with errors keeps no mission file). A failure names the mission file.
void place_mission_file(Context& ctx, bool keep);

}  // namespace tolk
