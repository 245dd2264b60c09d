// The units of an import in their places. The compiler numbers triggers,
// team types and the objects of each section in the order of the source,
// gives an object, a cell trigger area or a team type the trigger that is
// current where it stands, and numbers the globals in the order the source
// first names them. So the plan keeps the triggers in the order of their
// lines (each chain one group), puts every team type and object, in the
// order of its section, where its trigger is current (or where none is),
// and lays the team types out so that the globals keep their numbers where
// that can be done. A unit that has a problem or refers to a unit left out
// is left out; a trigger group is kept inert instead, so that the triggers
// after it keep their numbers.
//
// The places ("slots") of the compiler's section, after the waypoints:
// slot 0 before any trigger; for trigger group c, slot 2c + 1 right after
// it (its trigger current) and slot 2c + 2 after a header alone (none
// current).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "import/import_unit.h"

namespace tolk {

struct Context;
struct ListingNames;
struct Mission;
struct MissionLine;

struct ImportPlan {
  std::vector<ImportUnit> waypoints;
  std::vector<ImportUnit> triggers;  // one per chain, in the order of the lines
  std::vector<ImportUnit> teams;     // one per team type line
  std::vector<ImportUnit> others;    // objects, the base list, cell areas, lines left out
  std::vector<std::vector<const ImportUnit*>> slots;
  std::vector<long> chain_of_line;   // trigger line to its chain
  std::vector<Warning> warnings;     // of names and globals, first in the section
};

// What an import reads besides the mission: the listing's names (nullptr:
// none) and the texts of TUTORIAL.INI by number.
struct ImportSources {
  const ListingNames* listing = nullptr;
  std::map<long, std::string> texts;
};

// The units of `mission`, whose trigger lines are `triggers` and whose team
// type lines are `teams`.
ImportPlan plan_units(Context& ctx, const Mission& mission,
                      const std::vector<MissionLine>& triggers,
                      const std::vector<MissionLine>& teams, const ImportSources& sources);

}  // namespace tolk
