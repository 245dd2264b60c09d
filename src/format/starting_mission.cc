#include "format/starting_mission.h"

#include "core/context.h"
#include "core/library_rows.h"
#include "core/sections.h"
#include "source/column_stops.h"

namespace tolk {

namespace {

// The rows of the library that the starting mission names: the houses of
// table 7 (the player's and the enemy's), the compass directions of table
// 6 used as named positions, the object types of table 15, the event of
// table 12 and the action of table 13 of its one trigger.
constexpr long kPlayerHouse = 1;     // Greece
constexpr long kEnemyHouse = 2;      // USSR
constexpr long kSouthWest = 10;      // SW
constexpr long kNorthEast = 2;       // NE
constexpr long kPlayerTank = 86;     // MEDIUMTANK
constexpr long kEnemyTank = 85;      // HEAVYTANK
constexpr long kEventAllGone = 11;   // ALLGONE: the house has nothing left
constexpr long kActionWin = 1;       // WIN: the house in column 4 wins

// The waypoint where the player's view starts.
constexpr long kStartWaypoint = 98;

// The map frame: 48 by 48 cells in the middle of the game's map.
constexpr long kFrameStart = 40;
constexpr long kFrameSize = 48;

// The house section of house `row` of table 7 (rows 2 to 21 of table 2).
const std::string& house_section(const Context& ctx, long row) {
  return ctx.lib->SNAM[kFirstPassedSection + 1 + row];
}

// A statement line of the texts given for columns 1 to 11, with `remark`
// behind it.
std::string statement(const Context& ctx, const ColumnTexts& texts,
                      const std::string& remark = std::string()) {
  std::string line = put_in_columns(ctx.lib->COLS, texts);
  return remark.empty() ? line : line + " ; " + remark;
}

}  // namespace

StartingMission starting_mission(const Context& ctx, const std::string& name) {
  const std::string& player = ctx.lib->HTXT[kPlayerHouse];
  const std::string& player_name = ctx.lib->HNAM[kPlayerHouse];
  const std::string& enemy_name = ctx.lib->HNAM[kEnemyHouse];
  std::string south_west = "@" + ctx.lib->DNAM[kSouthWest];
  std::string north_east = "@" + ctx.lib->DNAM[kNorthEast];
  std::string start = std::to_string(kStartWaypoint);

  StartingMission mission;
  mission.source = {
      "; " + name + ".DEF: a starting mission, made by tolk new. Compile it with",
      ";     tolk " + name,
      "; then change it step by step: each comment says what its lines do and",
      "; what to change. The guide (docs/language.md) describes every statement.",
      "",
      ctx.lib->SNAM[kFirstPassedSection],
      "; The mission's name in the game, the house the player commands (it needs",
      "; a section of its own below) and the layout of the mission file that",
      "; TOLK writes: keep NewINIFormat=3.",
      "Name=" + name,
      "Player=" + player,
      "NewINIFormat=3",
      "",
      "; The houses: money to start with, the edge that their reinforcements",
      "; come from, their technology level and how clever the computer plays.",
      house_section(ctx, kPlayerHouse),
      "Credits=50",
      "Edge=South",
      "TechLevel=10",
      "IQ=0",
      "",
      house_section(ctx, kEnemyHouse),
      "Credits=100",
      "Edge=North",
      "TechLevel=10",
      "IQ=3",
      "",
      "; What the player reads before the mission: one numbered line after the",
      "; other, an @ starts a new line.",
      ctx.lib->SNAM[kBriefingSection],
      "1=Commander, destroy every enemy unit in the valley.",
      "",
      ctx.lib->SNAM[kOwnSection],
      column_ruler(ctx.lib->COLS, kLastColumn),
      "; Places first. Waypoint " + start + " is where the player's view starts;",
      "; HOME names its cell, 8 rows up and 8 columns right of the map frame's",
      "; south-west corner. ENEMY is a cell by name alone, for the enemy below.",
      "; Change the positions (@ and a compass point or CENTER, or a cell",
      "; number) and the offsets (rows down, columns right).",
      statement(ctx, {"", player_name, ctx.lib->KW[kKwCell], start, "HOME", south_west, "-8", "8"},
                "the player's view starts here"),
      statement(ctx, {"", "", "", "", "ENEMY", north_east, "8", "-8"}),
      "",
      "; The armies: an object type (the guide lists them) at a cell, the",
      "; owner in column 1. Add more lines; a blank column 1 or 2 repeats the",
      "; line above.",
      statement(ctx, {"", player_name, ctx.lib->KW[kKwItem], ctx.lib->TYNAM2[kPlayerTank], "", "HOME",
                      "1", "1"}),
      statement(ctx, {"", enemy_name, ctx.lib->KW[kKwItem], ctx.lib->TYNAM2[kEnemyTank], "", "ENEMY"}),
      "",
      "; One trigger: when the enemy has nothing left, the player wins. A",
      "; trigger is a header, one or two events and its actions; add a LOSE",
      "; trigger and more as the mission grows.",
      statement(ctx, {"", player_name, ctx.lib->KW[kKwTrigger], "WIN"}),
      statement(ctx, {"", "", ctx.lib->KW[kKwEvent], ctx.lib->ENAM[kEventAllGone], enemy_name},
                "the enemy has nothing left"),
      statement(ctx, {"", "", ctx.lib->KW[kKwAction], ctx.lib->ANAM[kActionWin], player_name},
                "the player wins"),
  };

  mission.map = {
      "; " + name + ".MPR: the map of " + name + ".DEF, made by tolk new: a frame of " +
          std::to_string(kFrameSize) + " by " + std::to_string(kFrameSize) + " cells",
      "; of clear land in the middle of the game's map of 128 by 128 cells. A",
      "; map with terrain comes from a graphical editor's mission file, through",
      "; tolk import.",
      "",
      ctx.lib->SNAM[kMapSection],
      "Theater=TEMPERATE",
      "X=" + std::to_string(kFrameStart),
      "Y=" + std::to_string(kFrameStart),
      "Width=" + std::to_string(kFrameSize),
      "Height=" + std::to_string(kFrameSize),
  };

  mission.texts = {
      "; TUTORIAL.INI: the game's numbered texts, made by tolk new. TOLK adds",
      "; the texts that a source writes in backquotes under their numbers.",
      "[Tutorial]",
  };
  return mission;
}

}  // namespace tolk
