// The library: everything read from TOLK.LIB (tables 1 to 17), built by the
// loader (library/library_file.h) and never changed after it. One library
// serves many compiles: the batch runs of one command line share it, each
// compile holds it as `const Library&` through its context.
#pragma once

#include <string>
#include <unordered_map>

#include "core/library_rows.h"
#include "core/table.h"

namespace tolk {

// Table 17, the game's checks: each row low to high; absent rows check
// nothing.
struct GameLimits {
  Table<int> GAMEON{kLastGameRow, 0};  // 1 where the library gives the row
  Table<double> GAMELO{kLastGameRow, 0}, GAMEHI{kLastGameRow, 0};
  bool present = false;  // the library holds table 17 with a row
};

struct Library {
  std::string path;  // the file it was read from
  // Table 1: the width of each statement column 1 to 11 (COLW) and where
  // each starts (COLS, from 1; COLS(12) is one past the last).
  Table<long> COLW{12, 0};
  Table<long> COLS{13, 0};
  // Table 2: the section headers 0 to 36 (SNAM), each section's share of
  // the record store (SCNT) and its first record (SBEG; SBEG(37) is one
  // past the last record).
  Table<std::string> SNAM{40};
  Table<long> SCNT{40, 0};
  Table<long> SBEG{41, 0};
  Table<std::string> KW{10};  // 3: the statement keywords
  // Table 4: the column defaults: for keyword CDFKW, column CDFCOL takes
  // CDFTXT when blank.
  Table<long> CDFKW{30, 0}, CDFCOL{30, 0};
  Table<std::string> CDFTXT{30};
  // Table 5: the statement order: in state SEQST keyword SEQKW leads to
  // state SEQNX.
  Table<long> SEQST{40, 0}, SEQNX{40, 0}, SEQKW{40, 0};
  // Table 6: the compass names (DNAM) and their places in a cell as row
  // and column fractions (DROW, DCOL).
  Table<float> DROW{100}, DCOL{100};
  Table<std::string> DNAM{100};
  // Table 7: the owners: the game's text (HTXT) and the source's name
  // (HNAM).
  Table<std::string> HTXT{30}, HNAM{30};
  Table<std::string> L8NAM{7};  // 8: the team type flags
  // Table 9: the orders: the game's text (MTXT) and the source's name
  // (MNAM).
  Table<std::string> MTXT{30}, MNAM{30};
  Table<std::string> L10NAM{20};  // 10: the special weapons
  Table<std::string> L11NAM{30};  // 11: the target kinds
  // Tables 12 to 14: the events, actions and team missions: the argument
  // kind of each (EKND, AKND, TMKND) and its source name.
  Table<long> EKND{50, 0};
  Table<std::string> ENAM{50};
  Table<long> AKND{50, 0};
  Table<std::string> ANAM{50};
  Table<long> TMKND{50, 0};
  Table<std::string> TMNAM{50};
  // Table 15: the object types: category (TYCAT), the source's name
  // (TYNAM) and the game's (TYNAM2).
  Table<float> TYCAT{200};
  Table<std::string> TYNAM{200}, TYNAM2{200};
  // The first row 0 to kLastObjectTypeRow whose TYNAM2 or TYNAM is the key
  // (the second name of a row before its first): the look-up of an object
  // type, built by the loader (index_library).
  std::unordered_map<std::string, long> object_type_rows;
  // Table 16: the messages: whether each is given (MSGON) and its text.
  Table<float> MSGON{200};
  Table<std::string> MSG{200};
  std::string DEFORDER;  // the default order: the last row of table 9
  GameLimits game;       // table 17
};

}  // namespace tolk
