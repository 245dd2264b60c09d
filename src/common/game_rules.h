// The game's checks as the statements make them: the reports of a value, a
// count or a number that the game would misread, by the rows of library
// table 17 (library/game_table.h). A library without table 17 makes none of
// these checks.
#pragma once

#include <string>

#include "common/diagnostics.h"
#include "core/context.h"

namespace tolk {

struct Context;

// Reports `message` at `column` with the range of row `row` appended.
void report_game_range(Context& ctx, long column, long message, long row,
                       Severity severity = Severity::kError);

// Whether the game reads `text` as the number it says: a sign and digits
// only (no fraction, no exponent) within row kGameNumbers. Any text passes
// when the row is absent.
bool game_reads_whole(const Context& ctx, const std::string& text);

// NERR as the current statement begins; a value that a statement derives
// after an error of its own (a name not found, a place not resolved) is not
// checked again.
inline void begin_game_statement(Context& ctx) { ctx.game.errors_before = ctx.diag.NERR; }
inline bool statement_has_error(const Context& ctx) {
  return ctx.diag.NERR > ctx.game.errors_before;
}

// A value that the statement writes into the mission file, reported at
// `column`: message 39 when the game reads it otherwise, else message 42
// when row `row` is given and the value lies outside it (row 0: no range).
// Nothing when the statement has an error already. Gives whether the value
// passed.
bool check_game_value(Context& ctx, long column, const std::string& text,
                      long row);

// A number or count of the current statement within row `row` (message 43
// with the range when beyond it). Gives whether it passed.
bool check_game_count(Context& ctx, long column, double value, long row);

// The house of column 1 (C1IDX, found in library table 7) within row
// kGameHouses: message 42 at column 1 when it is no house of the game.
void check_house_column(Context& ctx);

// The length of the line that KEYLINE would file from OUTV now.
long key_line_length(const Context& ctx);

// A line of `length` characters, filed by the current statement, within
// row kGameLineLength (message 29 at `column`).
void check_line_length(Context& ctx, long column, long length);

// Global number `number` named in column 4 by an event, action or step: at
// the first statement that names it, the warning that it is tested but
// never set (50) or set or cleared but never tested (49), from the uses
// that the first pass saw. (Its range is the range of the statement's
// value.)
void check_global(Context& ctx, long number);

}  // namespace tolk
