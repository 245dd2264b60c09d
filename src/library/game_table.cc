#include "library/game_table.h"

#include "core/context.h"
#include "library/number_text.h"

namespace tolk {

namespace {

// A bound as decimal text, its minus sign kept and no blank in front.
std::string bound_text(double value) {
  std::string text = standard_text_double(value);
  return text[0] == ' ' ? text.substr(1) : text;
}

}  // namespace

std::string range_text(double low, double high) {
  return " [" + bound_text(low) + "," + bound_text(high) + "]";
}

std::string game_range_text(const Context& ctx, long row) {
  return range_text(ctx.lib->game.GAMELO[row], ctx.lib->game.GAMEHI[row]);
}

}  // namespace tolk
