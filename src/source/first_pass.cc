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
#include "library/game_table.h"
#include "library/library_file.h"
#include "library/number_text.h"
#include "library/record_store.h"
#include "common/cell_references.h"
#include "source/game_notes.h"
#include "common/keyword_match.h"
#include "common/look_ups.h"
#include "source/source_reader.h"
#include "statements/trigger_line.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The definition of the current statement has no place in its table; the
// second pass reports it at `column`.
void refuse(Context& ctx, long column) {
  ctx.names.refused.emplace(ctx.statement.number, column);
}

// Files a passed-through line; one that the store cuts is kept for the second
// pass to report.
void file_line(Context& ctx, std::string_view line) {
  if (line.size() > kLongestFiledLine) ctx.names.cut_lines.insert(ctx.statement.number);
  store_line(ctx, ctx.store.SECIDX, line);
}

// The last trigger number that can be given: TNAM's last entry, the last
// number that a symbol's three digits hold, and the last line that the share
// of "[Trigs]" in the record store holds behind its empty line and header
// (each trigger number is filed as one line of one record).
long last_trigger_number(const Context& ctx) {
  long lines = ctx.lib->SCNT[kTriggerSection] - kSectionHeadRecords;
  return std::min({ctx.names.TNAM.upper(), kLastTriggerNumber, lines - 1});
}

// One more trigger number, named `name`, while there is one to give.
void count_trigger(Context& ctx, const std::string& name, long column) {
  if (ctx.names.NTRIG + 1 > last_trigger_number(ctx)) {
    refuse(ctx, column);
    return;
  }
  ctx.names.NTRIG++;
  ctx.names.TNAM[ctx.names.NTRIG] = name;
}


// One more team type number, named by column 3, while TTNAM has room for it
// and the number has three digits.
void count_team_type(Context& ctx) {
  if (ctx.names.NTT + 1 > ctx.names.TTNAM.upper() || ctx.names.NTT + 1 > kLastTeamTypeNumber) {
    refuse(ctx, 3);
    return;
  }
  ctx.names.NTT++;
  ctx.names.TTNAM[ctx.names.NTT] = ctx.statement.FLD[3];
}

// A named cell: column 4 the name, column 5 the base (a cell number, "0",
// "^", "@" + position or another cell's name), columns 6 and 7 the offset in
// rows and columns.
void define_cell(Context& ctx) {
  Table<std::string>& FLD = ctx.statement.FLD;
  if (!FLD[5].empty() && FLD[5][0] == '@') FLD[5] = named_position(ctx, FLD[5]);
  if (ctx.names.NCELL >= ctx.names.CNAM.upper()) {
    refuse(ctx, 4);
    return;
  }
  long n = ++ctx.names.NCELL;
  ctx.names.CNAM[n] = FLD[4];
  ctx.names.CPOS[n] = FLD[5];
  ctx.names.CNS[n] = to_single(text_value(FLD[6]));
  ctx.names.CWE[n] = to_single(text_value(FLD[7]));
  if (ctx.names.CPOS[n].empty()) ctx.names.CPOS[n] = "0";
  if (ctx.names.CPOS[n] == "^") {
    // Continues the entry before it (an empty one for the first cell).
    ctx.names.CPOS[n] = ctx.names.CPOS[n - 1];
    ctx.names.CNS[n] += ctx.names.CNS[n - 1];
    ctx.names.CWE[n] += ctx.names.CWE[n - 1];
  }
  float base = to_single(text_value(ctx.names.CPOS[n]));
  if (ctx.names.CPOS[n] == "0" || base > 0)
    ctx.names.CRES[n] = base + ctx.names.CNS[n] * static_cast<float>(kMapColumns) + ctx.names.CWE[n];
  else
    ctx.names.CRES[n] = -1;  // the base is another cell's name, resolved later
}

// The global named in column 4, recorded the first time it is met. Names
// beyond the table's last entry are counted and refused.
void record_global(Context& ctx) {
  long last = ctx.names.GNAM.upper();
  long stored = ctx.names.NGLOB < last ? ctx.names.NGLOB : last;
  for (long i = 1; i <= stored; i++)
    if (ctx.names.GNAM[i] == ctx.statement.FLD[4]) return;
  ctx.names.NGLOB++;
  if (ctx.names.NGLOB > last) {
    refuse(ctx, 4);
    return;
  }
  ctx.names.GNAM[ctx.names.NGLOB] = ctx.statement.FLD[4];
}

// Whether the statement names a global in column 4: the events that test a
// global, the actions and the team mission that set or clear one.
bool names_global(const Context& ctx, const KeywordMatch& kw) {
  const std::string& kind = ctx.statement.FLD[3];
  if ((kw.is(kKwEvent) || kw.is(kKwAnd) || kw.is(kKwOr)) &&
      (same_text(kind, ctx.lib->ENAM[kEventGlobalSet]) ||
       same_text(kind, ctx.lib->ENAM[kEventGlobalClear])))
    return true;
  if (kw.is(kKwAction) && (same_text(kind, ctx.lib->ANAM[kActionSetGlobal]) ||
                           same_text(kind, ctx.lib->ANAM[kActionClearGlobal])))
    return true;
  return kw.is(kKwStep) && same_text(kind, ctx.lib->TMNAM[kTeamMissionSetGlobal]);
}

// The column of a cell's name; the columns after it are read only of the
// statements that name a cell there and of actions (whose team the game's
// notes keep): most statements name nothing.
constexpr long kCellNameColumn = 4;

// The names that a statement of "[TOLK]" defines.
void collect_names(Context& ctx, std::string_view line,
                   std::string_view trigger, bool at_end) {
  cut_names_columns(ctx, line, kCellNameColumn);
  const Table<std::string>& FLD = ctx.statement.FLD;
  const Table<std::string>& KW = ctx.lib->KW;
  KeywordMatch kw(ctx, FLD[2]);
  if (!FLD[kCellNameColumn].empty() || kw.is(kKwAction))
    cut_later_columns(ctx, line, kCellNameColumn + 1);
  long last_trigger = ctx.names.NTRIG;

  // A header opens a trigger only when an event of keyword 1 or an action
  // follows; the third and every further action takes one more number.
  // (NEXTKW is read of a header alone in this pass, so it is found for
  // headers only.)
  if (kw.is(kKwTrigger)) {
    compute_nextkw(ctx, trigger, at_end);
    if (same_text(ctx.statement.NEXTKW, KW[kKwEvent]) || same_text(ctx.statement.NEXTKW, KW[kKwAction])) {
      count_trigger(ctx, FLD[3], 3);
      ctx.names.NACT = 0;
    }
  }
  if (kw.is(kKwAction) && ++ctx.names.NACT > 2) count_trigger(ctx, "", 2);
  if (kw.is(kKwTeam)) count_team_type(ctx);

  if (!FLD[kCellNameColumn].empty()) {
    bool located = !FLD[5].empty() || !FLD[6].empty() || !FLD[7].empty() ||
                   kw.is(kKwItem) || kw.is(kKwCell);
    if (located && !kw.is(kKwTrigger) && !kw.is(kKwMember)) define_cell(ctx);
  }

  if (names_global(ctx, kw)) record_global(ctx);
  // The game's notes are asked for only when the library has its checks
  // (the question costs a call for every line otherwise).
  if (game_checks_on(ctx)) {
    note_statement(ctx, last_trigger, kw);
    if (kw.first() < 0 && !FLD[2].empty()) ctx.game.unread_statement = true;
  }
}

// A section header sets SECIDX; a section the library does not name goes to
// section 0 as an empty line and its own header. Sections 0 to 21 and 35 are
// passed through, 22 to 34 are made by the compiler, 36 holds statements.
void handle_line(Context& ctx, std::string_view line,
                 std::string_view trigger, bool at_end) {
  ctx.statement.number++;
  if (is_section_header(line)) {
    std::string header(line);
    ctx.store.SECIDX = find_section(ctx, header);
    if (game_checks_on(ctx)) note_header(ctx, header);
    if (ctx.store.SECIDX == kUnknownSection) {
      file_line(ctx, "");
      file_line(ctx, line);
    }
    return;
  }
  long s = ctx.store.SECIDX;
  if ((s >= kUnknownSection && s <= kLastPassedSection) || s == kBriefingSection) {
    file_line(ctx, line);
    if (game_checks_on(ctx)) note_passed_line(ctx, std::string(line));
  } else if (s == kOwnSection)
    collect_names(ctx, line, trigger, at_end);
}

// Whether cell `j` is resolved and not yet propagated.
bool waiting(const Context& ctx, long j) {
  return ctx.names.CWP[j] == kCellWaiting && ctx.names.CRES[j] >= 0;
}

}  // namespace

// The cells are taken in the order of the rule "the lowest-numbered cell
// that is resolved and not yet propagated, until none is left": a heap of
// the waiting cells holds that order, and the cells based on each name are
// found by an index, so that no step scans the table.
void resolve_cells(Context& ctx) {
  long cells = ctx.names.NCELL;
  // A later definition of a name is never waiting, so marking once is enough.
  std::unordered_set<std::string> named;
  for (long k = 1; k <= cells; k++)
    if (!named.insert(ctx.names.CNAM[k]).second) ctx.names.CWP[k] = kCellRepeated;
  std::unordered_map<std::string, std::vector<long>> based_on;
  for (long k = 1; k <= cells; k++) based_on[ctx.names.CPOS[k]].push_back(k);

  std::priority_queue<long, std::vector<long>, std::greater<long>> ready;
  for (long j = 1; j <= cells; j++)
    if (waiting(ctx, j)) ready.push(j);
  while (!ready.empty()) {
    long j = ready.top();
    ready.pop();
    ctx.names.CWP[j] = kCellDone;
    if (ctx.names.CNAM[j].empty()) continue;
    auto based = based_on.find(ctx.names.CNAM[j]);
    if (based == based_on.end()) continue;
    for (long k : based->second) {
      if (k == j || ctx.names.CRES[k] >= 0) continue;
      ctx.names.CRES[k] = ctx.names.CRES[j] + ctx.names.CNS[k] * static_cast<float>(kMapColumns) + ctx.names.CWE[k];
      if (waiting(ctx, k)) ready.push(k);
    }
  }
}

void first_pass(Context& ctx) {
  ctx.store.SECIDX = -1;
  ctx.statement.number = 0;
  ctx.names.refused.clear();
  ctx.names.cut_lines.clear();
  read_source(
      ctx,
      [&ctx](std::string_view line, std::string_view trigger, bool at_end) {
        handle_line(ctx, line, trigger, at_end);
      },
      CopyStep());
  resolve_cells(ctx);
  index_names(ctx.names);
}

}  // namespace tolk
