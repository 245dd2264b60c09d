// Library table 17, the game's checks: each row the range of values that
// the game reads for one thing (a limit, a number's range, a set of
// numbers). The loader fills GAMEON, GAMELO and GAMEHI; these read them.
#pragma once

#include <string>

namespace tolk {

struct Context;

// Whether the library holds table 17 (the checks without a row of their
// own, such as duplicate keys, then run too).
bool game_checks_on(const Context& ctx);

// Whether the library gives row `row` of table 17 (row 0 is never a check).
bool game_row(const Context& ctx, long row);

// Whether `value` lies within row `row`: GAMELO to GAMEHI. A row whose low
// end lies above its high end wraps through a byte, as the game reads the
// low byte of such a value: GAMELO to 255 and 0 to GAMEHI.
bool in_game_range(const Context& ctx, long row, double value);

// " [low,high]" of row `row`, as the reports append it.
std::string game_range_text(const Context& ctx, long row);

}  // namespace tolk
