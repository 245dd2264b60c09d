/*
 * Tests the cell a statement names against the range of map cells, the map frame and what earlier
 * statements put on the same cells. Cell text first becomes a number in check_map_cell, and a
 * result of -1 ends the checks built on it. Claims on cells gather in ctx.game as statements pass,
 * so a clash is reported at the later statement and names the holder found there.
 */
#include "common/game_places.h"

#include "common/diagnostics.h"
#include "common/game_rules.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "library/building_footprints.h"
#include "library/game_numbers.h"
#include "library/game_table.h"
#include "library/number_text.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// Whole numbers of up to 15 digits are exact in a double.
constexpr size_t kExactDigits = 15;

// The value of `text` when it is digits alone (at least one), else -1.
// Up to 15 digits are summed while they are checked; a longer number is
// read by text_value.
double digits_value(const std::string& text) {
  if (text.empty()) return -1;
  unsigned long long whole = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    whole = whole * 10 + static_cast<unsigned>(c - '0');
  }
  // A long text may wrap the unsigned sum, which does no harm because that sum is then dropped for
  // text_value.
  return text.size() <= kExactDigits ? static_cast<double>(whole) : text_value(text);
}

}  // namespace

long check_map_cell(Context& ctx, const std::string& cell, long column) {
  // This -1 comes without a report, unlike the one below, so a caller can't take -1 alone as a
  // finding.
  if (!game_row(ctx, kGameCells) || statement_has_error(ctx)) return -1;
  double value = digits_value(cell);
  // The range is tested on the double, before round_whole makes a long of it. The text "-1"
  // arrives here as -1 because its sign is no digit.
  if (value < 0 || !in_game_range(ctx, kGameCells, value)) {
    report_at(ctx, column, kMsgGameNoMapCell);
    return -1;
  }
  return round_whole(value);
}

namespace {

// Needs a cell of 0 or more, since the division and remainder give row and column only then. Both
// edges count as inside: MAPX 10 with MAPW 5 admits columns 10 to 14.
bool in_frame(const Context& ctx, long cell) {
  double row = static_cast<double>(cell / kMapColumns);
  double column = static_cast<double>(cell % kMapColumns);
  return column >= ctx.frame.MAPX && column <= ctx.frame.MAPX + ctx.frame.MAPW - 1 &&
         row >= ctx.frame.MAPY && row <= ctx.frame.MAPY + ctx.frame.MAPH - 1;
}

bool frame_known(const Context& ctx) {
  return game_checks_on(ctx) && ctx.frame.MAPW > 0 && ctx.frame.MAPH > 0;
}

}  // namespace

void check_in_frame(Context& ctx, long cell) {
  if (frame_known(ctx) && !in_frame(ctx, cell))
    report_warning_at(ctx, 5, kMsgWarnOutsideFrame);
}

bool check_area_cell(Context& ctx, const std::string& text,
                     const std::string& trigger, AreaFindings& told) {
  if (told.no_cell) return true;
  long cell = check_map_cell(ctx, text, 5);
  if (cell < 0) {
    // Set only when the statement has an error; the area's later cells then skip the checks and
    // are still filed.
    told.no_cell = statement_has_error(ctx);
    return true;
  }
  if (!told.outside && frame_known(ctx) && !in_frame(ctx, cell)) {
    told.outside = true;
    report_warning_at(ctx, 5, kMsgWarnOutsideFrame);
  }
  bool fresh = false;
  const std::string& holder = ctx.game.cell_triggers.claim(cell, trigger, &fresh);
  bool same = same_text(holder, trigger);
  if (!told.taken && !same) {
    told.taken = true;
    report_at(ctx, 5, kMsgGameCellTaken);
  }
  // If trigger A claims cell 500, it is filed; A again gives false, as the key exists. Trigger B
  // there gives true, even when the clash was already told.
  return fresh || !same;
}

namespace {

// "2TNK at 9006 on FACT at 9388": the two objects of warnings 56 and 57.
std::string two_objects(const PlacedName& first, const char* joint,
                        const PlacedName& second) {
  return " " + first.type + " at " + whole_text(first.cell) + joint + second.type +
         " at " + whole_text(second.cell);
}

// The footprint of the structure `placed`: its cells in the frame, on no
// other structure's and under no other object; each finding told once.
void check_footprint(Context& ctx, const PlacedName& placed) {
  GameCheckState& game = ctx.game;
  bool outside = false, overlap = false, covers = false;
  for (long cell : footprint_cells(placed.type, placed.cell)) {
    // The object's own cell is left out because check_object_place has already put it through
    // check_in_frame. If that cell lies outside, the inner test keeps a second warning back.
    if (!outside && cell != placed.cell && frame_known(ctx) && !in_frame(ctx, cell)) {
      outside = true;
      if (in_frame(ctx, placed.cell)) report_warning_at(ctx, 5, kMsgWarnOutsideFrame);
    }
    // emplace leaves an earlier structure's entry in place, so held->second is the other party to
    // name.
    auto [held, fresh] = game.footprints.emplace(cell, placed);
    if (!fresh && !overlap) {
      overlap = true;
      report_at(ctx, 5, kMsgWarnFootprints,
                        two_objects(placed, " and ", held->second), Severity::kWarning);
    }
    // Finds objects placed before the structure; check_not_on_footprint finds those placed after
    // it, so either order of statements is caught.
    auto under = game.standing.find(cell);
    if (under != game.standing.end() && !covers) {
      covers = true;
      report_at(ctx, 5, kMsgWarnOnFootprint,
                        two_objects(under->second, " on ", placed), Severity::kWarning);
    }
  }
}

// Another object at `placed`: on no structure's footprint.
void check_not_on_footprint(Context& ctx, const PlacedName& placed) {
  GameCheckState& game = ctx.game;
  auto held = game.footprints.find(placed.cell);
  if (held != game.footprints.end())
    report_at(ctx, 5, kMsgWarnOnFootprint,
                      two_objects(placed, " on ", held->second), Severity::kWarning);
  game.standing.emplace(placed.cell, placed);
}

}  // namespace

void check_passed_object(Context& ctx, const std::string& value, long column) {
  std::vector<std::string> fields = game_fields(value);
  if (fields.size() < 4 || !frame_known(ctx)) return;
  long cell = game_atoi(fields[3]);
  // The sign is tested first because in_frame can't split a negative cell.
  if (cell < 0 || !in_frame(ctx, cell))
    report_at(ctx, column, kMsgWarnOutsideFrame,
                      ": " + fields[1] + " at " + whole_text(cell), Severity::kWarning);
}

void check_named_place(Context& ctx, long entry) {
  const NameTables& names = ctx.names;
  if (!game_checks_on(ctx) || statement_has_error(ctx) || !names.CRES.holds(entry)) return;
  double here = text_value(ctx.statement.CELL);
  double named = names.CRES[entry];
  // A cell of the table that no base resolves is at no cell (-1).
  if (here < 0 || (named >= 0 && round_whole(named) == round_whole(here))) return;
  std::string name_cell = named < 0 ? "no cell" : whole_text(round_whole(named));
  report_at(ctx, 4, kMsgGameNamedCellElsewhere,
            " " + ctx.statement.FLD[4] + " at " + name_cell + ", the statement at " +
                whole_text(round_whole(here)));
}

void check_object_place(Context& ctx, bool placed, long sub_cell, bool structure) {
  long cell = check_map_cell(ctx, ctx.statement.CELL, 5);
  if (cell < 0) return;
  check_in_frame(ctx, cell);
  // An object that isn't placed has its cell checked but claims nothing, so later objects can't
  // clash with it.
  if (!placed) return;
  PlacedName name{ctx.lib->TYNAM[ctx.statement.object_type_row], cell};
  if (structure) {
    check_footprint(ctx, name);
    return;
  }
  check_not_on_footprint(ctx, name);
  // insert tells whether the key is new: infantry on cell 500 at sub-cells 1 and 2 pass, while a
  // second one at sub-cell 1 is warned about.
  bool first = sub_cell < 0 ? ctx.game.occupied.insert(cell).second
                            : ctx.game.infantry.insert({cell, sub_cell}).second;
  if (!first) report_warning_at(ctx, 5, kMsgWarnSharedCell);
}

}  // namespace tolk
