#include "output/mission_file.h"

#include "context.h"

namespace tolk {

// Not built yet: the run passes over the mission file.
void file_final_lines(Context&) {}
void write_mission_file(Context&) {}

}  // namespace tolk
