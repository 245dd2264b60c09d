#include "common/cell_references.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "library/number_text.h"
#include "library/text_helpers.h"
#include "common/diagnostics.h"
#include "common/game_places.h"
#include "common/game_rules.h"
#include "common/near_names.h"
#include "library/game_table.h"

namespace tolk {

namespace {

// A sum of the location written without blanks into `out`; a negative sum
// keeps its minus sign (the standard text without its sign position's
// blank).
void location_text(double sum, std::string& out) {
  numtxt_double(sum, out);
  if (sum < 0) out.insert(out.begin(), '-');
}

std::string location_text(double sum) {
  std::string text;
  location_text(sum, text);
  return text;
}

// The cells named `name` (entries of CNAM from 1 to NCELL, in order);
// nullptr for a name no cell has. The index of the names is built once for
// the cells the table holds, not searched per statement.
const std::vector<long>* cells_named(Context& ctx, const std::string& name) {
  if (ctx.names.cell_index_cells != ctx.names.NCELL) {
    ctx.names.cell_index.clear();
    long last = std::min(ctx.names.NCELL, ctx.names.CNAM.upper());
    for (long i = 1; i <= last; i++) ctx.names.cell_index[ctx.names.CNAM[i]].push_back(i);
    ctx.names.cell_index_cells = ctx.names.NCELL;
  }
  auto found = ctx.names.cell_index.find(name);
  return found == ctx.names.cell_index.end() ? nullptr : &found->second;
}

// The first cell named `name`, 0 when there is none.
long cell_named(Context& ctx, const std::string& name) {
  const std::vector<long>* cells = cells_named(ctx, name);
  return cells ? cells->front() : 0;
}

// A repeated cell name in column 4 is reported once per run: every cell of
// that name is then marked as reported. An empty column 4 names no cell (the
// table holds no empty name), so the table is not searched for it.
void report_repeated_name(Context& ctx) {
  const std::string& name = ctx.statement.FLD[4];
  if (name.empty()) return;
  const std::vector<long>* cells = cells_named(ctx, name);
  if (!cells) return;
  for (long i : *cells) {
    if (ctx.names.CWP[i] != kCellRepeated) continue;
    report_at(ctx, 4, kMsgRepeatedCell);
    for (long k : *cells) ctx.names.CWP[k] = kCellDone;
    return;
  }
}

// Whether `text` is the one character `c`.
bool is_character(const std::string& text, char c) {
  return text.size() == 1 && text[0] == c;
}

// A base that names a cell (neither "0", "^" nor a cell number above 0,
// `value` being its value) must name one whose position is resolved.
bool names_a_cell(const std::string& base, double value) {
  return !base.empty() && !is_character(base, '0') && !is_character(base, '^') &&
         value <= 0;
}

void check_base_name(Context& ctx, const std::string& base, double value) {
  if (!names_a_cell(base, value)) return;
  if (const std::vector<long>* cells = cells_named(ctx, base))
    for (long i : *cells)
      if (ctx.names.CRES[i] >= 0) return;
  if (!reports(*ctx.lib, ctx.diag, kMsgUnknownCell)) return;
  Diagnostic diagnostic = diagnostic_at(*ctx.lib, ctx.statement, 5, kMsgUnknownCell);
  // The nearest names of the cells whose place is resolved; none when a
  // text runs across the column's edge, which is the likely cause then.
  if (diagnostic.notes.empty()) {
    NearNames near(base);
    long last = std::min(ctx.names.NCELL, ctx.names.CNAM.upper());
    for (long i = 1; i <= last; i++)
      if (ctx.names.CRES[i] >= 0) near.offer(ctx.names.CNAM[i]);
    std::vector<std::string> names = near.nearest();
    std::string note = did_you_mean(names);
    if (!note.empty()) diagnostic.notes.push_back(note);
    if (names.size() == 1) diagnostic.fix = names.front();
  }
  report(*ctx.lib, ctx.diag, std::move(diagnostic));
}

// The explicit waypoint of a statement of keyword 9 (column 3) takes the
// statement's cell. A number outside the waypoint table is refused.
void take_explicit_waypoint(Context& ctx) {
  if (ctx.statement.FLD[3].empty() || !same_text(ctx.statement.FLD[2], ctx.lib->KW[kKwCell])) return;
  long i = round_whole(text_value(ctx.statement.FLD[3]));
  if (!ctx.names.WP.holds(i)) {
    report_at(ctx, 3, kMsgWaypointOutside);
    return;
  }
  if (ctx.names.WP[i] >= 0) {
    report_at(ctx, 3, kMsgWaypointTaken);
    return;
  }
  // The game reads waypoints of its own range only, each at a map cell.
  if (game_row(ctx, kGameWaypoints) && !in_game_range(ctx, kGameWaypoints, i))
    report_game_range(ctx, 3, kMsgGameRange, kGameWaypoints);
  double cell = text_value(ctx.statement.CELL);
  if (cell < 0) return;
  long map_cell = check_map_cell(ctx, ctx.statement.CELL, 5);
  if (map_cell >= 0) check_in_frame(ctx, map_cell);
  ctx.names.WP[i] = to_single(cell);
}

// A waypoint that the statement takes for its place (not given in a CELL
// statement's column 3): one the game reads, not one of the game's special
// ones, at a map cell.
void check_taken_waypoint(Context& ctx, long i) {
  if (game_row(ctx, kGameWaypoints) && !in_game_range(ctx, kGameWaypoints, i)) {
    report_at(ctx, 5, kMsgGameNoWaypoint);
    return;
  }
  if (game_row(ctx, kGameSpecialWaypoints) &&
      in_game_range(ctx, kGameSpecialWaypoints, i))
    report_warning_at(ctx, 5, kMsgWarnSpecialWaypoint);
  long cell = check_map_cell(ctx, ctx.statement.CELL, 5);
  if (cell >= 0) check_in_frame(ctx, cell);
}

}  // namespace

// Column 5 "@" + name: row and column are the fractions DROW and DCOL of the
// map frame's height and width, rounded to the nearest cell (halves upward).
std::string named_position(const Context& ctx, const std::string& base) {
  std::string name = base.substr(1);
  for (long h = 0; h <= ctx.lib->DNAM.upper(); h++) {
    if (ctx.lib->DNAM[h].empty()) break;
    if (ctx.lib->DNAM[h] != name) continue;
    float row = (ctx.frame.MAPH - 1) * ctx.lib->DROW[h] + ctx.frame.MAPY + 0.5f;
    float column = (ctx.frame.MAPW - 1) * ctx.lib->DCOL[h] + ctx.frame.MAPX + 0.5f;
    // In double precision, so that a map frame of any size cannot overflow.
    return location_text(std::floor(row) * kMapColumns + std::floor(column));
  }
  return base;
}

// Columns 5 (base), 6 (rows) and 7 (columns) give CELL. A base that names no
// cell at all leaves the statement without a location ("-1").
void resolve_location(Context& ctx) {
  if (ctx.statement.FLD[5].empty() && ctx.statement.FLD[6].empty() && ctx.statement.FLD[7].empty()) {
    ctx.statement.CELL = "-1";
    ctx.statement.PREVCELL = "-1";
    return;
  }
  report_repeated_name(ctx);
  if (!ctx.statement.FLD[5].empty() && ctx.statement.FLD[5][0] == '@')
    ctx.statement.FLD[5] = named_position(ctx, ctx.statement.FLD[5]);
  const std::string& base = ctx.statement.FLD[5];
  double base_value = text_value(base);
  check_base_name(ctx, base, base_value);

  double offset = text_value(ctx.statement.FLD[6]) * kMapColumns + text_value(ctx.statement.FLD[7]);
  // An empty base is "0".
  if (base.empty() || is_character(base, '0') || base_value > 0) {
    location_text(base_value + offset, ctx.statement.CELL);
  } else if (is_character(base, '^')) {
    location_text(text_value(ctx.statement.PREVCELL) + offset, ctx.statement.CELL);
  } else if (long cell = cell_named(ctx, base)) {
    location_text(ctx.names.CRES[cell] + offset, ctx.statement.CELL);
  } else {
    ctx.statement.CELL = "-1";
  }
  if (!same_text(ctx.statement.PREVCELL, ctx.statement.CELL)) ctx.statement.PREVCELL = ctx.statement.CELL;
  take_explicit_waypoint(ctx);
  // A name defined twice has drawn message 20.
  if (game_checks_on(ctx) && !ctx.statement.FLD[4].empty())
    if (const std::vector<long>* cells = cells_named(ctx, ctx.statement.FLD[4]);
        cells && cells->size() == 1)
      check_named_place(ctx, cells->front());
}

// A waypoint already standing for CELL is shared; else the first free one is
// taken. A cell below 0 stands for no map position and takes none; when every
// waypoint is taken the statement is told so at column 5.
void waypoint_for_cell(Context& ctx) {
  double value = text_value(ctx.statement.CELL);
  if (ctx.statement.CELL == "-1" || value < 0) {
    ctx.statement.WPNO = "-1";
    return;
  }
  float cell = to_single(value);
  for (long i = 0; i <= ctx.names.WP.upper(); i++) {
    if (ctx.names.WP[i] == cell) {
      ctx.statement.WPNO = whole_text(i);
      return;
    }
  }
  for (long i = 0; i <= ctx.names.WP.upper(); i++) {
    if (ctx.names.WP[i] < 0) {
      ctx.names.WP[i] = cell;
      ctx.statement.WPNO = whole_text(i);
      check_taken_waypoint(ctx, i);
      return;
    }
  }
  ctx.statement.WPNO = "-1";
  report_at(ctx, 5, kMsgNoFreeWaypoint);
}

}  // namespace tolk
