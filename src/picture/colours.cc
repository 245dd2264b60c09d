#include "picture/colours.h"

#include "library/text_helpers.h"

namespace tolk {

const char* const kHouseNames[kHouseCount] = {
    "Spain",   "Greece",  "USSR",   "England", "Ukraine", "Germany", "France",
    "Turkey",  "GoodGuy", "BadGuy", "Neutral", "Special", "Multi1",  "Multi2",
    "Multi3",  "Multi4",  "Multi5", "Multi6",  "Multi7",  "Multi8"};

namespace {

// Gold, light blue, red, green, orange, grey, blue, brown for the first
// eight (the game's own colours of these houses); the generic sides in
// shades of them, the civilians pale, the rest apart from all of these.
const char* const kHouseColours[kHouseCount] = {
    "#d9a400", "#5ab0f0", "#e02020", "#2e9e44", "#f08010", "#808080", "#2050d8",
    "#8b5a2b", "#a8d8f8", "#a01010", "#f0e8d0", "#9040b0", "#00a0a0", "#e070c0",
    "#b0b020", "#20c0d0", "#ff9890", "#90d880", "#c0a8d8", "#303878"};

const char kUnknownOwner[] = "#000000";

const char* const kTriggerColours[] = {
    "#ff00d0", "#00c8ff", "#ffd000", "#60d000", "#ff5000", "#6040ff",
    "#00b080", "#c08000", "#ff5090", "#9000c0", "#a0a0a0", "#0070a0"};

}  // namespace

int house_number(const std::string& owner) {
  for (int i = 0; i < kHouseCount; i++)
    if (to_upper(owner) == to_upper(kHouseNames[i])) return i;
  return -1;
}

std::string owner_colour(const std::string& owner) {
  int number = house_number(owner);
  return number < 0 ? kUnknownOwner : kHouseColours[number];
}

std::string trigger_colour(size_t index) {
  return kTriggerColours[index % (sizeof kTriggerColours / sizeof *kTriggerColours)];
}

std::string text_colour_on(const std::string& colour) {
  auto part = [&](size_t at) { return std::stoi(colour.substr(at, 2), nullptr, 16); };
  // The perceived lightness of the colour (ITU-R BT.601 weights).
  double lightness = 0.299 * part(1) + 0.587 * part(3) + 0.114 * part(5);
  return lightness > 140 ? "#000000" : "#ffffff";
}

}  // namespace tolk
