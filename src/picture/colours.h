// The colours of the picture: one per house (after the house colours of the
// game where it has them), one per trigger, and the text colour that reads
// on a fill.
#pragma once

#include <string>

namespace tolk {

// The houses in the game's order; a house not among them is unknown.
constexpr int kHouseCount = 20;
extern const char* const kHouseNames[kHouseCount];

// The house number of `owner` (compared without regard to case, as the game
// compares house names), -1 when the game knows no such house.
int house_number(const std::string& owner);

// The fill of marks of `owner`; an unknown house is black.
std::string owner_colour(const std::string& owner);

// The colour of the `index`-th trigger of the picture (from 0; the colours
// repeat after a dozen).
std::string trigger_colour(size_t index);

// Black or white, whichever reads better on the fill `colour` ("#rrggbb").
std::string text_colour_on(const std::string& colour);

}  // namespace tolk
