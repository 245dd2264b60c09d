// Triggers: each line of the mission's trigger section becomes a trigger
// group of the source (header, event clauses, action clauses), except the
// lines that a chain joins, which are what the compiler itself makes of a
// group of more than two actions: a line whose second action hands over
// (action 22, team -1) to the very next line, when that line has no flags
// and no events, runs both its actions and is named by nothing else, is
// written as the further actions of the group that hands over to it. A
// hand-over to any other line stays a FORCETRIG of a trigger of its own, so
// that the groups stand in the order of the lines.
//
//   g000=flags,house,event link,action link, event 1,team,data,
//        event 2,team,data, action 1,team,trigger,data, action 2,...
#pragma once

#include <map>
#include <vector>

#include "import/import_unit.h"

namespace tolk {

struct MissionLine;

// The chains of `triggers`: each a head line and the lines it hands over
// to, in the order of the heads. `named` counts, for each trigger line, how
// often the team types, objects and cell triggers name it.
std::vector<std::vector<long>> join_chains(const Context& ctx,
                                           const std::vector<MissionLine>& triggers,
                                           const std::map<long, long>& named);

// The trigger group of the chain `chain` of `triggers`.
ImportUnit import_trigger(ImportState& state, const std::vector<MissionLine>& triggers,
                          const std::vector<long>& chain);

// Makes the trigger group `unit` of the chain whose head is line `head` of
// `triggers`, which has a problem, inert rather than leaving it out, so that
// every later trigger keeps its number: its problems become warnings, the
// mission's lines stand as comments above it, and its statements are the
// header (the group's name and house), the event of row 0 and as many
// actions of row 0 as make the group's lines. False, and the unit stays as
// it is, when the library has no words for them.
bool make_inert(ImportState& state, ImportUnit& unit, const std::vector<MissionLine>& triggers,
                long head);

}  // namespace tolk
