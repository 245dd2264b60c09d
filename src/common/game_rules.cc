#include "common/game_rules.h"

#include <algorithm>
#include <string>

#include "common/near_names.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "library/game_table.h"
#include "library/number_text.h"

namespace tolk {

namespace {

// A sign and at least one digit, and nothing else.
bool plain_digits(const std::string& text) {
  size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (start == text.size()) return false;
  return text.find_first_not_of("0123456789", start) == std::string::npos;
}

// The warning `message` at column 4 for global `number`, with the nearest
// names of the globals that have the use it lacks (`lacking`, a GlobalUse
// bit): a misspelt name is a global of its own, set or tested nowhere else.
void report_global(Context& ctx, long number, long message, int lacking) {
  if (!reports(*ctx.lib, ctx.diag, message)) return;
  Diagnostic diagnostic =
      diagnostic_at(*ctx.lib, ctx.statement, 4, message, Severity::kWarning);
  NearNames near(ctx.names.GNAM[number]);
  long last = std::min({ctx.names.NGLOB, ctx.names.GNAM.upper(), ctx.game.global_use.upper()});
  for (long i = 1; i <= last; i++)
    if ((ctx.game.global_use[i] & lacking) != 0) near.offer(ctx.names.GNAM[i]);
  std::string note = did_you_mean(near.nearest());
  if (!note.empty()) diagnostic.notes.push_back(note);
  report(*ctx.lib, ctx.diag, std::move(diagnostic));
}

}  // namespace

void report_game_range(Context& ctx, long column, long message, long row,
                       Severity severity) {
  report_at(ctx, column, message, game_range_text(ctx, row), severity);
}

bool game_reads_whole(const Context& ctx, const std::string& text) {
  if (!game_row(ctx, kGameNumbers)) return true;
  return plain_digits(text) && in_game_range(ctx, kGameNumbers, text_value(text));
}

bool check_game_value(Context& ctx, long column, const std::string& text,
                      long row) {
  if (!game_checks_on(ctx) || statement_has_error(ctx)) return true;
  if (!game_reads_whole(ctx, text)) {
    report_at(ctx, column, kMsgGameFraction);
    return false;
  }
  if (game_row(ctx, row) && !in_game_range(ctx, row, text_value(text))) {
    report_game_range(ctx, column, kMsgGameRange, row);
    return false;
  }
  return true;
}

bool check_game_count(Context& ctx, long column, double value, long row) {
  if (!game_row(ctx, row) || in_game_range(ctx, row, value)) return true;
  report_game_range(ctx, column, kMsgGameTooMany, row);
  return false;
}

void check_house_column(Context& ctx) {
  if (!game_row(ctx, kGameHouses)) return;
  long row = round_whole(text_value(ctx.statement.C1IDX));
  // An owner that column 1 does not name is told so by its look-up.
  if (!ctx.lib->HNAM.holds(row) || ctx.lib->HNAM[row] != ctx.statement.FLD[1]) return;
  if (!in_game_range(ctx, kGameHouses, static_cast<double>(row)))
    report_game_range(ctx, 1, kMsgGameRange, kGameHouses);
}

// OUTV(0) "=" OUTV(1) "," ... up to the value before the first empty one,
// the first value counted even when empty.
long key_line_length(const Context& ctx) {
  long length = static_cast<long>(ctx.store.OUTV[0].size());
  long last = ctx.store.OUTV.upper();
  for (long i = 1; i <= last; i++) {
    length += 1 + static_cast<long>(ctx.store.OUTV[i].size());
    if (i < last && ctx.store.OUTV[i + 1].empty()) break;
  }
  return length;
}

void check_line_length(Context& ctx, long column, long length) {
  if (!game_row(ctx, kGameLineLength)) return;
  if (!in_game_range(ctx, kGameLineLength, static_cast<double>(length)))
    report_at(ctx, column, kMsgGameLineTooLong);
}

void check_global(Context& ctx, long number) {
  if (!game_checks_on(ctx) || statement_has_error(ctx) || ctx.game.unread_statement) return;
  GameCheckState& game = ctx.game;
  if (!game.global_use.holds(number) || game.global_told[number]) return;
  int use = game.global_use[number];
  game.global_told[number] = 1;
  if ((use & kGlobalTested) != 0 && (use & kGlobalSet) == 0)
    report_global(ctx, number, kMsgWarnGlobalUnset, kGlobalSet);
  else if ((use & kGlobalTested) == 0 && use != 0)
    report_global(ctx, number, kMsgWarnGlobalUntested, kGlobalTested);
}

}  // namespace tolk
