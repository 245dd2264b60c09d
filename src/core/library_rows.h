// Rows of the library's tables that the compiler uses by number: the
// keyword indices of table 3 and the event, action and team-mission rows
// that carry a global or hand a trigger over. The library gives each row
// its name; these numbers give the rows their meaning.
#pragma once

namespace tolk {

// Table 15: the object types that a look-up searches, rows 0 to this one.
constexpr long kLastObjectTypeRow = 139;

// Table 3: the statement keywords, compared with column 2.
enum Keyword : long {
  kKwTrigger = 0,   // trigger header
  kKwEvent = 1,     // event clause (a second one links both: code 3)
  kKwAnd = 2,       // second event clause, both events (code 1)
  kKwOr = 3,        // second event clause, either event (code 2)
  kKwAction = 4,    // action clause
  kKwTeam = 5,      // team type header
  kKwMember = 6,    // team type member
  kKwStep = 7,      // team type mission step
  kKwItem = 8,      // placed object
  kKwCell = 9,      // waypoint, named cell, cell trigger area
};
constexpr long kFirstKeyword = kKwTrigger;
constexpr long kLastKeyword = kKwCell;

// Table 12: the events that test a global (the first pass records the
// global of column 4 as read).
constexpr long kEventGlobalSet = 27;
constexpr long kEventGlobalClear = 28;

// Table 13: the action that hands a chained trigger over to the next one,
// and the actions that set or clear a global (recorded as written).
constexpr long kActionHandOver = 22;
constexpr long kActionSetGlobal = 28;
constexpr long kActionClearGlobal = 29;

// Table 14: the team mission that sets a global (recorded as written).
constexpr long kTeamMissionSetGlobal = 12;

// Table 17: the game's checks, each row "low,high": the range of values the
// game reads for what the row stands for. A row left out switches its check
// off; a library without table 17 makes no game check at all.
enum GameRow : long {
  kGameLineLength = 1,        // characters of a line of the mission file
  kGameTriggers = 2,          // trigger numbers (lines of [Trigs])
  kGameTeamTypes = 3,         // team type numbers (lines of [TeamTypes])
  kGameMembers = 4,           // members of one team type
  kGameSteps = 5,             // steps of one team type, its closing jump too
  kGameWaypoints = 6,         // waypoint numbers
  kGameSpecialWaypoints = 7,  // waypoints of special roles
  kGameHouses = 8,            // house numbers of column 1
  kGameCells = 9,             // cells of the map
  kGameFrame = 10,            // rows and columns the map frame may cover
  kGameUnits = 11,            // object numbers of [UNITS]
  kGameShips = 12,            // of [SHIPS]
  kGameInfantry = 13,         // of [INFANTRY]
  kGameStructures = 14,       // of [STRUCTURES]
  kGameTerrain = 15,          // lines of the map's [TERRAIN]
  kGameTexts = 16,            // text numbers of TUTORIAL.INI
  kGameTextActions = 17,      // the actions that show a text
  kGameWalls = 18,            // structure numbers of walls
  kGameIniFormat = 19,        // NewINIFormat of [Basic]
  kGameNumbers = 20,          // whole numbers the game reads
  kGameTeamPriority = 21,     // recruit priority of a team type
  kGameTeamMaximum = 22,      // maximum of a team type
  kGameTeamInitial = 23,      // initial number of a team type
  kGameSellable = 24,         // the sellable value of a structure
  kGameAutocreate = 25,       // the team flag bit of autocreate teams
  kGameWinBlock = 26,         // actions whose block on the win only action 1 lifts
};

// Rows by the game's number n of an event, action or team mission: the
// range of the value the game reads in that field.
constexpr long kGameEventData = 100;     // + n: an event's data
constexpr long kGameEventTeam = 200;     // + n: an event's team type
constexpr long kGameActionData = 300;    // + n: an action's data
constexpr long kGameActionTeam = 400;    // + n: an action's team type
constexpr long kGameActionTrigger = 500; // + n: an action's trigger
constexpr long kGameStepArgument = 600;  // + n: a team mission's argument
// + n: event n springs only for the cell or object that carries the trigger.
constexpr long kGameAttachedEvent = 700;
// The rows of table 17: 0 to 799, the game's numbers up to 99.
constexpr long kLastGameRow = 799;
constexpr long kGameRowsPerBlock = 100;

}  // namespace tolk
