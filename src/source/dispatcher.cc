#include "source/dispatcher.h"

#include "common/cell_references.h"
#include "common/diagnostics.h"
#include "common/field_checks.h"
#include "common/game_rules.h"
#include "common/look_ups.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "library/number_text.h"
#include "source/source_reader.h"
#include "statements/action_clause.h"
#include "statements/cell_statement.h"
#include "statements/event_clause.h"
#include "statements/placed_object.h"
#include "statements/team_type.h"
#include "statements/trigger_header.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

using Compiler = void (*)(Context&);

// The object compilers by category (the hundreds digit of TYCAT): none for
// categories 0 and 4.
const Compiler kObjectCompilers[6] = {
    nullptr,            // category 0: no object statement
    compile_structure,  // category 1: structures and the base list
    compile_infantry,   // category 2: infantry
    compile_unit,       // category 3: units
    nullptr,            // category 4: no object statement
    compile_ship,       // category 5: ships
};

// The rows of library table 5 and 4 that the order check and the column
// defaults go through.
constexpr long kLastOrderRule = 31;
constexpr long kLastColumnDefault = 30;

// The categories that a statement of keyword 8 places.
constexpr long kPlacedCategories = kStructureBit | kInfantryBit | kUnitBit | kShipBit;

// KW(k) for the keyword indices that the language has; a text that matches
// no column for any other index.
bool is_keyword(const Context& ctx, long k, const std::string& text) {
  return k >= kFirstKeyword && k <= kLastKeyword && same_text(ctx.KW[k], text);
}

// The first keyword index whose KW(k) equals column 2, -1 when none does.
long keyword_index(const Context& ctx) {
  for (long k = kFirstKeyword; k <= kLastKeyword; k++)
    if (same_text(ctx.KW[k], ctx.FLD[2])) return k;
  return -1;
}

// Definitions of this statement that the first pass had no room for.
void report_refused(Context& ctx) {
  auto found = ctx.refused.equal_range(ctx.statement_number);
  for (auto it = found.first; it != found.second; ++it)
    report_at(ctx, it->second, kMsgTableFull);
}

// Keyword 8: the object type of column 3 decides the category and so the
// compiler; TYPEIDX keeps the type for it.
void compile_object(Context& ctx) {
  ctx.TYPEIDX = find_object_type(ctx, ctx.FLD[3], 3, kPlacedCategories);
  long category = whole_part(ctx.TYCAT[ctx.TYPEIDX] / 100.0);
  if (category >= 0 && category <= 5 && kObjectCompilers[category])
    kObjectCompilers[category](ctx);
}

// Each keyword is compared on its own, in the order the language gives.
void compile(Context& ctx) {
  const std::string& kw = ctx.FLD[2];
  const Table<std::string>& KW = ctx.KW;
  if (same_text(kw, KW[kKwItem])) compile_object(ctx);
  if (same_text(kw, KW[kKwCell])) compile_cell_statement(ctx);
  if (same_text(kw, KW[kKwTrigger])) compile_trigger_header(ctx);
  if (same_text(kw, KW[kKwEvent]) || same_text(kw, KW[kKwAnd]) ||
      same_text(kw, KW[kKwOr]))
    compile_event_clause(ctx);
  if (same_text(kw, KW[kKwAction])) compile_action_clause(ctx);
  if (same_text(kw, KW[kKwTeam])) compile_team_type_header(ctx);
  if (same_text(kw, KW[kKwMember])) compile_team_member(ctx);
  if (same_text(kw, KW[kKwStep])) compile_team_step(ctx);
}

}  // namespace

void check_order(Context& ctx) {
  if (ctx.ORD <= 0) return;
  for (long i = 0; i <= kLastOrderRule; i++) {
    if (ctx.SEQST[i] > ctx.ORD) break;
    if (ctx.SEQST[i] == ctx.ORD && is_keyword(ctx, ctx.SEQKW[i], ctx.FLD[2])) {
      ctx.ORD = ctx.SEQNX[i];
      return;
    }
  }
  ctx.ORD = 0;
  report_at(ctx, 2, kMsgOutOfOrder);
}

void apply_column_defaults(Context& ctx) {
  long k = keyword_index(ctx);
  if (k < 0) return;
  for (long i = 0; i <= kLastColumnDefault && ctx.CDFCOL[i] != 0; i++) {
    long column = ctx.CDFCOL[i];
    if (ctx.CDFKW[i] != k || column < 1 || column > ctx.FLD.upper()) continue;
    if (ctx.FLD[column].empty()) ctx.FLD[column] = ctx.CDFTXT[i];
  }
}

void dispatch_statement(Context& ctx, const std::string& line,
                        std::string_view trigger, bool at_end) {
  begin_game_statement(ctx);
  cut_columns(ctx, line);
  check_order(ctx);
  apply_column_defaults(ctx);
  check_number(ctx, 6, -kOffsetLimit, kOffsetLimit);
  check_number(ctx, 7, -kOffsetLimit, kOffsetLimit);
  compute_nextkw(ctx, trigger, at_end);
  report_refused(ctx);
  compile(ctx);
}

}  // namespace tolk
