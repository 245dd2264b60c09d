// What a picture of a mission shows, read from its mission file (and the map
// sections from the map file where the mission file has none): the frame,
// every object line, the base list, the waypoints and the cell triggers,
// each with the line it comes from.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "library/building_footprints.h"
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
  long facing = -1;     // 0 north to 255, clockwise; -1 when the line has none
  Footprint footprint;  // a structure's and a base entry's cells; others 1 x 1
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

// A line of [Trigs]: the trigger's symbol (its key) and its values, read
// with the game's atoi (a missing value is 0).
struct TriggerLine {
  std::string symbol;
  long line = 0;
  std::string text;
  std::vector<long> values;  // the 18 values in their order (positions 1 to 18)
  long value(size_t position) const {
    return position >= 1 && position <= values.size() ? values[position - 1] : 0;
  }
};

// A line of [TeamTypes]: the team type's symbol, its house, origin
// waypoint and trigger (by number), its members and its steps.
struct TeamLine {
  std::string symbol;
  long line = 0;
  std::string text;
  long house = -1;
  long origin = -1;   // a waypoint number; -1 none
  long trigger = -1;  // the number of a line of [Trigs]; -1 none
  std::vector<std::pair<std::string, long>> members;  // type, count
  std::vector<std::pair<long, long>> steps;           // team mission, argument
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
  std::vector<TriggerLine> triggers;  // [Trigs] in the order of its lines
  std::vector<TeamLine> teams;        // [TeamTypes] likewise
  // The cell of waypoint n, -1 when the mission sets none.
  long waypoint_cell(long number) const;
  std::map<long, long> waypoint_cells;  // the cell of each waypoint, as first set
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
