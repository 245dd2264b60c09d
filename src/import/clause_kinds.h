// The import's tables of the game and of the library in one place: the
// categories that the event kinds of object types name (the kinds
// themselves: core/clause_kinds.h), and the game's numbers that the import
// reads by their meaning.
#pragma once

#include "common/look_ups.h"
#include "core/clause_kinds.h"

namespace tolk {

// The categories (CategoryBit) of the object types that event kinds 5 to 8
// name.
struct TypeKind {
  long kind;
  long categories;
};
inline constexpr TypeKind kEventTypeKinds[] = {{kEventKindStructure, kStructureBit},
                                               {kEventKindUnit, kUnitBit},
                                               {kEventKindInfantry, kInfantryBit},
                                               {kEventKindAircraft, kAircraftBit}};

// The game's action that shows a text of TUTORIAL.INI, for a library whose
// table 17 does not say which actions do (row kGameTextActions).
inline constexpr long kGameTextAction = 11;

// The waypoints whose role the game gives, and the names of the cells that
// an import names for them when no listing or comment names them.
struct WaypointRole {
  long waypoint;
  const char* name;
};
inline constexpr WaypointRole kWaypointRoles[] = {
    {98, "HOME"},      // where the player's view starts
    {99, "REINF"},     // where reinforcements without an origin land
    {100, "SPECIAL"},  // the game's own
};

}  // namespace tolk
