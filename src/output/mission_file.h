// The mission file writer: files the waypoint lines and the base list's count
// line, then writes sections 0 to 35 of the record store to <name>.INI.
#pragma once

namespace tolk {

struct Context;

// Files one line per waypoint in use into section 25 and the "Count" line on
// the placeholder of section 33.
void file_final_lines(Context& ctx);

// Writes the record store, section by section, to the mission file.
void write_mission_file(Context& ctx);

}  // namespace tolk
