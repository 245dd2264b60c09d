#include "statements/field_checks.h"

#include "context.h"
#include "library/number_text.h"
#include "source/diagnostics.h"

namespace tolk {

namespace {

constexpr double kNoRange = 99999;

// Reports `message` at COLNO with `suffix` appended to its text for this one
// report; the library's text is back afterwards, also when the report fails.
void report_lengthened(Context& ctx, long message, const std::string& suffix) {
  struct Restore {
    std::string& text;
    std::string saved;
    ~Restore() { text = saved; }
  } restore{ctx.MSG[message], ctx.MSG[message]};
  restore.text += suffix;
  report_at(ctx, ctx.COLNO, message);
}

// A bound as decimal text, its minus sign kept and no blank in front.
std::string bound_text(double value) {
  std::string text = standard_text_double(value);
  return text[0] == ' ' ? text.substr(1) : text;
}

}  // namespace

void CHECK_NUMBER(Context& ctx) {
  const std::string field = ctx.FLD[ctx.COLNO];
  double value = text_value(field);
  if (!field.empty() && field != "0" && value == 0) report_at(ctx, ctx.COLNO, 12);
  if (ctx.HIBOUND != kNoRange && (value < ctx.LOBOUND || value > ctx.HIBOUND))
    report_lengthened(ctx, 13,
                      " [" + bound_text(ctx.LOBOUND) + "," +
                          bound_text(ctx.HIBOUND) + "]");
  ctx.LOBOUND = 0;
  ctx.HIBOUND = kNoRange;
}

void CHECK_CHARS(Context& ctx) {
  if (!ctx.CHARSET.empty()) {
    for (char c : ctx.FLD[ctx.COLNO]) {
      if (ctx.CHARSET.find(c) != std::string::npos) continue;
      report_lengthened(ctx, 14, " [" + ctx.CHARSET + "]");
      break;
    }
  }
  ctx.CHARSET.clear();
}

void CHECK_PLACE(Context& ctx) {
  if (ctx.FLD[5].empty() && ctx.FLD[6].empty() && ctx.FLD[7].empty())
    report_at(ctx, 5, 24);
}

}  // namespace tolk
