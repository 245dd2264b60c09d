#include "source/dispatcher.h"

#include <algorithm>

#include "common/cell_references.h"
#include "common/diagnostics.h"
#include "common/field_checks.h"
#include "common/game_rules.h"
#include "common/look_ups.h"
#include "common/near_names.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "library/number_text.h"
#include "common/keyword_match.h"
#include "source/source_reader.h"
#include "statements/action_clause.h"
#include "statements/cell_statement.h"
#include "statements/event_clause.h"
#include "statements/placed_object.h"
#include "statements/statement_groups.h"
#include "statements/team_type.h"
#include "statements/trigger_header.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

using Compiler = void (*)(const Library&, Context&, ObjectGroup&, const CurrentTrigger&);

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

// The categories that a statement of keyword 8 places.
constexpr long kPlacedCategories = kStructureBit | kInfantryBit | kUnitBit | kShipBit;

// Definitions of this statement that the first pass had no room for.
void report_refused(Context& ctx) {
  auto found = ctx.names.refused.equal_range(ctx.statement.number);
  for (auto it = found.first; it != found.second; ++it)
    report_at(ctx, it->second, kMsgTableFull);
}

// Keyword 8: the object type of column 3 decides the category and so the
// compiler; the statement's object_type_row keeps the type for it.
void compile_object(Context& ctx, StatementGroups& groups) {
  ctx.statement.object_type_row = find_object_type(*ctx.lib, ctx.statement, ctx.statement.FLD[3], 3, kPlacedCategories, ctx.diag);
  long category = whole_part(ctx.lib->TYCAT[ctx.statement.object_type_row] / 100.0);
  if (category >= 0 && category <= 5 && kObjectCompilers[category])
    kObjectCompilers[category](*ctx.lib, ctx, groups.objects, groups.trigger.current);
}

// Each keyword is asked for on its own, in the order the language gives.
void compile(Context& ctx, StatementGroups& groups, const KeywordMatch& kw) {
  const Library& lib = *ctx.lib;
  const CurrentTrigger& trigger = groups.trigger.current;
  if (kw.is(kKwItem)) compile_object(ctx, groups);
  if (kw.is(kKwCell)) compile_cell_statement(ctx, trigger);
  if (kw.is(kKwTrigger)) compile_trigger_header(lib, ctx, groups.trigger);
  if (kw.is(kKwEvent) || kw.is(kKwAnd) || kw.is(kKwOr))
    compile_event_clause(lib, ctx, groups.trigger);
  if (kw.is(kKwAction)) compile_action_clause(lib, ctx, groups.trigger);
  if (kw.is(kKwTeam)) compile_team_type_header(lib, ctx, groups.team, trigger.number());
  if (kw.is(kKwMember)) compile_team_member(lib, ctx, groups.team);
  if (kw.is(kKwStep)) compile_team_step(lib, ctx, groups.team);
}

// Message 15 at column 2: with a note that names the keywords when column 2
// holds none of them (a misspelt keyword), and the nearest of them.
void report_out_of_order(Context& ctx, const KeywordMatch& kw) {
  const Library& lib = *ctx.lib;
  if (!reports(lib, ctx.diag, kMsgOutOfOrder)) return;
  Diagnostic diagnostic = diagnostic_at(lib, ctx.statement, 2, kMsgOutOfOrder);
  const std::string& word = ctx.statement.FLD[2];
  if (kw.first() < 0 && !word.empty()) {
    std::string keywords;
    NearNames near(word);
    for (long k = kFirstKeyword; k <= kLastKeyword; k++) {
      keywords += (keywords.empty() ? "" : ", ") + lib.KW[k];
      near.offer(lib.KW[k]);
    }
    diagnostic.notes.push_back("'" + word + "' is no keyword (" + keywords + ")");
    std::vector<std::string> nearest = near.nearest();
    std::string note = did_you_mean(nearest);
    if (!note.empty()) diagnostic.notes.push_back(note);
    if (nearest.size() == 1) diagnostic.fix = nearest.front();
  }
  report(lib, ctx.diag, std::move(diagnostic));
}

// The order check of column 2's keywords `kw`.
// The rows of table 5 for the state ORD, in order, up to the first row of a
// higher state (the loader's index of them: library order_rules).
void check_order(Context& ctx, const KeywordMatch& kw) {
  if (ctx.reader.ORD <= 0) return;
  const Library& lib = *ctx.lib;
  long state = ctx.reader.ORD;
  auto rules = std::lower_bound(
      lib.order_rules.begin(), lib.order_rules.end(), state,
      [](const std::pair<long, std::vector<long>>& rule, long s) { return rule.first < s; });
  if (rules != lib.order_rules.end() && rules->first == state) {
    for (long i : rules->second) {
      if (kw.is(lib.SEQKW[i])) {
        ctx.reader.ORD = lib.SEQNX[i];
        return;
      }
    }
  }
  ctx.reader.ORD = 0;
  report_out_of_order(ctx, kw);
}

// The defaults for column 2's keywords `kw` (its first keyword index);
// gives whether column 2 itself was filled.
// The rows of table 4 before its first of column 0 that fill a column of
// the keyword k (the loader's index of them: library keyword_defaults).
bool apply_column_defaults(Context& ctx, const KeywordMatch& kw) {
  long k = kw.first();
  if (k < 0) return false;
  bool keyword_filled = false;
  const Library& lib = *ctx.lib;
  Table<std::string>& FLD = ctx.statement.FLD;
  if (static_cast<size_t>(k) >= lib.keyword_defaults.size()) fail(kSubscriptOutOfRange);
  for (long i : lib.keyword_defaults[static_cast<size_t>(k)]) {
    long column = lib.CDFCOL[i];
    if (!FLD[column].empty()) continue;
    FLD[column] = lib.CDFTXT[i];
    if (column == 2) keyword_filled = true;
  }
  return keyword_filled;
}

}  // namespace

void check_order(Context& ctx) { check_order(ctx, KeywordMatch(ctx, ctx.statement.FLD[2])); }

void apply_column_defaults(Context& ctx) {
  apply_column_defaults(ctx, KeywordMatch(ctx, ctx.statement.FLD[2]));
}

// Column 2 is compared with the keywords once for the order check and the
// defaults, and again only when a default filled it.
void dispatch_statement(Context& ctx, StatementGroups& groups, std::string_view line,
                        std::string_view trigger, bool at_end) {
  begin_game_statement(ctx);
  take_columns(ctx, line);
  KeywordMatch kw(ctx, ctx.statement.FLD[2]);
  check_order(ctx, kw);
  if (apply_column_defaults(ctx, kw)) kw = KeywordMatch(ctx, ctx.statement.FLD[2]);
  check_number(ctx, 6, -kOffsetLimit, kOffsetLimit);
  check_number(ctx, 7, -kOffsetLimit, kOffsetLimit);
  compute_nextkw(ctx, trigger, at_end);
  report_refused(ctx);
  compile(ctx, groups, kw);
}

}  // namespace tolk
