// The units of an import in their places: the waypoints, the objects and
// the base list without a trigger, the trigger groups each with the units
// that carry their trigger, the team types without a trigger; every unit
// left out that has a problem, refers to a unit left out, names a global
// that the source would number otherwise or finds no room in the compiler.
#pragma once

#include <vector>

#include "import/import_unit.h"

namespace tolk {

struct Context;
struct Mission;
struct MissionLine;

// Every unit of the source, in the order of its statements.
struct ImportPlan {
  std::vector<ImportUnit> waypoints;
  std::vector<ImportUnit> loose;       // objects and the base list without a trigger
  std::vector<ImportUnit> triggers;    // one per chain
  std::vector<std::vector<ImportUnit>> carried;  // per chain
  std::vector<ImportUnit> teams;       // team types without a trigger
  std::vector<long> chain_of_line;     // trigger line to its chain
  std::vector<ImportUnit*> team_units; // team type line to its unit
  std::vector<ImportUnit*> order;
};

// The units of `mission`, whose trigger lines are `triggers` and whose team
// type lines are `teams`.
ImportPlan plan_units(Context& ctx, const Mission& mission,
                      const std::vector<MissionLine>& triggers,
                      const std::vector<MissionLine>& teams);

}  // namespace tolk
