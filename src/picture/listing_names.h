// The names that a mission's listing <name>.XRF gives: the trigger symbols
// with the designer's names, and the named cells with their cell numbers.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tolk {

struct ListingNames {
  struct Cell {
    long cell;
    std::string name;
  };
  std::vector<std::pair<std::string, std::string>> triggers;  // symbol, name
  std::vector<Cell> cells;
  // The name of the trigger symbol `symbol` (compared without regard to
  // case), empty when the listing names none.
  std::string trigger_name(const std::string& symbol) const;
};

// The names in the text of a listing. The cell list is read from the lines
// under "Cell#      Cell Name ..." and its dash line up to the next empty
// line: the cell number in columns 1 to 5, the name in columns 12 to 23
// (an unresolved cell, -1, names no place and is left out). The trigger
// list from the lines under "Symbol     Trigger Name" and its dash line:
// the symbol, 7 blanks, the name ("<none>": no name). Text that is no
// listing gives no names.
ListingNames parse_listing_names(const std::string& text);

}  // namespace tolk
