// Triggers: each line of the mission's trigger section becomes a trigger
// group of the source (header, event clauses, action clauses), except the
// lines that a chain joins: a line whose second action hands over (action
// 22) to a line that nothing else names, that has no flags and no events
// and runs both its actions, is written as the further actions of the group
// that hands over to it, as the compiler splits a group of more than two
// actions into such a chain.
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

}  // namespace tolk
