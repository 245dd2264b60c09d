// The pieces of an import: each trigger (with its chain), team type,
// object, base list entry, waypoint and cell trigger area of the mission
// becomes one unit of statements. A unit that meets a problem is left out
// of the source whole (its warnings and the mission's lines stand there as
// comments), and so is every unit that refers to one left out; a unit keeps
// a note when only a part that the game never reads is dropped.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "import/column_writer.h"
#include "import/import_warnings.h"
#include "import/source_names.h"

namespace tolk {

struct Context;

struct ImportUnit {
  std::vector<Statement> statements;  // written while the unit is kept
  std::vector<Warning> problems;      // any one leaves the unit out
  std::vector<Warning> notes;         // warnings of the unit kept
  std::vector<std::string> original;  // the mission's lines of the unit
  long line = 0;                      // its first line in the mission
  std::set<long> triggers;            // trigger lines it refers to
  std::set<long> teams;               // team type lines it refers to
  std::vector<long> globals;          // globals its statements name, in order
  long carries = -1;  // the trigger line that must be current where it stands
  long lines = 0;     // the trigger lines it makes (a trigger's chain)
  bool kept = true;
  // A trigger kept in place of one that the source cannot express: its
  // statements make the same number of lines that do nothing, and the
  // mission's lines stand above them as comments.
  bool inert = false;
};

// What every unit reads: the library, the names, the waypoints set and the
// texts of TUTORIAL.INI.
struct ImportState {
  Context& ctx;
  SourceNames names;
  std::map<long, long> waypoints;  // number to cell, for the waypoints set
  long trigger_count = 0;          // lines of the trigger section
  long team_count = 0;             // lines of the team type section
  std::map<long, std::string> texts;  // the texts of [Tutorial], by number
  std::set<long> texts_given;         // the texts a statement's remark holds
};

// Adds a problem (the unit is left out) or a note of `kind` at `line`.
void add_problem(ImportUnit& unit, long line, WarningKind kind, const std::string& detail);
void add_note(ImportUnit& unit, long line, WarningKind kind, const std::string& detail);

// Adds `statement` to the unit; a text that does not fit its column is a
// problem.
void add_statement(const ImportState& state, ImportUnit& unit, long line,
                   const Statement& statement);

// The words for values of the mission; each adds a problem and gives an
// empty word when the value has none.
std::string house_value(ImportState& state, ImportUnit& unit, long line, long house);
std::string trigger_value(ImportState& state, ImportUnit& unit, long line, long index);
std::string team_value(ImportState& state, ImportUnit& unit, long line, long index);
// A global named by a statement that the compiler collects globals from
// (`collected`); globals of other statements have no name. Any number has
// a name: the compiler numbers the names in the order the source first
// names them, and the plan warns of a global that it numbers otherwise.
std::string global_value(ImportState& state, ImportUnit& unit, long line, long number,
                         bool collected);
// The named cell of waypoint `number`, which a place then resolves to.
std::string place_value(ImportState& state, ImportUnit& unit, long line, long number);
// A cell as the base of a place (column 5): the cell number; 0 and above.
std::string cell_value(ImportUnit& unit, long line, long cell);
// A number the compiler writes back as it is, 0 and above.
std::string count_value(ImportUnit& unit, long line, long value);
// The remark that gives text `number` of TUTORIAL.INI back to the compiler,
// the first time a statement shows it: the text in backquotes; empty when
// the file has no such text, the compiler's text table no room for it, or
// the text holds a backquote.
std::string text_remark(ImportState& state, long number);
// A number of tenths of a minute as minutes, which the compiler multiplies
// by ten.
std::string minutes_value(ImportUnit& unit, long line, long tenths);
// A number that a check bounds to `low` to `high`.
std::string bounded_value(ImportUnit& unit, long line, long value, long low, long high);

}  // namespace tolk
