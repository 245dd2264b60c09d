// The import's tables of the game and of the library in one place: the
// kinds that tables 12, 13 and 14 of the library give their rows (a kind
// says what column 4, or columns 5 to 7, of a clause or a step holds, as
// the compiler's readers of each kind take it), the categories that the
// event kinds of object types name, and the game's numbers that the import
// reads by their meaning.
#pragma once

#include "common/look_ups.h"

namespace tolk {

// Table 12, the kinds of events (EKND).
enum EventKind : long {
  kEventKindOwner = 1,       // a house
  kEventKindNumber = 2,      // a number, as written (also 4 and 12)
  kEventKindMinutes = 3,     // minutes, written as tenths
  kEventKindNumber4 = 4,
  kEventKindStructure = 5,   // an object type of the structures
  kEventKindUnit = 6,        // of the vehicles
  kEventKindInfantry = 7,    // of the infantry
  kEventKindAircraft = 8,    // of the aircraft
  kEventKindTeamType = 9,    // a team type, in the team place of the slot
  kEventKindGlobal = 10,     // a global
  kEventKindNumber12 = 12,
};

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

// Table 13, the kinds of actions (AKND).
enum ActionKind : long {
  kActionKindOwner = 1,         // a house
  kActionKindTeamType = 2,      // a team type, in the team place of the slot
  kActionKindPlace = 3,         // a place (columns 5 to 7): its waypoint
  kActionKindNumber = 4,        // a number, as written (also 11, 12 and 15)
  kActionKindTrigger = 5,       // a trigger, in the trigger place of the slot
  kActionKindMinutes = 6,       // minutes, written as tenths
  kActionKindGlobal = 7,        // a global
  kActionKindWeapon = 8,        // a special weapon of table 8
  kActionKindPlaceAndTeam = 10, // a place and a team type across columns 8 to 11
  kActionKindNumber11 = 11,
  kActionKindNumber12 = 12,
  kActionKindSmallNumber = 13,  // a number from 1 to 127
  kActionKindTarget = 14,       // a target kind of table 10
  kActionKindNumber15 = 15,
};
inline constexpr long kLowestSmallNumber = 1, kHighestSmallNumber = 127;

// Table 14, the kinds of team missions (TMKND).
enum StepKind : long {
  kStepKindNothing = 0,     // no argument (0 in the line)
  kStepKindOwner = 1,       // a house
  kStepKindPlace = 2,       // a place (columns 5 to 7): its waypoint
  kStepKindFormation = 3,   // a formation of table 11
  kStepKindCell = 4,        // a place: its cell
  kStepKindMinutes = 5,     // minutes, written as tenths
  kStepKindLoopMarker = 6,  // the loop marker, which the compiler closes with a jump
  kStepKindOrder = 7,       // an order of table 9
  kStepKindGlobal = 8,      // a global
  kStepKindTarget = 9,      // a target kind of table 10
};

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

// The facing of an object: the sixteen directions are rows 0 to 15 of
// table 6, a facing of 256 steps is a row times 16.
inline constexpr long kFacingStep = 16;
inline constexpr long kFacingSteps = 256;
inline constexpr long kDirections = 16;

}  // namespace tolk
