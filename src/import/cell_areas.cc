#include "import/cell_areas.h"

#include "core/context.h"
#include "core/library_rows.h"

namespace tolk {

namespace {

// An area has at most 127 rows and 127 columns; the map 128 columns.
constexpr long kMostSide = 127;
constexpr long kLastMapColumn = kMapColumns - 1;
// The letter of column 11 for a whole rectangle.
inline const char kFullLetter[] = "F";
// A rectangle has a border of its own only from three rows and columns on.
constexpr long kLeastHollow = 3;

long cell_at(long row, long column) { return row * kMapColumns + column; }

// Whether every cell of row `row`, columns `column` to `column + width - 1`
// is in `cells`.
bool row_set(const std::set<long>& cells, long row, long column, long width) {
  for (long x = column; x < column + width; x++)
    if (!cells.count(cell_at(row, x))) return false;
  return true;
}

bool column_set(const std::set<long>& cells, long row, long column, long height) {
  for (long y = row; y < row + height; y++)
    if (!cells.count(cell_at(y, column))) return false;
  return true;
}

// The best area whose top left cell is `first`: the largest whole
// rectangle or hollow rectangle of `cells`.
CellArea best_area(const std::set<long>& cells, long first) {
  long row = first / kMapColumns, column = first % kMapColumns;
  long width = 0;
  while (width < kMostSide && column + width <= kLastMapColumn &&
         cells.count(cell_at(row, column + width)))
    width++;
  CellArea best{first, 1, 1, true};
  long best_cover = 1;
  for (long w = width; w >= 1; w--) {
    long h = 1;
    while (h < kMostSide && row_set(cells, row + h, column, w)) h++;
    if (w * h > best_cover) best = {first, h, w, true}, best_cover = w * h;
  }
  long height = 0;
  while (height < kMostSide && cells.count(cell_at(row + height, column))) height++;
  for (long w = width; w >= kLeastHollow; w--) {
    for (long h = height; h >= kLeastHollow; h--) {
      long cover = 2 * w + 2 * h - 4;
      if (cover <= best_cover) break;
      if (column_set(cells, row, column + w - 1, h) && row_set(cells, row + h - 1, column, w)) {
        best = {first, h, w, false}, best_cover = cover;
        break;
      }
    }
  }
  return best;
}

// Whether the area counts cell (`row`, `column`).
bool covers(const CellArea& area, long row, long column) {
  long top = area.cell / kMapColumns, left = area.cell % kMapColumns;
  if (row < top || row >= top + area.rows || column < left || column >= left + area.columns)
    return false;
  return area.full || row == top || row == top + area.rows - 1 || column == left ||
         column == left + area.columns - 1;
}

}  // namespace

std::vector<CellArea> cut_into_areas(std::set<long> cells) {
  std::vector<CellArea> areas;
  while (!cells.empty()) {
    CellArea area = best_area(cells, *cells.begin());
    long top = area.cell / kMapColumns, left = area.cell % kMapColumns;
    for (long y = top; y < top + area.rows; y++)
      for (long x = left; x < left + area.columns; x++)
        if (covers(area, y, x)) cells.erase(cell_at(y, x));
    areas.push_back(area);
  }
  return areas;
}

ImportUnit import_cell_areas(ImportState& state, long trigger, const std::set<long>& cells,
                             long line) {
  ImportUnit unit;
  unit.line = line;
  unit.carries = trigger;
  unit.triggers.insert(trigger);
  for (const CellArea& area : cut_into_areas(cells)) {
    Statement s;
    s.columns[2] = state.ctx.lib->KW[kKwCell];
    s.columns[5] = std::to_string(area.cell);
    if (area.rows > 1) s.columns[8] = std::to_string(area.rows);
    if (area.columns > 1) s.columns[9] = std::to_string(area.columns);
    // Up to two rows or columns every cell is on the border.
    if (area.full && area.rows >= kLeastHollow && area.columns >= kLeastHollow)
      s.columns[11] = kFullLetter;
    add_statement(state, unit, line, s);
  }
  return unit;
}

}  // namespace tolk
