#include "library/game_table.h"

#include "core/context.h"
#include "library/number_text.h"

namespace tolk {

namespace {

// The highest value of a byte, through which a wrapping range runs.
constexpr double kLastByteValue = 255;

// A bound as decimal text, its minus sign kept and no blank in front.
std::string bound_text(double value) {
  std::string text = standard_text_double(value);
  return text[0] == ' ' ? text.substr(1) : text;
}

}  // namespace

bool game_checks_on(const Context& ctx) { return ctx.game_checks; }

bool game_row(const Context& ctx, long row) {
  return ctx.game_checks && row > 0 && ctx.GAMEON.holds(row) && ctx.GAMEON[row] != 0;
}

bool in_game_range(const Context& ctx, long row, double value) {
  double low = ctx.GAMELO[row];
  double high = ctx.GAMEHI[row];
  if (low <= high) return value >= low && value <= high;
  return value >= 0 && value <= kLastByteValue && (value >= low || value <= high);
}

std::string game_range_text(const Context& ctx, long row) {
  return " [" + bound_text(ctx.GAMELO[row]) + "," + bound_text(ctx.GAMEHI[row]) + "]";
}

}  // namespace tolk
