// Rows of the library's tables that the compiler uses by number: the
// keyword indices of table 3 and the event, action and team-mission rows
// that carry a global or hand a trigger over. The library gives each row
// its name; these numbers give the rows their meaning.
#pragma once

namespace tolk {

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

}  // namespace tolk
