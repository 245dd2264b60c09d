// The rows of library table 16 (the diagnostic messages) that the compiler
// raises. The library holds each message's text and whether it is reported;
// these numbers say which finding each row stands for.
#pragma once

namespace tolk {

enum Message : long {
  kMsgUnknownOwner = 1,         // column 1 (or 4): no such owner
  kMsgUnknownOrder = 2,         // no such order of placed objects
  kMsgUnknownTargetKind = 3,    // no such target kind
  kMsgUnknownDirection = 4,     // no such direction
  kMsgUnknownFormation = 5,     // no such formation
  kMsgUnknownSpecialWeapon = 6, // no such special weapon
  kMsgUnknownTeamMission = 7,   // no such team mission
  kMsgUnknownEvent = 8,         // no such trigger event
  kMsgUnknownAction = 9,        // no such trigger action
  kMsgUnknownTrigger = 10,      // no trigger of that name
  kMsgUnknownTeamType = 11,     // no team type of that name
  kMsgNotANumber = 12,          // the field is not a number
  kMsgOutOfRange = 13,          // the number lies outside its range
  kMsgBadCharacter = 14,        // a letter outside the column's set
  kMsgOutOfOrder = 15,          // the statement may not stand here
  kMsgUnknownObjectType = 16,   // no such object type
  kMsgWrongObjectType = 17,     // an object type of another category
  kMsgDuplicateTrigger = 18,    // a trigger of that name came earlier
  kMsgDuplicateTeamType = 19,   // a team type of that name came earlier
  kMsgRepeatedCell = 20,        // the cell name is defined more than once
  kMsgUnknownCell = 21,         // the base names no resolved cell
  kMsgSideChanged = 22,         // the base list changes its side
  kMsgWaypointTaken = 23,       // the explicit waypoint has a cell already
  kMsgNoLocation = 24,          // a location is required
  kMsgUnfinishedGroup = 25,     // the source ends inside a statement group
  // Findings beyond the language's first twenty-five:
  kMsgTableFull = 26,           // a definition has no room in its table
  kMsgNoFreeWaypoint = 27,      // every waypoint is taken
  kMsgWaypointOutside = 28,     // a waypoint number outside the table
  // Findings of the passes beyond the statements:
  kMsgLineCut = 90,             // a passed-through line longer than the store keeps
};

}  // namespace tolk
