/*
 * Turns a parsed mission file, with an optional map file and a listing of cell names, into the
 * MissionContent that the picture is drawn from. read_mission_content runs one reader per kind of
 * section, and each appends to the same content: things that stand on a cell go to content.placed,
 * while cell triggers, triggers and teams have lists of their own. Lines with a missing or
 * impossible cell are mostly kept and marked as off the map, so that they can still be shown. The
 * order of the readers matters, since cell names are joined to waypoints already read and the
 * index in content.placed numbers the marks.
 */
#include "picture/mission_content.h"

#include <algorithm>
#include <map>
#include <set>

#include "library/text_helpers.h"
#include "picture/area_groups.h"
#include "library/game_numbers.h"

namespace tolk {

namespace {

// A tooltip keeps this much of a line (the game itself keeps 127
// characters of a line).
constexpr size_t kLineTextLimit = 200;
// Waypoint numbers the game knows.
constexpr long kLastWaypoint = 100;

// Where the fields of an object line stand (counted from 0), and -1 where
// the section's lines have no such field.
struct ObjectFields {
  const char* section;
  MarkKind kind;
  int trigger;   // the trigger's field
  int sub_cell;  // the sub-cell's field (infantry)
  int facing;    // the facing's field
};

// The rows are read in this order, which is therefore the order of the objects in content.placed.
// An aircraft line has no trigger field, hence its -1.
const ObjectFields kObjectSections[] = {
    {"STRUCTURES", MarkKind::kStructure, 5, -1, 4},
    {"SHIPS", MarkKind::kVessel, 6, -1, 4},
    {"UNITS", MarkKind::kVehicle, 6, -1, 4},
    {"AIRCRAFT", MarkKind::kAircraft, -1, -1, 4},
    {"INFANTRY", MarkKind::kInfantry, 7, 4, 6},
};
// Owner, type and cell stand first in every object line.
constexpr size_t kOwnerField = 0;
constexpr size_t kTypeField = 1;
constexpr size_t kCellField = 3;

// Every section named `name` (the game reads the lines of each).
std::vector<const GameIniSection*> sections_named(const GameIni& ini,
                                                  const std::string& name) {
  // The pointers lead into `ini`, so they hold only as long as it lives and its sections are not
  // changed.
  std::vector<const GameIniSection*> found;
  for (const GameIniSection& section : ini.sections)
    if (section.name == name) found.push_back(&section);
  return found;
}

// The sections named `name` of the mission file, else of the map file.
std::vector<const GameIniSection*> map_sections(const GameIni& mission,
                                                const GameIni* map,
                                                const std::string& name) {
  std::vector<const GameIniSection*> found = sections_named(mission, name);
  // The files are never merged: a single section of that name in the mission, even an empty one,
  // hides all those of the map file. `map` may be null.
  if (found.empty() && map) found = sections_named(*map, name);
  return found;
}

// The entry's line as written, without blanks at its ends.
std::string line_text(const GameIniSection& section, const GameIniEntry& entry) {
  size_t index = static_cast<size_t>(entry.line - section.line - 1);
  std::string text = index < section.lines.size() ? section.lines[index]
                                                  : entry.key + "=" + entry.value;
  size_t first = text.find_first_not_of(" \t");
  text = first == std::string::npos ? "" : text.substr(first);
  // For a blank line find_last_not_of gives npos, and npos + 1 is 0, so the text stays empty.
  text = text.substr(0, text.find_last_not_of(" \t") + 1);
  if (text.size() > kLineTextLimit) text = text.substr(0, kLineTextLimit) + "...";
  return text;
}

// Fills what every mark read from a file line has in common; the callers add owner, type, number
// and the rest. A cell off the map is kept as it was read, so on_map must be checked before the
// cell is used as a position.
Placed placed_at(MarkKind kind, const GameIniSection& section,
                 const GameIniEntry& entry, long cell) {
  Placed placed;
  placed.kind = kind;
  placed.section = section.name;
  placed.line = entry.line;
  placed.text = line_text(section, entry);
  placed.cell = cell;
  placed.on_map = cell >= 0 && cell < kMapCells;
  return placed;
}

// The trigger of field `at`: empty when the line has no such field or names
// "None" (in any case).
std::string trigger_of(const std::vector<std::string>& fields, int at) {
  // The test for a negative index comes first, as the cast would turn -1 into a huge number.
  if (at < 0 || static_cast<size_t>(at) >= fields.size()) return std::string();
  return to_upper(fields[at]) == "NONE" ? std::string() : fields[at];
}

void read_frame(MissionContent& content, const GameIni& mission, const GameIni* map) {
  // Unlike the other readers, this one takes only the first section found. Without any, the frame
  // keeps its defaults and `given` is not set.
  std::vector<const GameIniSection*> found = map_sections(mission, map, "Map");
  if (found.empty()) return;
  const GameIniSection& section = *found.front();
  MapFrame& frame = content.frame;
  frame.given = true;
  frame.x = game_integer(game_ini_value(section, "X", "1"));
  frame.y = game_integer(game_ini_value(section, "Y", "1"));
  frame.width = game_integer(game_ini_value(section, "Width", "126"));
  frame.height = game_integer(game_ini_value(section, "Height", "126"));
  content.theater = game_ini_value(section, "Theater");
}

// [TERRAIN]: cell=NAME.
void read_terrain(MissionContent& content, const GameIni& mission, const GameIni* map) {
  // The cell is the key and the type the value, the other way round from object lines.
  for (const GameIniSection* section : map_sections(mission, map, "TERRAIN")) {
    for (const GameIniEntry& entry : section->entries) {
      Placed placed =
          placed_at(MarkKind::kTerrain, *section, entry, game_atoi(entry.key));
      placed.type = entry.value;
      content.placed.push_back(placed);
    }
  }
}

// Object lines: owner,type,strength,cell,... with the trigger and the
// sub-cell where ObjectFields says.
void read_objects(MissionContent& content, const GameIni& mission,
                  const ObjectFields& layout) {
  for (const GameIniSection* section : sections_named(mission, layout.section)) {
    for (const GameIniEntry& entry : section->entries) {
      std::vector<std::string> fields = game_fields(entry.value);
      // A line too short for a cell still becomes a mark, with cell -1 and so off the map, instead
      // of vanishing from the picture.
      bool has_cell = fields.size() > kCellField;
      Placed placed = placed_at(layout.kind, *section, entry,
                                has_cell ? game_atoi(fields[kCellField]) : -1);
      placed.on_map = placed.on_map && has_cell;
      placed.owner = fields.size() > kOwnerField ? fields[kOwnerField] : "";
      placed.type = fields.size() > kTypeField ? fields[kTypeField] : "";
      placed.trigger = trigger_of(fields, layout.trigger);
      // For the infantry line Greece,E1,256,5200,2,Guard,64,None this reads sub-cell 2 from field
      // 4; the cell is 5200, the facing 64 and the trigger empty. Lines without the field keep the
      // default sub-cell.
      if (layout.sub_cell >= 0 && static_cast<size_t>(layout.sub_cell) < fields.size())
        placed.sub_cell = game_atoi(fields[layout.sub_cell]);
      // Needs no test for -1: cast to size_t it exceeds any field count, so the facing would keep
      // its default of none.
      if (static_cast<size_t>(layout.facing) < fields.size())
        placed.facing = game_atoi(fields[layout.facing]);
      if (layout.kind == MarkKind::kStructure) placed.footprint = building_footprint(placed.type);
      content.placed.push_back(placed);
    }
  }
}

// A sign, a blank or an empty text fails, so "-1" is not all digits.
bool all_digits(const std::string& text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// [Base]: Player=HOUSE, Count=n, and the entries 000=TYPE,cell.
void read_base(MissionContent& content, const GameIni& mission) {
  for (const GameIniSection* section : sections_named(mission, "Base")) {
    // The first section that names a player sets the owner for the entries that follow, in later
    // sections too.
    if (content.base_owner.empty())
      content.base_owner = game_ini_value(*section, "Player");
    for (const GameIniEntry& entry : section->entries) {
      // Passes over Player, Count and any other key that is no order number. Leading zeros are
      // welcome here, unlike in the waypoints: 007 is entry 7.
      if (!all_digits(entry.key)) continue;
      std::vector<std::string> fields = game_fields(entry.value);
      bool has_cell = fields.size() > 1;
      Placed placed = placed_at(MarkKind::kBaseEntry, *section, entry,
                                has_cell ? game_atoi(fields[1]) : -1);
      placed.on_map = placed.on_map && has_cell;
      placed.owner = content.base_owner;
      placed.type = fields.empty() ? "" : fields[0];
      placed.number = game_atoi(entry.key);
      placed.footprint = building_footprint(placed.type);
      content.placed.push_back(placed);
    }
  }
}

// [Waypoints]: n=cell for n 0 to 100 in plain decimal (the game passes over
// other keys); -1 is no waypoint.
void read_waypoints(MissionContent& content, const GameIni& mission) {
  for (const GameIniSection* section : sections_named(mission, "Waypoints")) {
    for (const GameIniEntry& entry : section->entries) {
      // "0" passes but "00" and "07" do not, so a number can be written in only one way.
      if (!all_digits(entry.key) || (entry.key.size() > 1 && entry.key[0] == '0'))
        continue;
      long number = game_atoi(entry.key);
      long cell = game_integer(entry.value);
      // Only -1 means an unset waypoint. Any other cell off the map is kept, and its mark has
      // on_map false.
      if (number > kLastWaypoint || cell == -1) continue;
      Placed placed = placed_at(MarkKind::kWaypoint, *section, entry, cell);
      placed.number = number;
      // emplace leaves an existing number alone, so the first line of a waypoint decides its cell
      // in lookups, though a repeated line still gets a mark of its own.
      content.waypoint_cells.emplace(number, cell);
      content.placed.push_back(placed);
    }
  }
}

// The listing's names: on the waypoints of their cells, and as marks of
// their own where no waypoint stands.
void add_cell_names(MissionContent& content, const ListingNames& names) {
  // Several names of one cell are joined in listing order, as "a, b". The map also sorts by cell,
  // which fixes the order of the new marks.
  std::map<long, std::string> by_cell;
  for (const ListingNames::Cell& cell : names.cells) {
    std::string& joined = by_cell[cell.cell];
    joined += (joined.empty() ? "" : ", ") + cell.name;
  }
  for (Placed& placed : content.placed) {
    if (placed.kind != MarkKind::kWaypoint || !by_cell.count(placed.cell)) continue;
    placed.name = by_cell[placed.cell];
  }
  // Gathered before any mark is added, since the loop below appends to content.placed.
  std::set<long> waypoint_cells;
  for (const Placed& placed : content.placed)
    if (placed.kind == MarkKind::kWaypoint) waypoint_cells.insert(placed.cell);
  for (const auto& [cell, name] : by_cell) {
    // A cell with a waypoint has passed its name to that mark already; a second mark would show
    // the name twice.
    if (waypoint_cells.count(cell) || cell >= kMapCells) continue;
    Placed placed;
    placed.kind = MarkKind::kNamedCell;
    // These marks come from no section of the mission file, so section and text are made up here
    // for the tooltip.
    placed.section = "listing";
    placed.text = "cell " + std::to_string(cell) + " named " + name;
    placed.cell = cell;
    placed.on_map = true;
    placed.name = name;
    content.placed.push_back(placed);
  }
}

// [CellTriggers]: cell=TRIGGER; a cell keeps the trigger of its first line
// (the game passes over later lines of the same cell).
void read_cell_triggers(MissionContent& content, const GameIni& mission) {
  std::vector<CellTriggerLine> lines;
  // Shared by all the sections, so a cell taken in one is passed over in the next: of 100=A and a
  // later 100=B, only A is kept.
  std::vector<bool> taken(kMapCells, false);
  for (const GameIniSection* section : sections_named(mission, "CellTriggers")) {
    for (const GameIniEntry& entry : section->entries) {
      long cell = game_atoi(entry.key);
      std::string text = line_text(*section, entry);
      // Has to come before `taken` is indexed, which has room for map cells only. Stray lines are
      // not checked for duplicates, so each of them is listed.
      if (cell < 0 || cell >= kMapCells) {
        content.stray_cell_triggers.push_back({entry.value, entry.line, text});
        continue;
      }
      if (taken[cell]) continue;
      taken[cell] = true;
      lines.push_back({cell, entry.value, entry.line, text});
    }
  }
  // Grouping waits until all sections are read, so lines from different sections can reach the
  // same call.
  content.areas = group_areas(lines);
}

// [Trigs]: symbol=v1,...,v18.
void read_triggers(MissionContent& content, const GameIni& mission) {
  for (const GameIniSection* section : sections_named(mission, "Trigs")) {
    for (const GameIniEntry& entry : section->entries) {
      TriggerLine trigger;
      trigger.symbol = entry.key;
      trigger.line = entry.line;
      trigger.text = line_text(*section, entry);
      // Takes as many values as the line has, so code that reads a value by its position must
      // check the size first.
      for (const std::string& field : game_fields(entry.value))
        trigger.values.push_back(game_atoi(field));
      content.triggers.push_back(trigger);
    }
  }
}

// The member and step entries of a team type line: split at "," and ":"
// alike, empty fields skipped, as the game splits them.
std::vector<std::string> entry_fields(const std::vector<std::string>& fields, size_t from) {
  std::vector<std::string> out;
  for (size_t i = from; i < fields.size(); i++) {
    size_t start = 0;
    const std::string& field = fields[i];
    // "E1:2" gives "E1" and "2". With <= the loop also runs once for an empty field or after a
    // closing colon, where end equals start and nothing is added.
    while (start <= field.size()) {
      size_t end = field.find(':', start);
      if (end == std::string::npos) end = field.size();
      if (end > start) out.push_back(field.substr(start, end - start));
      start = end + 1;
    }
  }
  return out;
}

// [TeamTypes]: symbol=house,flags,recruit,initial,maximum,origin,trigger,
// N,TYPE:COUNT...,M,MISSION:ARGUMENT...
void read_teams(MissionContent& content, const GameIni& mission) {
  constexpr size_t kHeaderFields = 7;
  for (const GameIniSection* section : sections_named(mission, "TeamTypes")) {
    for (const GameIniEntry& entry : section->entries) {
      std::vector<std::string> fields = game_fields(entry.value);
      TeamLine team;
      team.symbol = entry.key;
      team.line = entry.line;
      team.text = line_text(*section, entry);
      // -1 stands for a missing field and cannot be told from a -1 written in the line.
      auto header = [&](size_t at) { return at < fields.size() ? game_atoi(fields[at]) : -1; };
      team.house = header(0);
      team.origin = header(5);
      team.trigger = header(6);
      // After the header the list is flat: 2,E1:3,E2:1,1,3:5 becomes 2 E1 3 E2 1 1 3 5, read as
      // members E1 with 3 and E2 with 1, then one step, 3 with argument 5.
      std::vector<std::string> rest = entry_fields(fields, kHeaderFields);
      size_t at = 0;
      // Moves `at` on with each call, so the order of the calls is the order of the line. Past the
      // end it gives an empty string and stays put.
      auto next = [&]() { return at < rest.size() ? rest[at++] : std::string(); };
      long members = game_atoi(next());
      // The second test stops a count larger than the line can fill. The count also decides where
      // the steps begin, as the field after the last member is read as their number.
      for (long k = 0; k < members && at < rest.size(); k++) {
        // Taken in a statement of its own because C++ does not fix the order in which a call's
        // arguments are evaluated; two next() calls in one emplace_back could swap type and count.
        std::string type = next();
        team.members.emplace_back(type, game_atoi(next()));
      }
      long steps = game_atoi(next());
      for (long k = 0; k < steps && at < rest.size(); k++) {
        long mission_number = game_atoi(next());
        team.steps.emplace_back(mission_number, game_atoi(next()));
      }
      content.teams.push_back(team);
    }
  }
}

}  // namespace

// Gives -1 for a waypoint the mission does not set. A cell that is returned may still lie off the
// map.
long MissionContent::waypoint_cell(long number) const {
  auto found = waypoint_cells.find(number);
  return found == waypoint_cells.end() ? -1 : found->second;
}

size_t marks_outside_frame(const MissionContent& content) {
  const MapFrame& frame = content.frame;
  // Cells are numbered row by row, so the remainder is the column and the quotient the row.
  auto outside = [&](long cell) { return !frame.holds(cell % kMapSide, cell / kMapSide); };
  size_t count = 0;
  for (const Placed& placed : content.placed)
    if (placed.on_map && outside(placed.cell)) count++;
  // An area counts once, however many of its cells are outside. Its cells need no on_map test, as
  // read_cell_triggers sorted out the stray ones.
  for (const TriggerArea& area : content.areas)
    if (std::any_of(area.cells.begin(), area.cells.end(), outside)) count++;
  return count;
}

// No mark is counted both here and in marks_outside_frame, which looks only at marks on the map,
// so the two numbers can be added.
size_t marks_off_map(const MissionContent& content) {
  return content.stray_cell_triggers.size() +
         std::count_if(content.placed.begin(), content.placed.end(),
                       [](const Placed& placed) { return !placed.on_map; });
}

// `map` may be null and serves only the frame and the terrain, where the mission has no such
// section; everything else comes from the mission and the listing.
MissionContent read_mission_content(const GameIni& mission, const GameIni* map,
                                    const ListingNames& names) {
  MissionContent content;
  if (const GameIniSection* basic = mission.find("Basic"))
    content.name = game_ini_value(*basic, "Name");
  read_frame(content, mission, map);
  read_terrain(content, mission, map);
  for (const ObjectFields& layout : kObjectSections) read_objects(content, mission, layout);
  read_base(content, mission);
  read_waypoints(content, mission);
  // Must follow read_waypoints: run earlier, it would find no waypoints and give every named cell
  // a mark of its own.
  add_cell_names(content, names);
  read_cell_triggers(content, mission);
  read_triggers(content, mission);
  read_teams(content, mission);
  return content;
}

}  // namespace tolk
