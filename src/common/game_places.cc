#include "common/game_places.h"

#include "common/diagnostics.h"
#include "common/game_rules.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "library/game_table.h"
#include "library/number_text.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// Whole numbers of up to 15 digits are exact in a double.
constexpr size_t kExactDigits = 15;

// The value of `text` when it is digits alone (at least one), else -1.
// Up to 15 digits are summed while they are checked; a longer number is
// read by text_value.
double digits_value(const std::string& text) {
  if (text.empty()) return -1;
  unsigned long long whole = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    whole = whole * 10 + static_cast<unsigned>(c - '0');
  }
  return text.size() <= kExactDigits ? static_cast<double>(whole) : text_value(text);
}

}  // namespace

long check_map_cell(Context& ctx, const std::string& cell, long column) {
  if (!game_row(ctx, kGameCells) || statement_has_error(ctx)) return -1;
  double value = digits_value(cell);
  if (value < 0 || !in_game_range(ctx, kGameCells, value)) {
    report_at(ctx, column, kMsgGameNoMapCell);
    return -1;
  }
  return round_whole(value);
}

namespace {

bool in_frame(const Context& ctx, long cell) {
  double row = static_cast<double>(cell / kMapColumns);
  double column = static_cast<double>(cell % kMapColumns);
  return column >= ctx.frame.MAPX && column <= ctx.frame.MAPX + ctx.frame.MAPW - 1 &&
         row >= ctx.frame.MAPY && row <= ctx.frame.MAPY + ctx.frame.MAPH - 1;
}

bool frame_known(const Context& ctx) {
  return game_checks_on(ctx) && ctx.frame.MAPW > 0 && ctx.frame.MAPH > 0;
}

}  // namespace

void check_in_frame(Context& ctx, long cell) {
  if (frame_known(ctx) && !in_frame(ctx, cell))
    report_warning_at(ctx, 5, kMsgWarnOutsideFrame);
}

void check_area_cell(Context& ctx, const std::string& text,
                     const std::string& trigger, AreaFindings& told) {
  if (told.no_cell) return;
  long cell = check_map_cell(ctx, text, 5);
  if (cell < 0) {
    told.no_cell = statement_has_error(ctx);
    return;
  }
  if (!told.outside && frame_known(ctx) && !in_frame(ctx, cell)) {
    told.outside = true;
    report_warning_at(ctx, 5, kMsgWarnOutsideFrame);
  }
  const std::string& holder = ctx.game.cell_triggers.claim(cell, trigger);
  if (!told.taken && !same_text(holder, trigger)) {
    told.taken = true;
    report_at(ctx, 5, kMsgGameCellTaken);
  }
}

void check_object_place(Context& ctx, bool placed, long sub_cell) {
  long cell = check_map_cell(ctx, ctx.statement.CELL, 5);
  if (cell < 0) return;
  check_in_frame(ctx, cell);
  if (!placed) return;
  bool first = sub_cell < 0 ? ctx.game.occupied.insert(cell).second
                            : ctx.game.infantry.insert({cell, sub_cell}).second;
  if (!first) report_warning_at(ctx, 5, kMsgWarnSharedCell);
}

}  // namespace tolk
