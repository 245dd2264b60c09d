#include "source/dispatcher.h"

#include "context.h"
#include "library/number_text.h"
#include "source/diagnostics.h"
#include "source/first_pass.h"
#include "source/source_reader.h"
#include "statements/field_checks.h"
#include "statements/field_validators.h"

namespace tolk {

namespace {

using Compiler = void (*)(Context&);

// The statement compilers, each reached by its keyword. A place that is
// still empty compiles nothing: its statements are cut, checked and
// annotated like all others and then passed over.
const Compiler kObjectCompilers[6] = {
    nullptr,  // category 0: no object statement
    nullptr,  // category 1: structures and the base list
    nullptr,  // category 2: infantry
    nullptr,  // category 3: units
    nullptr,  // category 4: no object statement
    nullptr,  // category 5: ships
};
const Compiler kCellStatement = nullptr;    // keyword 9: waypoints, cell areas
const Compiler kTriggerHeader = nullptr;    // keyword 0
const Compiler kEventClause = nullptr;      // keywords 1 to 3
const Compiler kActionClause = nullptr;     // keyword 4
const Compiler kTeamTypeHeader = nullptr;   // keyword 5
const Compiler kTeamTypeMember = nullptr;   // keyword 6
const Compiler kTeamTypeStep = nullptr;     // keyword 7

void run(Compiler compiler, Context& ctx) {
  if (compiler) compiler(ctx);
}

// KW(k) for the keyword indices 0 to 9 that the language has; a text that
// matches no column for any other index.
bool is_keyword(const Context& ctx, long k, const std::string& text) {
  return k >= 0 && k <= 9 && ctx.KW[k] == text;
}

// The first k from 0 to 9 with KW(k) equal to column 2, -1 when none is.
long keyword_index(const Context& ctx) {
  for (long k = 0; k <= 9; k++)
    if (ctx.KW[k] == ctx.FLD[2]) return k;
  return -1;
}

void check_offset(Context& ctx, long column) {
  ctx.COLNO = column;
  ctx.LOBOUND = -127;
  ctx.HIBOUND = 127;
  CHECK_NUMBER(ctx);
}

// Definitions of this statement that the first pass had no room for.
void report_refused(Context& ctx) {
  auto found = ctx.refused.equal_range(ctx.statement_number);
  for (auto it = found.first; it != found.second; ++it)
    report_at(ctx, it->second, kTableFullMessage);
}

// Keyword 8: the object type of column 3 decides the category and so the
// compiler; TYPEIDX keeps the type for it.
void compile_object(Context& ctx) {
  ctx.PROBE = ctx.FLD[3];
  ctx.COLNO = 3;
  ctx.TYPEMASK = 23;  // categories 1, 2, 3 and 5
  FIND_TYPE(ctx);
  ctx.TYPEIDX = ctx.HIT;
  long category = whole_part(ctx.TYCAT[ctx.TYPEIDX] / 100.0);
  if (category >= 0 && category <= 5) run(kObjectCompilers[category], ctx);
}

// Each keyword is compared on its own, in the order the language gives.
void compile(Context& ctx) {
  const std::string& kw = ctx.FLD[2];
  const Table<std::string>& KW = ctx.KW;
  if (kw == KW[8]) compile_object(ctx);
  if (kw == KW[9]) run(kCellStatement, ctx);
  if (kw == KW[0]) run(kTriggerHeader, ctx);
  if (kw == KW[1] || kw == KW[2] || kw == KW[3]) run(kEventClause, ctx);
  if (kw == KW[4]) run(kActionClause, ctx);
  if (kw == KW[5]) run(kTeamTypeHeader, ctx);
  if (kw == KW[6]) run(kTeamTypeMember, ctx);
  if (kw == KW[7]) run(kTeamTypeStep, ctx);
}

}  // namespace

void check_order(Context& ctx) {
  if (ctx.ORD <= 0) return;
  for (long i = 0; i <= 31; i++) {
    if (ctx.SEQST[i] > ctx.ORD) break;
    if (ctx.SEQST[i] == ctx.ORD && is_keyword(ctx, ctx.SEQKW[i], ctx.FLD[2])) {
      ctx.ORD = ctx.SEQNX[i];
      return;
    }
  }
  ctx.ORD = 0;
  report_at(ctx, 2, 15);
}

void apply_column_defaults(Context& ctx) {
  long k = keyword_index(ctx);
  if (k < 0) return;
  for (long i = 0; i <= 30 && ctx.CDFCOL[i] != 0; i++) {
    long column = ctx.CDFCOL[i];
    if (ctx.CDFKW[i] != k || column < 1 || column > 11) continue;
    if (ctx.FLD[column].empty()) ctx.FLD[column] = ctx.CDFTXT[i];
  }
}

void dispatch_statement(Context& ctx, const std::string& line,
                        const std::string& trigger, bool at_end) {
  cut_columns(ctx, line);
  check_order(ctx);
  apply_column_defaults(ctx);
  check_offset(ctx, 6);
  check_offset(ctx, 7);
  compute_nextkw(ctx, trigger, at_end);
  report_refused(ctx);
  compile(ctx);
}

}  // namespace tolk
