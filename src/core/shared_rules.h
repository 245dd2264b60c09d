// The rules that the compiler and the import must agree on, so that an
// imported source compiles into the mission file it came from: the
// strength scale and the facings of placed objects, the team type flags and
// the bounds of the team type header. (The three-digit symbols and their
// limits: core/symbols.h; the kinds of clauses and steps:
// core/clause_kinds.h; the categories of object types: common/look_ups.h.)
#pragma once

namespace tolk {

// A placed object's strength: column 8 a percentage 0 to 100, the game's
// value 0 to 256, scaled by 2.56 taken at single precision (the compiler
// keeps the whole part of the product plus a half).
constexpr double kStrengthScale = static_cast<double>(2.56f);
constexpr long kHighestPercentage = 100;

// A facing: the sixteen directions are rows 0 to 15 of table 6, the game's
// facing of 256 steps is a row times 16.
constexpr long kFacingStep = 16;
constexpr long kFacingSteps = 256;
constexpr long kDirections = 16;

// The letters of a team type header's column 11 and the flag bits they
// stand for, combined by bitwise or (kAllTeamFlags every one).
struct TeamFlag {
  char letter;
  long bit;
};
inline constexpr TeamFlag kTeamFlags[] = {{'R', 16}, {'S', 8}, {'A', 4}, {'D', 2}, {'E', 1}};
inline constexpr char kTeamFlagLetters[] = " RSADE";  // blank: no flag
constexpr long kAllTeamFlags = 31;

// The bounds of a team type header: column 8 the recruit priority, column
// 9 the maximum, column 10 the initial number; a member's count (column 4).
constexpr long kLowestPriority = 0, kHighestPriority = 31;
constexpr long kLowestMaximum = -1, kHighestMaximum = 15;
constexpr long kLowestInitial = 0, kHighestInitial = 31;
constexpr long kLowestCount = 1, kHighestCount = 31;

}  // namespace tolk
