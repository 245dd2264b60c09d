// The warnings of an import: every line of the mission file that the source
// cannot express, or that the game never reads, is named on standard error
// as "MISSION.INI:LINE:1: warning: TEXT" (the form of the compiler's own
// diagnostics, column 1 for the whole line) and kept in the source as a
// comment line with the same text, followed by the mission file's own lines.
#pragma once

#include <string>
#include <vector>

namespace tolk {

// What is wrong; each kind has one text (import_warnings.cc).
enum class WarningKind {
  kOldLayout,          // trigger and team type lines of NewINIFormat below 2
  kFormat,             // a NewINIFormat that the game's checks refuse
  kBadLine,            // a line with too few values or values left over
  kUnknownEvent,       // an event number the library has no row for
  kUnknownAction,      // an action number the library has no row for
  kUnknownMission,     // a team mission number the library has no row for
  kOutsideKind,        // a value that the kind of the event, action or step does not take
  kUnknownHouse,       // a house number or name the library does not name
  kUnknownType,        // an object type the library does not hold in that class
  kUnknownOrder,       // an order the library does not hold
  kStrength,           // a strength that no percentage gives
  kFacing,             // a facing between two of the sixteen directions (rounded)
  kFlags,              // a value of a flag field no letters give
  kOutOfRange,         // a number outside what its column takes
  kTooLong,            // a value longer than its column
  kUnknownTrigger,     // a trigger name or number that names no trigger
  kUnknownTeamType,    // a team type number that names no team type
  kUnknownWaypoint,    // a waypoint that is not set
  kSharedWaypoint,     // a waypoint whose cell an earlier waypoint holds
  kWaypointNumber,     // a waypoint number outside the compiler's table
  kBadCell,            // a cell below 0 where a place is needed
  kGlobalNumber,       // a global that the source numbers otherwise (renumbered)
  kGlobalRoom,         // a global beyond the compiler's global names
  kListingName,        // a name of the listing that the source cannot use
  kKeptInert,          // a trigger kept without what it cannot express
  kMissingPart,        // a part the compiler always writes is absent
  kJump,               // a jump step that is not the last step
  kNoMembers,          // a team type without members or steps
  kTooManyValues,      // a team type line beyond the compiler's 60 values
  kNoRoom,             // a trigger or team type beyond the compiler's room
  kDependsOnOmitted,   // refers to something that was left out
  kIgnoredPart,        // a part the game never reads (dropped)
  kIgnoredLine,        // a line the game never reads (dropped)
  kDuplicateSection,   // a section that stands twice
  kOwnSection,         // a section named like the compiler's own
  kDigest,             // a digest, which the compiled mission would not match
  kBaseList,           // a base list the game reads otherwise
};

struct Warning {
  long line;         // the mission file's line, from 1
  std::string text;  // the warning's text
};

// The text of `kind`, with `detail` (the value concerned) in it.
std::string warning_text(WarningKind kind, const std::string& detail);

// The line on standard error: "<mission>:<line>:1: warning: <text>".
std::string warning_line(const std::string& mission, const Warning& warning);

// A comment line of the source holding `text` as it stands. The compiler
// drops a comment line that begins with ";" and holds a "?" (it takes it for
// an annotation of its own), so such a line begins with a blank; a
// backquote, which would give the texts file a text, becomes "'".
std::string comment_line(const std::string& text);

}  // namespace tolk
