// The names that a mission's listing <name>.XRF gives (output/listing.h
// writes it): the trigger and team type symbols with the designer's names,
// the named cells with their cell numbers and waypoints, and the globals
// with their numbers. The picture of a mission and the import read them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "library/name_index.h"

namespace tolk {

struct ListingNames {
  struct Cell {
    long cell;
    std::string name;
    long waypoint = -1;  // the lowest waypoint of the cell, -1 for "<none>"
  };
  std::vector<std::pair<std::string, std::string>> triggers;  // symbol, name
  std::vector<std::pair<std::string, std::string>> teams;     // symbol, name
  std::vector<std::pair<long, std::string>> globals;          // number, name
  std::vector<Cell> cells;
  // The name of the trigger or team type symbol `symbol` (compared without
  // regard to case), empty when the listing names none. Found through the
  // index of the symbols, so that a listing of many costs no more for each.
  std::string trigger_name(const std::string& symbol) const;
  std::string team_name(const std::string& symbol) const;

  // The symbols of `triggers` and `teams` (parse_listing_names makes them):
  // for each symbol's number in `symbols`, its first pair.
  struct SymbolIndex {
    NameIndex symbols;
    std::vector<size_t> first;
    void add(const std::string& symbol, size_t pair);
    // The pair of `symbol`, NameIndex::kNone when there is none.
    size_t find(const std::string& symbol) const;
  };
  SymbolIndex trigger_index;
  SymbolIndex team_index;
};

// The names in the text of a listing. The cell list is read from the lines
// under "Cell#      Cell Name ..." and its dash line up to the next empty
// line: the cell number in columns 1 to 5, the name in columns 12 to 23,
// the waypoint as the line's last word (an unresolved cell, -1, names no
// place and is left out). The trigger and team type lists from the lines
// under "Symbol     Trigger Name" and "Symbol     TeamType Name" and their
// dash lines: the symbol, 7 blanks, the name ("<none>": no name). The
// globals from the lines under "Global     Switch Name": the number in
// columns 1 to 4, the name from column 12. Text that is no listing gives no
// names.
ListingNames parse_listing_names(const std::string& text);

}  // namespace tolk
