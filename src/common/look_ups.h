// The look-ups: a word of a statement searched in one name table over a
// fixed range of rows. Each gives the row of the first equal entry and
// reports its message at `column` when the word is absent.
//
// A word that is absent leaves the row of the last look-up that found one
// (or that preset it), which is what the caller then writes: the statement's HIT keeps
// that row from one look-up to the next. The report does nothing in the
// first pass, so every look-up can be used in either pass.
#pragma once

#include <string>
#include <vector>

#include "core/table.h"

namespace tolk {

struct Diagnostics;
struct Library;
struct NameTables;
struct SourceStatement;

// The ranges of rows that the look-ups search. A row outside its range is
// loaded from the library but never found.
constexpr long kLastDirectionRow = 15;    // table 6 (as directions)
constexpr long kLastOwnerRow = 20;        // table 7
constexpr long kLastSpecialWeaponRow = 7; // table 8
constexpr long kLastOrderRow = 22;        // table 9
constexpr long kFirstTargetKindRow = 1;   // table 10: row 0 is never found
constexpr long kLastTargetKindRow = 11;
constexpr long kLastFormationRow = 13;    // table 11
constexpr long kLastEventRow = 32;        // table 12
constexpr long kLastActionRow = 36;       // table 13
constexpr long kLastTeamMissionRow = 16;  // table 14
// (table 15: kLastObjectTypeRow, core/library_rows.h, beside the index
// that the loader builds of it)

// The categories of object types that a statement accepts: a sum of these
// bits, one per hundreds digit of TYCAT.
enum CategoryBit : long {
  kStructureBit = 1,   // 100-199
  kInfantryBit = 2,    // 200-299
  kUnitBit = 4,        // 300-399
  kAircraftBit = 8,    // 400-499
  kShipBit = 16,       // 500-599
};

// The category bit of row `row` of table 15: the bit of the hundreds digit
// of its TYCAT; 0 for category 0 and for a category outside 0 to 599,
// which no statement accepts.
long type_category_bit(const Library& lib, long row);

// A word translated into the text that the mission file writes.
struct Translation {
  long row;            // the row found, or the row kept from before
  std::string text;    // the row's display text, or the word when absent
  bool found = false;  // whether the word was found
};

// Each look-up takes what it reads: the library (or the name tables of the
// source), the statement whose HIT it sets and whose line the report
// quotes, and the diagnostics it reports to. A word it does not find is
// reported with the nearest names of its range as a note ("did you mean
// 'HEAVYTANK'?").

// FIND_TYPE: the row of table 15 (0 to 139) whose TYNAM2 or TYNAM is
// `name`; 0 when none is. Message 16 when absent, 17 when the row's
// category is not among `categories`.
long find_object_type(const Library& lib, SourceStatement& statement, const std::string& name,
                      long column, long categories, Diagnostics& diagnostics);
// FIND_TYPE with a mask above 31: the row only, nothing reported.
long search_object_type(const Library& lib, SourceStatement& statement, const std::string& name);
// FIND_T6: the direction of table 6 (0 to 15); 0 when absent; message 4.
long find_direction(const Library& lib, SourceStatement& statement, const std::string& name,
                    long column, Diagnostics& diagnostics);
// FIND_T7: the owner of table 7 (0 to 20), with its display text HTXT.
// Message 1 only when the source column `column` of the statement line, as
// read, is not blank: a column filled from the line before or from a
// default is never unknown.
Translation find_owner(const Library& lib, SourceStatement& statement, const std::string& name,
                       long column, Diagnostics& diagnostics);
// FIND_T8: the special weapon of table 8 (0 to 7); message 6.
long find_special_weapon(const Library& lib, SourceStatement& statement,
                         const std::string& name, long column, Diagnostics& diagnostics);
// FIND_T9: the order of table 9 (0 to 22), with its display text MTXT;
// message 2.
Translation find_order(const Library& lib, SourceStatement& statement, const std::string& name,
                       long column, Diagnostics& diagnostics);
// FIND_T10: the target kind of table 10 (1 to 11); message 3.
long find_target_kind(const Library& lib, SourceStatement& statement, const std::string& name,
                      long column, Diagnostics& diagnostics);
// FIND_T11: the formation of table 11 (0 to 13); message 5.
long find_formation(const Library& lib, SourceStatement& statement, const std::string& name,
                    long column, Diagnostics& diagnostics);
// FIND_T12: the event of table 12 (0 to 32); message 8.
long find_event(const Library& lib, SourceStatement& statement, const std::string& name,
                long column, Diagnostics& diagnostics);
// FIND_T13: the action of table 13 (0 to 36); message 9.
long find_action(const Library& lib, SourceStatement& statement, const std::string& name,
                 long column, Diagnostics& diagnostics);
// FIND_T14: the team mission of table 14 (0 to 16); message 7.
long find_team_mission(const Library& lib, SourceStatement& statement, const std::string& name,
                       long column, Diagnostics& diagnostics);
// The index of the trigger and team type names that the first pass
// collected (TNAM 0 to NTRIG, TTNAM 0 to NTT): made at the first pass's end.
void index_names(NameTables& names);
// The first trigger number of TNAM (0 to NTRIG) named `name`, and the
// first team type number of TTNAM (0 to NTT): the first in source order;
// -1 when none. They never report. (From the index when it was made for
// the count the table has, else by a search.)
long first_trigger_named(const NameTables& names, const std::string& name);
long first_team_type_named(const NameTables& names, const std::string& name);
// FIND_TRIGGER: the trigger number of TNAM (0 to NTRIG); -1 when absent;
// message 10.
long find_trigger(const Library& lib, const NameTables& names, SourceStatement& statement,
                  const std::string& name, long column, Diagnostics& diagnostics);
// FIND_TEAMTYPE: the team type number of TTNAM (0 to NTT); -1 when absent;
// message 11.
long find_team_type(const Library& lib, const NameTables& names, SourceStatement& statement,
                    const std::string& name, long column, Diagnostics& diagnostics);
// FIND_GLOBAL: the global number of GNAM (1 to NGLOB, never beyond the
// table); never reports.
long find_global(const NameTables& names, SourceStatement& statement, const std::string& name);

// The first row from `first` to `last` of `keys` that is `name`, -1 when
// none is: a search that neither reports nor sets HIT (the import's).
long first_row(const Table<std::string>& keys, const std::string& name, long first, long last);

// The nearest names of `keys` (rows `first` to `last`) to `name`.
std::vector<std::string> near_names_of(const Table<std::string>& keys, const std::string& name,
                                       long first, long last);

// The report of a word that a look-up did not find: `message` at `column`
// with the note of the nearest of `near` and, when one name alone is near,
// that name as the certain mend.
void report_unknown(const Library& lib, const SourceStatement& statement,
                    Diagnostics& diagnostics, long column, long message,
                    const std::vector<std::string>& near);

}  // namespace tolk
