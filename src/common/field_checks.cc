#include "common/field_checks.h"

#include "common/diagnostics.h"
#include "core/context.h"
#include "core/messages.h"
#include "library/game_table.h"
#include "library/number_text.h"

namespace tolk {

namespace {

// Whether `field` is the text "0".
bool is_zero_text(const std::string& field) {
  return field.size() == 1 && field[0] == '0';
}

// The value of `field` (FLD(column)), after message 6 when it holds text
// that is no number.
double checked_value(Context& ctx, long column, const std::string& field) {
  if (field.empty()) return 0;
  double value = text_value(field);
  if (value == 0 && !is_zero_text(field)) report_at(ctx, column, kMsgNotANumber);
  return value;
}

}  // namespace

void check_number(Context& ctx, long column) {
  checked_value(ctx, column, ctx.statement.FLD[column]);
}

// (The column is read once for both checks.)
void check_number(Context& ctx, long column, double low, double high) {
  double value = checked_value(ctx, column, ctx.statement.FLD[column]);
  if (value < low || value > high)
    report_at(ctx, column, kMsgOutOfRange, range_text(low, high));
}

void check_chars(Context& ctx, long column, std::string_view allowed) {
  if (allowed.empty()) return;
  for (char c : ctx.statement.FLD[column]) {
    if (allowed.find(c) != std::string_view::npos) continue;
    report_at(ctx, column, kMsgBadCharacter, " [" + std::string(allowed) + "]");
    return;
  }
}

void check_place(Context& ctx) {
  if (ctx.statement.FLD[5].empty() && ctx.statement.FLD[6].empty() && ctx.statement.FLD[7].empty())
    report_at(ctx, 5, kMsgNoLocation);
}

}  // namespace tolk
