// The kinds that tables 12, 13 and 14 of the library give their rows (EKND,
// AKND, TMKND): what column 4, or columns 5 to 7, of a clause or a step
// holds. The statement compilers read each kind's argument by it (their
// readers stand in tables indexed by kind), the game's notes of the first
// pass find the team types and triggers that clauses name by it, and the
// import writes each kind's argument back by it.
#pragma once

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

}  // namespace tolk
