#include "source/first_pass.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/context.h"
#include "core/library_rows.h"
#include "core/sections.h"
#include "library/library_file.h"
#include "library/number_text.h"
#include "library/record_store.h"
#include "common/cell_references.h"
#include "source/game_notes.h"
#include "common/keyword_match.h"
#include "source/source_reader.h"
#include "statements/trigger_line.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The definition of the current statement has no place in its table; the
// second pass reports it at `column`.
void refuse(Context& ctx, long column) {
  ctx.refused.emplace(ctx.statement_number, column);
}

// Files a passed-through line; one that the store cuts is kept for the second
// pass to report.
void file_line(Context& ctx, const std::string& line) {
  if (line.size() > kLongestFiledLine) ctx.cut_lines.insert(ctx.statement_number);
  store_line(ctx, ctx.SECIDX, line);
}

// The last trigger number that can be given: TNAM's last entry, the last
// number that a symbol's three digits hold, and the last line that the share
// of "[Trigs]" in the record store holds behind its empty line and header
// (each trigger number is filed as one line of one record).
long last_trigger_number(const Context& ctx) {
  long lines = ctx.SCNT[kTriggerSection] - kSectionHeadRecords;
  return std::min({ctx.TNAM.upper(), kLastTriggerNumber, lines - 1});
}

// One more trigger number, named `name`, while there is one to give.
void count_trigger(Context& ctx, const std::string& name, long column) {
  if (ctx.NTRIG + 1 > last_trigger_number(ctx)) {
    refuse(ctx, column);
    return;
  }
  ctx.NTRIG++;
  ctx.TNAM[ctx.NTRIG] = name;
}

// A team type's symbol carries its number in three digits: t000 to t999.
constexpr long kLastTeamTypeNumber = 999;

// One more team type number, named by column 3, while TTNAM has room for it
// and the number has three digits.
void count_team_type(Context& ctx) {
  if (ctx.NTT + 1 > ctx.TTNAM.upper() || ctx.NTT + 1 > kLastTeamTypeNumber) {
    refuse(ctx, 3);
    return;
  }
  ctx.NTT++;
  ctx.TTNAM[ctx.NTT] = ctx.FLD[3];
}

// A named cell: column 4 the name, column 5 the base (a cell number, "0",
// "^", "@" + position or another cell's name), columns 6 and 7 the offset in
// rows and columns.
void define_cell(Context& ctx) {
  Table<std::string>& FLD = ctx.FLD;
  if (!FLD[5].empty() && FLD[5][0] == '@') FLD[5] = named_position(ctx, FLD[5]);
  if (ctx.NCELL >= ctx.CNAM.upper()) {
    refuse(ctx, 4);
    return;
  }
  long n = ++ctx.NCELL;
  ctx.CNAM[n] = FLD[4];
  ctx.CPOS[n] = FLD[5];
  ctx.CNS[n] = to_single(text_value(FLD[6]));
  ctx.CWE[n] = to_single(text_value(FLD[7]));
  bool explicit_waypoint = same_text(FLD[2], ctx.KW[kKwCell]) && !FLD[3].empty();
  ctx.CPRO[n] = explicit_waypoint ? to_single(text_value(FLD[3])) : -1.0f;
  if (ctx.CPOS[n].empty()) ctx.CPOS[n] = "0";
  if (ctx.CPOS[n] == "^") {
    // Continues the entry before it (an empty one for the first cell).
    ctx.CPOS[n] = ctx.CPOS[n - 1];
    ctx.CNS[n] += ctx.CNS[n - 1];
    ctx.CWE[n] += ctx.CWE[n - 1];
  }
  float base = to_single(text_value(ctx.CPOS[n]));
  if (ctx.CPOS[n] == "0" || base > 0)
    ctx.CRES[n] = base + ctx.CNS[n] * static_cast<float>(kMapColumns) + ctx.CWE[n];
  else
    ctx.CRES[n] = -1;  // the base is another cell's name, resolved later
}

// The global named in column 4, recorded the first time it is met. Names
// beyond the table's last entry are counted and refused.
void record_global(Context& ctx, int first_use) {
  long last = ctx.GNAM.upper();
  long stored = ctx.NGLOB < last ? ctx.NGLOB : last;
  for (long i = 1; i <= stored; i++)
    if (ctx.GNAM[i] == ctx.FLD[4]) return;
  ctx.NGLOB++;
  if (ctx.NGLOB > last) {
    refuse(ctx, 4);
    return;
  }
  ctx.GNAM[ctx.NGLOB] = ctx.FLD[4];
  ctx.GPRO[ctx.NGLOB] = first_use;
}

// GPRO of the global that the statement names in column 4: 0 for the events
// that test a global, 1 for the actions and the team mission that set or
// clear one; -1 when the statement names no global.
int global_use(const Context& ctx, const KeywordMatch& kw) {
  const std::string& kind = ctx.FLD[3];
  if ((kw.is(kKwEvent) || kw.is(kKwAnd) || kw.is(kKwOr)) &&
      (same_text(kind, ctx.ENAM[kEventGlobalSet]) ||
       same_text(kind, ctx.ENAM[kEventGlobalClear])))
    return 0;
  if (kw.is(kKwAction) && (same_text(kind, ctx.ANAM[kActionSetGlobal]) ||
                           same_text(kind, ctx.ANAM[kActionClearGlobal])))
    return 1;
  if (kw.is(kKwStep) && same_text(kind, ctx.TMNAM[kTeamMissionSetGlobal])) return 1;
  return -1;
}

// The column of a cell's name; the columns after it are read only of the
// statements that name a cell there and of actions (whose team the game's
// notes keep): most statements name nothing.
constexpr long kCellNameColumn = 4;

// The names that a statement of "[TOLK]" defines.
void collect_names(Context& ctx, const std::string& line,
                   std::string_view trigger, bool at_end) {
  cut_columns(ctx, line, kCellNameColumn);
  const Table<std::string>& FLD = ctx.FLD;
  const Table<std::string>& KW = ctx.KW;
  KeywordMatch kw(ctx, FLD[2]);
  if (!FLD[kCellNameColumn].empty() || kw.is(kKwAction))
    cut_later_columns(ctx, line, kCellNameColumn + 1);
  long last_trigger = ctx.NTRIG;

  // A header opens a trigger only when an event of keyword 1 or an action
  // follows; the third and every further action takes one more number.
  // (NEXTKW is read of a header alone in this pass, so it is found for
  // headers only.)
  if (kw.is(kKwTrigger)) {
    compute_nextkw(ctx, trigger, at_end);
    if (same_text(ctx.NEXTKW, KW[kKwEvent]) || same_text(ctx.NEXTKW, KW[kKwAction])) {
      count_trigger(ctx, FLD[3], 3);
      ctx.NACT = 0;
    }
  }
  if (kw.is(kKwAction) && ++ctx.NACT > 2) count_trigger(ctx, "", 2);
  if (kw.is(kKwTeam)) count_team_type(ctx);

  if (!FLD[kCellNameColumn].empty()) {
    bool located = !FLD[5].empty() || !FLD[6].empty() || !FLD[7].empty() ||
                   kw.is(kKwItem) || kw.is(kKwCell);
    if (located && !kw.is(kKwTrigger) && !kw.is(kKwMember)) define_cell(ctx);
  }

  int use = global_use(ctx, kw);
  if (use >= 0) record_global(ctx, use);
  note_statement(ctx, last_trigger, kw);
}

// A section header sets SECIDX; a section the library does not name goes to
// section 0 as an empty line and its own header. Sections 0 to 21 and 35 are
// passed through, 22 to 34 are made by the compiler, 36 holds statements.
void handle_line(Context& ctx, const std::string& line,
                 std::string_view trigger, bool at_end) {
  ctx.statement_number++;
  if (is_section_header(line)) {
    ctx.SECIDX = find_section(ctx, line);
    note_header(ctx, line);
    if (ctx.SECIDX == kUnknownSection) {
      file_line(ctx, "");
      file_line(ctx, line);
    }
    return;
  }
  long s = ctx.SECIDX;
  if ((s >= kUnknownSection && s <= kLastPassedSection) || s == kBriefingSection) {
    file_line(ctx, line);
    note_passed_line(ctx, line);
  } else if (s == kOwnSection)
    collect_names(ctx, line, trigger, at_end);
}

// Whether cell `j` is resolved and not yet propagated.
bool waiting(const Context& ctx, long j) {
  return ctx.CWP[j] == kCellWaiting && ctx.CRES[j] >= 0;
}

}  // namespace

// The cells are taken in the order of the rule "the lowest-numbered cell
// that is resolved and not yet propagated, until none is left": a heap of
// the waiting cells holds that order, and the cells based on each name are
// found by an index, so that no step scans the table.
void resolve_cells(Context& ctx) {
  long cells = ctx.NCELL;
  // A later definition of a name is never waiting, so marking once is enough.
  std::unordered_set<std::string> named;
  for (long k = 1; k <= cells; k++)
    if (!named.insert(ctx.CNAM[k]).second) ctx.CWP[k] = kCellRepeated;
  std::unordered_map<std::string, std::vector<long>> based_on;
  for (long k = 1; k <= cells; k++) based_on[ctx.CPOS[k]].push_back(k);

  std::priority_queue<long, std::vector<long>, std::greater<long>> ready;
  for (long j = 1; j <= cells; j++)
    if (waiting(ctx, j)) ready.push(j);
  while (!ready.empty()) {
    long j = ready.top();
    ready.pop();
    ctx.CWP[j] = kCellDone;
    if (ctx.CNAM[j].empty()) continue;
    auto based = based_on.find(ctx.CNAM[j]);
    if (based == based_on.end()) continue;
    for (long k : based->second) {
      if (k == j || ctx.CRES[k] >= 0) continue;
      ctx.CRES[k] = ctx.CRES[j] + ctx.CNS[k] * static_cast<float>(kMapColumns) + ctx.CWE[k];
      if (waiting(ctx, k)) ready.push(k);
    }
  }
}

void first_pass(Context& ctx) {
  ctx.SECIDX = -1;
  ctx.statement_number = 0;
  ctx.refused.clear();
  ctx.cut_lines.clear();
  open_record_store(ctx);  // the store and the reader each name their file
  read_source(
      ctx,
      [&ctx](const std::string& line, std::string_view trigger,
             bool at_end) { handle_line(ctx, line, trigger, at_end); },
      CopyStep());
  resolve_cells(ctx);
}

}  // namespace tolk
