// What the game's checks (library table 17) note about a mission while it
// is compiled: the uses the first pass sees, the keys and places the second
// pass has met, the texts of TUTORIAL.INI and the findings of the map
// import. Part of the compilation context.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/cell_claims.h"
#include "core/game_entry.h"
#include "core/key_index.h"
#include "core/severity.h"
#include "core/table.h"

namespace tolk {

// The uses of a global (bits of GameCheckState::global_use).
enum GlobalUse : int {
  kGlobalTested = 1,   // an event tests it
  kGlobalSet = 2,      // an action or a step sets it
  kGlobalCleared = 4,  // an action clears it
};

// A finding of the map import, reported in the second pass at the top of
// the source: its message, the line of the map file and a text appended.
struct MapFinding {
  long message;
  long line;
  std::string suffix;
  Severity severity = Severity::kError;
};

// A placed object as the checks of places name it in a warning.
struct PlacedName {
  std::string type;  // its game name
  long cell;         // its cell (a structure's top left cell)
};

struct GameCheckState {
  // NERR when the current statement began: a value that a statement derives
  // after an error of its own is not checked again.
  long errors_before = 0;

  // ---- noted by the first pass ----
  std::set<std::string> team_refs;     // team type names that statements name
  std::set<std::string> trigger_refs;  // trigger names that actions name
  std::set<long> attached;       // trigger numbers objects, teams or cells carry
  long last_attached = -1;       // the number put into attached last
  std::set<long> self_watching;  // trigger numbers with an event of their own
  long current_trigger = -1;     // the trigger current in the first pass
  Table<int> global_use{60, 0};  // GlobalUse bits by global number
  bool basic_seen = false;       // a section the game reads as [Basic]
  bool basic_format_seen = false;  // with a NewINIFormat line
  bool in_basic = false;
  // A statement of "[TOLK]" whose column 2 names no keyword: the compiler
  // never read what it says, so the warnings of things used nowhere (which
  // it might have used) are not given.
  bool unread_statement = false;

  // ---- met by the second pass ----
  Table<int> global_told{60, 0};  // a warning of the global was given
  std::string section_name;  // the game's name of the current section
  // Keys of the sections passed through, by the game's index of a name:
  // per row of table 2, the unknown sections (row 0) per section.
  std::map<long, KeyIndex> keys;
  std::map<std::uint32_t, std::string> section_names;  // headers of row 0
  std::set<long> occupied;                    // cells of vehicles and vessels
  std::set<std::pair<long, long>> infantry;   // cells and sub-cells
  CellClaims cell_triggers;                   // cell and its trigger
  std::map<long, PlacedName> footprints;      // structures by their cells
  std::multimap<long, PlacedName> standing;   // the other objects by cell

  // ---- TUTORIAL.INI, read at the start of the second pass ----
  bool tutorial_section = false;  // the file holds [Tutorial]
  std::set<long> tutorial_texts;  // the numbers of its texts
  std::map<long, long> tutorial_long_lines;  // a text's number: its line too long
  // Why TUTORIAL.INI, which is there, cannot be read (the system's reason
  // and its full path); empty when it was read or is not there. Its texts
  // are then unknown: the first action that shows one reports it, once.
  std::string tutorial_unreadable;
  bool tutorial_unreadable_reported = false;
  bool tutorial_missing = false;  // no TUTORIAL.INI beside the source
  bool tutorial_missing_told = false;  // told at the first text of the source

  // The entry line read last by the checks of passed lines and map lines,
  // kept so that reading one allocates nothing.
  GameEntry entry;

  // ---- the map import ----
  std::vector<MapFinding> map_findings;
};

}  // namespace tolk
