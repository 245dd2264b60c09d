// The names that a mission's listing <name>.XRF gives: the trigger and team
// type symbols with the designer's names, and the named cells with their
// cell numbers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "picture/name_index.h"

namespace tolk {

struct ListingNames {
  struct Cell {
    long cell;
    std::string name;
  };
  // The symbols of the listing's lists, each with its name.
  struct Symbols {
    NameIndex symbols;
    std::vector<std::string> names;  // by the symbol's number
    void add(const std::string& symbol, const std::string& name);
    // The name of `symbol` (compared without regard to case), empty when
    // the listing names none.
    std::string name_of(const std::string& symbol) const;
  };
  Symbols triggers;
  Symbols teams;
  std::vector<Cell> cells;
  std::string trigger_name(const std::string& symbol) const {
    return triggers.name_of(symbol);
  }
  std::string team_name(const std::string& symbol) const { return teams.name_of(symbol); }
};

// The names in the text of a listing. The cell list is read from the lines
// under "Cell#      Cell Name ..." and its dash line up to the next empty
// line: the cell number in columns 1 to 5, the name in columns 12 to 23
// (an unresolved cell, -1, names no place and is left out). The trigger
// list from the lines under "Symbol     Trigger Name" and its dash line,
// the team type list likewise under "Symbol     TeamType Name": the symbol,
// 7 blanks, the name ("<none>": no name). Text that is no listing gives no
// names.
ListingNames parse_listing_names(const std::string& text);

}  // namespace tolk
