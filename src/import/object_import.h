// Placed objects and the base list: each line of the four object sections
// becomes a statement of keyword 8 (strength as a percentage, facing as one
// of the sixteen directions, order and owner by their names), and the base
// list becomes one statement per entry that lists the structure only.
//
//   [STRUCTURES] key=house,type,strength,cell,facing,trigger,sellable,rebuild
//   [INFANTRY]   key=house,type,strength,cell,sub-cell,order,facing,trigger
//   [UNITS] and [SHIPS]  key=house,type,strength,cell,facing,order,trigger
//   [Base]  Player=house  Count=n  000=type,cell ...
#pragma once

#include <vector>

#include "import/import_unit.h"

namespace tolk {

struct MissionLine;

// The statement of object line `object` of the section of library table 2
// row `section`; `triggers` are the mission's trigger lines, which the
// object names by key. The unit carries the object's trigger.
ImportUnit import_object(ImportState& state, long section, const MissionLine& object,
                         const std::vector<MissionLine>& triggers);

// The base list of the section of row 33 (`lines` its entries, `header`
// its header's line): one unit, empty when the list has no entry.
ImportUnit import_base_list(ImportState& state, const std::vector<MissionLine>& lines,
                            long header);

// The direction row (0 to 15) nearest to `facing`, of the 256 steps that
// the game keeps of it (a tie goes clockwise).
long nearest_direction(long facing);

// The percentage that the compiler turns into strength `strength` (0 to
// 256), as short as column 8 of the layout allows; empty when none does.
std::string strength_percentage(const Context& ctx, long strength);

}  // namespace tolk
