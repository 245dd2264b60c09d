// What a picture of a mission shows, read from its mission file (and the map
// sections from the map file where the mission file has none): the frame,
// every object line, the base list, the waypoints and the cell triggers,
// each with the line it comes from.
#pragma once

#include <string>
#include <vector>

#include "library/game_ini.h"
#include "picture/area_groups.h"
#include "output/listing_names.h"

namespace tolk {

// The playable frame of [Map] (the game's defaults where a key is missing).
struct MapFrame {
  long x = 1;
  long y = 1;
  long width = 126;
  long height = 126;
  bool given = false;  // whether a [Map] section was found
  // Whether the cell at `column`, `row` lies inside the frame.
  bool holds(long column, long row) const {
    return column >= x && column < x + width && row >= y && row < y + height;
  }
};

// The kinds of marks, in the order they are drawn (later ones on top).
enum class MarkKind {
  kArea,       // cells of one trigger in [CellTriggers] that touch
  kTerrain,    // [TERRAIN]
  kStructure,  // [STRUCTURES]
  kBaseEntry,  // [Base]
  kVessel,     // [SHIPS]
  kVehicle,    // [UNITS]
  kAircraft,   // [AIRCRAFT]
  kInfantry,   // [INFANTRY]
  kNamedCell,  // a cell the listing names that no waypoint stands for
  kWaypoint,   // [Waypoints]
};

// One thing placed on the map, as its line gives it.
struct Placed {
  MarkKind kind;
  std::string section;  // the section's name, "UNITS"
  long line = 0;        // its line in the file, from 1 (0: from the listing)
  std::string text;     // the line as written (trimmed)
  std::string owner;    // the house name as written; empty for terrain
  std::string type;     // the type name as written
  long cell = -1;
  bool on_map = false;  // false: no cell of the map (missing or outside 0..16383)
  long sub_cell = 0;    // infantry: 0 centre, 1 top left ... 4 bottom right
  std::string trigger;  // the trigger's name as written; empty for none
  long number = -1;     // base entry: its order number; waypoint: its number
  std::string name;     // a waypoint's or named cell's name from the listing
};

// A [CellTriggers] line whose cell is no cell of the map.
struct StrayCellTrigger {  // its trigger, line and text as written
  std::string trigger;
  long line;
  std::string text;
};

// Everything the picture of a mission shows.
struct MissionContent {
  std::string name;     // [Basic] Name; empty when there is none
  std::string theater;  // [Map] Theater; empty when there is none
  MapFrame frame;
  std::vector<Placed> placed;  // in the order of the sections and lines
  std::vector<TriggerArea> areas;
  std::vector<StrayCellTrigger> stray_cell_triggers;
  std::string base_owner;  // [Base] Player; empty when there is none
};

// The marks of `content` on cells of the map outside its frame (an area
// counts once when any of its cells is outside), and the marks of lines
// whose cell is no cell of the map.
size_t marks_outside_frame(const MissionContent& content);
size_t marks_off_map(const MissionContent& content);

// The content of the mission file `mission`; [Map] and [TERRAIN] come from
// `map` (may be null) when the mission file has none. The listing's names
// add the waypoints' names and the named cells no waypoint stands for.
MissionContent read_mission_content(const GameIni& mission, const GameIni* map,
                                    const ListingNames& names);

}  // namespace tolk
