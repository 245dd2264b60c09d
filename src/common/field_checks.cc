#include "common/field_checks.h"

#include "common/diagnostics.h"
#include "core/context.h"
#include "core/messages.h"
#include "library/number_text.h"

namespace tolk {

namespace {

// A bound as decimal text, its minus sign kept and no blank in front.
std::string bound_text(double value) {
  std::string text = standard_text_double(value);
  return text[0] == ' ' ? text.substr(1) : text;
}

}  // namespace

void check_number(Context& ctx, long column) {
  const std::string& field = ctx.FLD[column];
  if (!field.empty() && field != "0" && text_value(field) == 0)
    report_at(ctx, column, kMsgNotANumber);
}

void check_number(Context& ctx, long column, double low, double high) {
  check_number(ctx, column);
  double value = text_value(ctx.FLD[column]);
  if (value < low || value > high)
    report_lengthened(ctx, column, kMsgOutOfRange,
                      " [" + bound_text(low) + "," + bound_text(high) + "]");
}

void check_chars(Context& ctx, long column, const std::string& allowed) {
  if (allowed.empty()) return;
  for (char c : ctx.FLD[column]) {
    if (allowed.find(c) != std::string::npos) continue;
    report_lengthened(ctx, column, kMsgBadCharacter, " [" + allowed + "]");
    return;
  }
}

void check_place(Context& ctx) {
  if (ctx.FLD[5].empty() && ctx.FLD[6].empty() && ctx.FLD[7].empty())
    report_at(ctx, 5, kMsgNoLocation);
}

}  // namespace tolk
