/*
 * Each reader takes its input from the current statement, passes it to a shared check or look-up,
 * and returns the resulting number as text without touching the trigger line. A reported problem
 * does not stop a reader: it still returns a value. check_slot_values comes afterwards, testing
 * the gathered slot values against the game's own ranges.
 */
#include "statements/clause_arguments.h"

#include "common/cell_references.h"
#include "common/field_checks.h"
#include "common/game_rules.h"
#include "common/look_ups.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "library/game_table.h"
#include "library/number_text.h"

namespace tolk {

std::string owner_argument(Context& ctx) {
  if (ctx.statement.FLD[4].empty()) return ctx.statement.C1IDX;
  return numtxt_single(find_owner(*ctx.lib, ctx.statement, ctx.statement.FLD[4], 4, ctx.diag).row);
}

std::string number_argument(Context& ctx, double factor) {
  check_number(ctx, 4);
  // The check sees the column as written, before scaling: 2.5 with a factor of 10 passes through
  // it as 2.5 and is returned as 25.
  return numtxt_double(text_value(ctx.statement.FLD[4]) * factor);
}

std::string bounded_number_argument(Context& ctx, double low, double high) {
  check_number(ctx, 4, low, high);
  return numtxt_double(text_value(ctx.statement.FLD[4]));
}

std::string object_type_argument(Context& ctx, long categories) {
  long row = find_object_type(*ctx.lib, ctx.statement, ctx.statement.FLD[4], 4, categories, ctx.diag);
  // Row 103 gives 3, for example.
  return numtxt_single(row % kRowsPerClass);
}

std::string team_type_argument(Context& ctx, const std::string& name,
                               long column) {
  return numtxt_single(find_team_type(*ctx.lib, ctx.names, ctx.statement, name, column, ctx.diag));
}

std::string trigger_argument(Context& ctx) {
  return numtxt_single(find_trigger(*ctx.lib, ctx.names, ctx.statement, ctx.statement.FLD[4], 4, ctx.diag));
}

std::string global_argument(Context& ctx) {
  long number = find_global(ctx.names, ctx.statement, ctx.statement.FLD[4]);
  check_global(ctx, number);
  return numtxt_single(number);
}

std::string special_weapon_argument(Context& ctx) {
  return numtxt_single(find_special_weapon(*ctx.lib, ctx.statement, ctx.statement.FLD[4], 4, ctx.diag));
}

std::string target_kind_argument(Context& ctx) {
  return numtxt_single(find_target_kind(*ctx.lib, ctx.statement, ctx.statement.FLD[4], 4, ctx.diag));
}

std::string waypoint_argument(Context& ctx) {
  // The location has to be resolved first, since the waypoint is derived from it.
  resolve_location(ctx);
  waypoint_for_cell(ctx);
  return ctx.statement.WPNO;
}

bool check_slot_values(Context& ctx, long row, const SlotValues& values,
                       const std::vector<GameField>& fields) {
  bool passed = true;
  // A row outside the block would land in another block's rows, so it counts as passed.
  if (row < 0 || row >= kGameRowsPerBlock) return passed;
  for (const GameField& field : fields) {
    long game_row_number = field.block + row;
    const SlotValue* written = nullptr;
    // With two values at the same offset, the last one wins.
    for (const SlotValue& value : values)
      if (value.offset == field.offset) written = &value;
    // &= does not short-circuit, so later fields are still checked after one fails.
    if (written)
      passed &= check_game_value(ctx, field.column, written->text, game_row_number);
    else if (game_row(ctx, game_row_number))
      passed &= check_game_value(ctx, 3, "-1", game_row_number);
  }
  return passed;
}

}  // namespace tolk
