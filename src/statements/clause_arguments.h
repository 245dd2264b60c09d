// The arguments of event and action clauses. Each reader runs the check or
// look-up of its argument (column 4, the location of columns 5 to 7, or the
// team type name across columns 8 to 11) and gives the text that the
// trigger line carries. A word that a look-up does not find gives the row
// that the look-up leaves (HIT), the diagnostic marking the statement.
#pragma once

#include <cstddef>
#include <string>

#include "core/table.h"
#include "statements/trigger_line.h"

namespace tolk {

struct Context;

// Minutes in the source, tenths of a minute in the game.
constexpr double kTenthsPerMinute = 10;
// Table 15 holds each class of object types in its own hundred of rows: the
// game's number of a type within its class is its row modulo 100.
constexpr long kRowsPerClass = 100;

// Column 4 names an owner of library table 7 (FIND_T7, message 1); an empty
// column 4 is the clause's own owner, C1IDX.
std::string owner_argument(Context& ctx);

// Column 4 is a number (CHECK_NUMBER, message 12), written times `factor`
// in double precision through NUMTXT (so a minus sign is lost).
std::string number_argument(Context& ctx, double factor);

// Column 4 is a number from `low` to `high` (messages 12 and 13).
std::string bounded_number_argument(Context& ctx, double low, double high);

// Column 4 names an object type of `categories` (FIND_TYPE, messages 16 and
// 17): its row modulo 100.
std::string object_type_argument(Context& ctx, long categories);

// `name` is a team type (FIND_TEAMTYPE, message 11 at `column`): its number.
std::string team_type_argument(Context& ctx, const std::string& name,
                               long column);

// Column 4 names a trigger (FIND_TRIGGER, message 10): its number.
std::string trigger_argument(Context& ctx);

// Column 4 names a global (FIND_GLOBAL, no message): its number.
std::string global_argument(Context& ctx);

// Column 4 names a special weapon of library table 8 (FIND_T8, message 6).
std::string special_weapon_argument(Context& ctx);

// Column 4 names a target kind of library table 10 (FIND_T10, message 3).
std::string target_kind_argument(Context& ctx);

// The location of columns 4 to 7 (RESOLVE_LOCATION) and its waypoint
// (WAYPOINT_FOR_CELL): WPNO, "-1" without a location.
std::string waypoint_argument(Context& ctx);

// A field of a clause's slot that the game reads: its place behind the start
// of the slot, the block of rows of library table 17 that give its range by
// the event or action number, and the column that a value the clause wrote
// there came from.
struct GameField {
  long offset;
  long block;
  long column;
};

// The game's checks of a clause of event or action row `row`: each field
// of `fields` holds the value that the clause wrote (`values`) or the "-1"
// of an open line; it must be a whole number within the field's row
// (messages 39 and 42), told at the field's column, or at column 3 when
// the clause wrote nothing there. Gives whether every field passed.
bool check_slot_values(Context& ctx, long row, const SlotValues& values,
                       const std::vector<GameField>& fields);

// A clause's argument reader, giving the values of its slot.
using ArgumentReader = SlotValues (*)(Context&);

// The reader that `readers` holds for the kind of row `row` of `kinds`
// (EKND or AKND). A row outside the kind table (left by a failed look-up)
// or a kind outside `readers` reads and gives nothing.
template <std::size_t N>
SlotValues read_argument(Context& ctx, const Table<long>& kinds, long row,
                         const ArgumentReader (&readers)[N]) {
  if (!kinds.holds(row)) return {};
  long kind = kinds[row];
  if (kind < 0 || kind >= static_cast<long>(N)) return {};
  return readers[kind](ctx);
}

}  // namespace tolk
