// The rows of library table 2 (the mission file's sections) that the
// compiler files into or reads by number. The library gives each row its
// header and its share of the record store; these numbers give the rows
// their meaning, so the library must keep them at these places.
#pragma once

namespace tolk {

// Source sections that no row names, passed through with their own header;
// this section never receives the store's empty line and header.
constexpr long kUnknownSection = 0;
// Source sections passed through as they are: 1 to 21 and 35.
constexpr long kFirstPassedSection = 1;
constexpr long kLastPassedSection = 21;
constexpr long kBriefingSection = 35;

// "[Basic]", the mission's settings: the final pass adds its NewINIFormat
// line when the source gives none.
constexpr long kBasicSection = 1;

constexpr long kTeamTypeSection = 22;      // lines of keyword 7
constexpr long kTriggerSection = 23;       // trigger lines
constexpr long kMapSection = 24;           // "[Map]" of the map file
constexpr long kWaypointSection = 25;      // one line per waypoint in use
constexpr long kCellTriggerSection = 26;   // lines of keyword 9
constexpr long kMapPackSection = 27;       // "[MapPack]" of the map file
constexpr long kTerrainSection = 28;       // "[TERRAIN]" of the map file
constexpr long kUnitSection = 29;          // objects of category 3
constexpr long kShipSection = 30;          // objects of category 5
constexpr long kInfantrySection = 31;      // objects of category 2
constexpr long kStructureSection = 32;     // objects of category 1
constexpr long kBaseSection = 33;          // Player, Count and the entries
constexpr long kOverlayPackSection = 34;   // "[OverlayPack]" of the map file
// The compiler's own section of the source: its statements, never written.
constexpr long kOwnSection = 36;

// The mission file holds sections 0 to 35, written in this order.
constexpr long kLastWrittenSection = 35;
// Headers are searched among rows 1 to 36; a row above is never found.
constexpr long kLastNamedSection = 36;

}  // namespace tolk
