#include "statements/cell_statement.h"

#include <cmath>

#include "common/cell_references.h"
#include "common/field_checks.h"
#include "common/game_places.h"
#include "core/context.h"
#include "core/sections.h"
#include "library/number_text.h"
#include "library/record_store.h"
#include "library/text_helpers.h"
#include "statements/trigger_line.h"

namespace tolk {

namespace {

// Rows and columns of an area lie within -127 to 127; below 1 they count
// as one.
constexpr long kAreaLimit = 127;

// A count of rows or columns: rounded to a whole number, and one when it
// is below 1.
long area_size(const std::string& column) {
  double value = text_value(column);
  return value < 1 ? 1 : round_whole(value);
}

// One line of the area: the cell at row `y`, column `x` and the current
// trigger. A column past 127 runs on into the next row's cell numbers. The
// number is formed in double precision, so that even a location far beyond
// the map cannot overflow it.
void file_cell(Context& ctx, const std::string& trigger, double y, double x,
               AreaFindings& told) {
  std::string& cell = ctx.store.OUTV[0];
  numtxt_double(y * kMapColumns + x, cell);
  if (!check_area_cell(ctx, cell, trigger, told)) return;
  if (!ctx.store.OUTV.empty_from(1)) {
    ctx.store.OUTV[1] = trigger;
    file_key_line(ctx, kCellTriggerSection);
    return;
  }
  // No other value is held: the key line is OUTV(0) "=" the trigger, joined
  // straight into the section's text without going through OUTV(1).
  store_key_line(ctx, kCellTriggerSection, cell, trigger);
}

// The rows y0 .. y0 + H - 1, each from column x0 to x0 + W - 1, row by row
// and left to right: the border cells, or all with `full`. A row inside the
// border visits its two border cells only, so that a huge area fills the
// share of section 26 and ends the run without a long walk over cells it
// does not file.
void file_area(Context& ctx, const std::string& trigger, double cell, long rows,
               long columns, bool full) {
  double y0 = std::floor(cell / kMapColumns);
  double x0 = cell - y0 * kMapColumns;
  AreaFindings told;
  for (long r = 0; r < rows; r++) {
    if (full || r == 0 || r == rows - 1) {
      for (long c = 0; c < columns; c++)
        file_cell(ctx, trigger, y0 + static_cast<double>(r), x0 + static_cast<double>(c), told);
      continue;
    }
    double y = y0 + static_cast<double>(r);
    file_cell(ctx, trigger, y, x0, told);
    if (columns > 1) file_cell(ctx, trigger, y, x0 + static_cast<double>(columns - 1), told);
  }
}

}  // namespace

// Columns: 3 waypoint number, 4 name, 5-7 location, 8 rows, 9 columns, 11 F.
void compile_cell_statement(Context& ctx, const CurrentTrigger& trigger) {
  const Table<std::string>& FLD = ctx.statement.FLD;
  check_number(ctx, 8, -kAreaLimit, kAreaLimit);
  check_number(ctx, 9, -kAreaLimit, kAreaLimit);
  check_chars(ctx, 11, " F");
  // The location, and with it the explicit waypoint of column 3.
  resolve_location(ctx);
  if (trigger.number() == kNoTrigger) return;

  // A statement without a location, or with one below cell 0, stands for no
  // map position: it puts the trigger on no cell.
  double cell = text_value(ctx.statement.CELL);
  if (cell < 0) return;
  file_area(ctx, trigger.symbol(), std::nearbyint(cell), area_size(FLD[8]),
            area_size(FLD[9]), FLD[11].find('F') != std::string::npos);
}

}  // namespace tolk
