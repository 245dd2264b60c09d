// What an editor asks of a source, read from its text alone: the statement
// lines of "[TOLK]" cut into the library's columns (tabs expanded as the
// compiler expands them, blank and "^" columns 1 and 2 carried), and every
// place where a name the source makes up (a named cell, a trigger, a team
// type, a global) is defined or used. The hover, the definitions, the
// references, the symbols and the completion read it; the compile in memory
// adds what only the passes know (a cell's number, a trigger's number).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace tolk {

struct Library;

// A statement line of "[TOLK]".
struct OutlineStatement {
  long line = 0;          // its line in the document, from 0
  std::string expanded;   // the line with its tabs expanded, up to its ";"
  // Columns 1 to 11 as the compiler reads them: without the blanks at
  // either end, in upper case (index 0 unused).
  std::array<std::string, 12> columns;
  std::string owner;      // column 1, or the owner it carries
  long keyword = -1;      // the row of table 3 of column 2 (or the one carried); -1 none
  long clause = -1;       // the row of table 12, 13 or 14 of column 3 (events, actions, steps)
  long kind = -1;         // that row's argument kind (EKND, AKND, TMKND); -1 none
  bool pasted = false;    // a pasted object line (its columns are not cut)
  std::string trigger;    // the trigger current at this line ("" none)
};

enum class NameKind { kCell, kTrigger, kTeamType, kGlobal };

// A name of the source at a column of a statement line.
struct NameUse {
  NameKind kind;
  std::string name;  // upper case
  long line = 0;     // the document's line, from 0
  long column = 0;   // 1 to 11
  bool definition = false;  // where it is defined (a global: its first use)
};

// A trigger or team type group: its header's line and its last line.
struct OutlineGroup {
  NameKind kind;     // kTrigger or kTeamType
  std::string name;
  long first_line = 0, last_line = 0;
};

struct SourceOutline {
  std::vector<OutlineStatement> statements;
  // For each line of the document: the index of its statement in
  // `statements`, -1 for a line that is none.
  std::vector<long> statement_of_line;
  std::vector<NameUse> names;
  std::vector<OutlineGroup> groups;
};

// The lines of a text, split at LF, each without its CR LF or LF.
std::vector<std::string> text_lines(const std::string& text);

// The outline of the source `lines` under `lib`.
SourceOutline outline_source(const Library& lib, const std::vector<std::string>& lines);

// The column (1 to 11) of the library's table 1 that holds position
// `position` (from 1); 0 before the first, 11 behind the last.
long column_at(const Library& lib, long position);

// The name use at `line` and `column`; nullptr when the column holds none.
const NameUse* name_use_at(const SourceOutline& outline, long line, long column);

}  // namespace tolk
