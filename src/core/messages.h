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
  // The game's checks (library table 17): errors.
  kMsgGameLineTooLong = 29,     // a line longer than the game reads
  kMsgGameKeyTwice = 30,        // a key given twice in its section
  kMsgGameKeyHidden = 31,       // a key that the game cannot tell from another
  kMsgGameSectionTwice = 32,    // a section the mission file already holds
  kMsgGameHeaderSpelling = 33,  // a header the game spells otherwise
  kMsgGameDigest = 34,          // a [Digest] section, which the game refuses
  kMsgGameNoBasic = 35,         // the mission has no [Basic] section
  kMsgGameIniFormat = 36,       // [Basic] without the layout the lines need
  kMsgGamePlayer = 37,          // [Basic] names no house of the game
  kMsgGameNoMapCell = 38,       // a place that is no cell of the map
  kMsgGameFraction = 39,        // a number the game reads otherwise
  kMsgGameWall = 40,            // a wall placed as a structure
  kMsgGameKeySpelling = 41,     // a key that the game spells in another case
  kMsgGameRange = 42,           // a value outside the game's range
  kMsgGameTooMany = 43,         // more of a kind than the game holds
  kMsgGameNoText = 44,          // a text number without its text
  kMsgGameTextSemicolon = 45,   // a text that the game cuts at its ";"
  kMsgGameCellTaken = 46,       // a cell that another cell trigger holds
  kMsgGameNoWaypoint = 47,      // every waypoint the game reads is taken
  kMsgGameFrameBorder = 48,     // a map frame without its border
  // The game's checks: warnings (annotated, not counted as errors).
  kMsgWarnGlobalUntested = 49,  // a global set or cleared, never tested
  kMsgWarnGlobalUnset = 50,     // a global tested, never set
  kMsgWarnTeamUnused = 51,      // a team type nothing names or forms
  kMsgWarnTriggerUnused = 52,   // a trigger that nothing runs
  kMsgWarnSpecialWaypoint = 53, // an ordinary place on a special waypoint
  kMsgWarnOutsideFrame = 54,    // a place outside the map frame
  kMsgWarnSharedCell = 55,      // a second object on one cell
  kMsgWarnFootprints = 56,      // two structures' footprints overlap
  kMsgWarnOnFootprint = 57,     // an object on a structure's footprint
  // The game's checks, second round: errors.
  kMsgGameNamedCellElsewhere = 58,  // a statement's name stands for another cell
  kMsgGameWinBlocked = 59,      // an action that blocks its house's win for good
  kMsgGameTheater = 60,         // a theater of [Map] that the game does not know
  kMsgGameMovie = 61,           // a movie of [Basic] that the game does not know
  // Findings of the passes beyond the statements:
  kMsgLineCut = 90,             // a passed-through line longer than the store keeps
};

}  // namespace tolk
