/*
 * Builds the texts of import warnings and the two line forms that carry them. A kind is looked up
 * in a table of templates and the detail is put in the place of its "%"; the resulting text is
 * then framed either as a diagnostic with file and line or as a comment of the source. The
 * functions keep no state and can be called in any order.
 */
#include "import/import_warnings.h"

namespace tolk {

namespace {

struct KindText {
  WarningKind kind;
  const char* text;  // "%" stands for the detail
};

// Rows are found by their kind, not by position, so their order need not follow the enum. Each
// text holds one "%", and only the first would be replaced: a second one, or a literal percent
// sign, would need a change in warning_text.
const KindText kTexts[] = {
    {WarningKind::kOldLayout,
     "the line is in the layout of NewINIFormat % (the source writes 2 and above only)"},
    {WarningKind::kFormat,
     "the game's checks refuse NewINIFormat % (kept: the layout of [MapPack] goes with it)"},
    {WarningKind::kBadLine, "the line has % values: the game misreads it"},
    {WarningKind::kUnknownEvent, "the library has no event %"},
    {WarningKind::kUnknownAction, "the library has no action %"},
    {WarningKind::kUnknownMission, "the library has no team mission %"},
    {WarningKind::kOutsideKind, "% is not a value that its kind takes"},
    {WarningKind::kUnknownHouse, "the library has no house %"},
    {WarningKind::kUnknownType, "the library has no object type % of this section"},
    {WarningKind::kUnknownOrder, "the library has no order %"},
    {WarningKind::kStrength, "no percentage gives the strength %"},
    {WarningKind::kFacing, "the facing % (the nearest of the sixteen directions)"},
    {WarningKind::kFlags, "no letters give the flags %"},
    {WarningKind::kOutOfRange, "% lies outside what its column takes"},
    {WarningKind::kTooLong, "% is longer than its column"},
    {WarningKind::kUnknownTrigger, "% names no trigger"},
    {WarningKind::kUnknownTeamType, "% names no team type"},
    {WarningKind::kUnknownWaypoint, "waypoint % is not set"},
    {WarningKind::kSharedWaypoint,
     "waypoint % stands at the cell of an earlier waypoint: a place gives the earlier one"},
    {WarningKind::kWaypointNumber, "waypoint % lies outside the compiler's waypoints"},
    {WarningKind::kBadCell, "the cell % is no place"},
    {WarningKind::kGlobalNumber,
     "global % (the compiler numbers globals in the order the source first names them)"},
    {WarningKind::kGlobalRoom, "global % finds no room among the compiler's globals"},
    {WarningKind::kListingName, "the listing's name % is no name the source can use"},
    {WarningKind::kKeptInert,
     "% is kept without its events and actions, so that the triggers after it keep their "
     "numbers"},
    {WarningKind::kMissingPart, "the % is missing: the source always writes one"},
    {WarningKind::kJump, "the jump step % is not the last step"},
    {WarningKind::kNoMembers, "the team type has no %"},
    {WarningKind::kTooManyValues, "the line has % values: the compiler keeps 60"},
    {WarningKind::kNoRoom, "the compiler has room for % only"},
    {WarningKind::kDependsOnOmitted, "% is left out of the source"},
    {WarningKind::kIgnoredPart, "the game never reads % (left out)"},
    {WarningKind::kIgnoredLine, "the game never reads this line: % (left out)"},
    {WarningKind::kDuplicateSection, "the section % stands twice"},
    {WarningKind::kOwnSection, "the section % is the compiler's own (left out)"},
    {WarningKind::kDigest,
     "the game refuses a mission whose section % does not match it (left out)"},
    {WarningKind::kBaseList, "the base list %"},
};

}  // namespace

std::string warning_text(WarningKind kind, const std::string& detail) {
  for (const KindText& entry : kTexts) {
    if (entry.kind != kind) continue;
    std::string text = entry.text;
    // The search runs on the template before the detail goes in, so a "%" inside the detail stays
    // as it is. For kUnknownHouse with the detail "42" the result is "the library has no house
    // 42".
    size_t at = text.find('%');
    if (at != std::string::npos) text.replace(at, 1, detail);
    return text;
  }
  // Reached only by a kind without a row in the table: the bare detail is then the whole text, so
  // a new kind needs a row to be explained to the user.
  return detail;
}

std::string warning_line(const std::string& mission, const Warning& warning) {
  return mission + ":" + std::to_string(warning.line) + ":1: warning: " + warning.text;
}

std::string comment_line(const std::string& text) {
  // The text must be a single line, because only its start gets the semicolon.
  std::string line = "; " + text;
  for (char& c : line)
    if (c == '`') c = '\'';
  // The blank goes before the semicolon, so "; why?" becomes " ; why?" and no longer begins with
  // ";". Lines without a question mark keep the semicolon in the first column. The backquote loop
  // swaps one character for another and does not affect this test.
  if (line.find('?') != std::string::npos) line.insert(0, " ");
  return line;
}

}  // namespace tolk
