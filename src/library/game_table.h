// Library table 17, the game's checks: each row the range of values that
// the game reads for one thing (a limit, a number's range, a set of
// numbers). The loader fills GAMEON, GAMELO and GAMEHI; these read them.
// (Inline: the checks ask them for every cell and every line.)
#pragma once

#include <string>

#include "core/context.h"

namespace tolk {

// The highest value of a byte, through which a wrapping range runs.
constexpr double kLastByteValue = 255;

// Whether the library holds table 17 (the checks without a row of their
// own, such as duplicate keys, then run too).
inline bool game_checks_on(const Context& ctx) { return ctx.lib->game.present; }

// Whether the library gives row `row` of table 17 (row 0 is never a check).
inline bool game_row(const Context& ctx, long row) {
  return ctx.lib->game.present && row > 0 && ctx.lib->game.GAMEON.holds(row) && ctx.lib->game.GAMEON[row] != 0;
}

// Whether `value` lies within row `row`: GAMELO to GAMEHI. A row whose low
// end lies above its high end wraps through a byte, as the game reads the
// low byte of such a value: GAMELO to 255 and 0 to GAMEHI.
inline bool in_game_range(const Context& ctx, long row, double value) {
  double low = ctx.lib->game.GAMELO[row];
  double high = ctx.lib->game.GAMEHI[row];
  if (low <= high) return value >= low && value <= high;
  return value >= 0 && value <= kLastByteValue && (value >= low || value <= high);
}

// " [low,high]" for the bounds `low` and `high` as decimal text (a minus
// sign kept, no blank in front), as the reports of a range append it.
std::string range_text(double low, double high);

// range_text of row `row`.
std::string game_range_text(const Context& ctx, long row);

}  // namespace tolk
