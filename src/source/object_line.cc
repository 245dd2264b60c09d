#include "source/object_line.h"

#include "core/shared_rules.h"
#include "core/context.h"
#include "library/line_splitter.h"
#include "library/number_text.h"
#include "library/text_helpers.h"
#include "common/look_ups.h"

namespace tolk {

namespace {

// The direction name of a game direction value f (0 to 255): DNAM(k) with k
// = f / kFacingStep rounded, a half to the even neighbour. A value whose k lies
// outside the compass table gives "?", which the object statement reports.
std::string direction_name(const Context& ctx, const std::string& value) {
  long k = round_whole(text_value(value) / kFacingStep);
  return ctx.lib->DNAM.holds(k) ? ctx.lib->DNAM[k] : "?";
}

// FLD(11) := MNAM of the first order MTXT(0..22) equal to `order`, else "?".
void set_order(Context& ctx, const std::string& order) {
  ctx.statement.FLD[11] = "?";
  for (long i = 0; i <= kLastOrderRow; i++) {
    if (ctx.lib->MTXT[i] == order) {
      ctx.statement.FLD[11] = ctx.lib->MNAM[i];
      return;
    }
  }
}

}  // namespace

// key=owner,type,percentage,cell,... in the game's form; the category of the
// type decides where the later values go.
void convert_object_line(Context& ctx, const std::string& line) {
  split_key_line(ctx, line);
  const Table<std::string>& F = ctx.split_fields;

  // The type is only searched here; its statement reports it when compiled.
  // The search leaves HIT as it was: the statement must find the same row
  // as it will in its column form, which is cut without a search.
  long kept_hit = ctx.statement.HIT;
  long category = whole_part(ctx.lib->TYCAT[search_object_type(*ctx.lib, ctx.statement, F[2])] / 100.0);
  ctx.statement.HIT = kept_hit;

  for (long k = 1; k <= kLastColumn; k++) ctx.statement.FLD[k].clear();
  ctx.statement.FLD[1] = "?";
  ctx.statement.FLD[3] = "?";
  for (long i = 0; i <= kLastOwnerRow; i++) {
    if (ctx.lib->HTXT[i] == F[1]) {
      ctx.statement.FLD[1] = ctx.lib->HNAM[i];
      break;
    }
  }
  for (long i = 0; i <= kLastObjectTypeRow; i++) {
    if (ctx.lib->TYNAM[i] == F[2]) {
      ctx.statement.FLD[3] = ctx.lib->TYNAM2[i];
      break;
    }
  }
  ctx.statement.FLD[2] = kObjectKeyword;
  ctx.statement.FLD[5] = F[4];
  // The game writes the strength from 0 to 256; the scale is taken at
  // single precision, the division in double.
  double percent = text_value(F[3]) / kStrengthScale + 0.5;
  ctx.statement.FLD[8] = whole_text(whole_part(percent));

  if (category >= 3) {
    ctx.statement.FLD[4] = F[8];
    ctx.statement.FLD[9] = direction_name(ctx, F[5]);
    set_order(ctx, F[6]);
  } else if (category == 2) {
    ctx.statement.FLD[4] = F[9];
    ctx.statement.FLD[9] = direction_name(ctx, F[7]);
    ctx.statement.FLD[10] = F[5];
    set_order(ctx, F[6]);
  } else {
    ctx.statement.FLD[4] = F[10];
    ctx.statement.FLD[9] = direction_name(ctx, F[5]);
    ctx.statement.FLD[10] = F[7];
    ctx.statement.FLD[11] = F[9] + (F[8] == "1" ? "R" : "");
  }
}

// 78 positions; each column's text from its own start on, so a later column
// overwrites an overlong earlier one; nothing beyond position 78.
std::string column_form(Context& ctx, const std::string& line) {
  convert_object_line(ctx, line);
  std::string form(kStatementWidth, ' ');
  for (long k = 1; k <= kLastColumn; k++) {
    const std::string& text = ctx.statement.FLD[k];
    for (size_t j = 0; j < text.size(); j++) {
      long position = ctx.lib->COLS[k] + static_cast<long>(j);
      if (position > kStatementWidth) break;
      if (position >= 1) form[static_cast<size_t>(position - 1)] = text[j];
    }
  }
  return trim_trailing(form);
}

std::string rewritten_object_line(Context& ctx, const std::string& line,
                                  const std::string& physical) {
  std::string form = column_form(ctx, line);
  // A form with "=" among its first five characters (an owner's name that
  // holds one) would be taken for a pasted line again.
  if (is_object_line(form)) return physical;
  for (long k = 1; k <= kLastColumn; k++) {
    std::string read_back = to_upper(trim(cut(form, ctx.lib->COLS[k], ctx.lib->COLW[k])));
    if (read_back != to_upper(trim(ctx.statement.FLD[k]))) return physical;
  }
  // The designer's ";" remark goes with the line. A remark holding a
  // backquote may hold a text, which is numbered by column 4 of its line:
  // the column form would give it another number, so such a line is kept.
  size_t remark = physical.find(';');
  if (remark == std::string::npos) return form;
  if (physical.find('`', remark) != std::string::npos) return physical;
  return form + " " + physical.substr(remark);
}

}  // namespace tolk
