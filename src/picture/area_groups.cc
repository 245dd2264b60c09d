/*
 * Joins cell trigger lines into areas and describes the shape of an area for drawing. Lines belong
 * together when their cells touch by a side and their triggers have the same name, whatever its
 * case; cells that touch only at a corner stay apart. From an area's cells come either the runs
 * that fill its rows or the straight pieces of its outline, holes included.
 */
#include "picture/area_groups.h"

#include <algorithm>
#include <map>
#include <set>

#include "library/text_helpers.h"

namespace tolk {

namespace {

// Cells are numbered row by row: cell kMapSide + 3 lies in row 1, column 3.
long row_of(long cell) { return cell / kMapSide; }
long column_of(long cell) { return cell % kMapSide; }

// The cells next to `cell` in its row and column, on the map.
std::vector<long> neighbours(long cell) {
  std::vector<long> next;
  // Without the edge tests, the cell left of column 0 would be the last cell of the row above.
  if (column_of(cell) > 0) next.push_back(cell - 1);
  if (column_of(cell) < kMapSide - 1) next.push_back(cell + 1);
  if (row_of(cell) > 0) next.push_back(cell - kMapSide);
  if (row_of(cell) < kMapSide - 1) next.push_back(cell + kMapSide);
  return next;
}

}  // namespace

std::vector<TriggerArea> group_areas(const std::vector<CellTriggerLine>& lines) {
  // The line of each cell, and the lines of each trigger.
  std::map<long, size_t> line_of_cell;
  // When several lines give the same cell, the last one stands for it in the search for
  // neighbours.
  for (size_t i = 0; i < lines.size(); i++) line_of_cell[lines[i].cell] = i;
  std::vector<bool> grouped(lines.size(), false);
  std::vector<TriggerArea> areas;
  for (size_t start = 0; start < lines.size(); start++) {
    if (grouped[start]) continue;
    std::string trigger = to_upper(lines[start].trigger);
    std::vector<size_t> members{start};
    grouped[start] = true;
    // `members` grows while it is walked, hence the index instead of an iterator. A line is marked
    // as grouped when it is added, so it cannot be added twice.
    for (size_t k = 0; k < members.size(); k++) {
      for (long next : neighbours(lines[members[k]].cell)) {
        auto found = line_of_cell.find(next);
        if (found == line_of_cell.end() || grouped[found->second] ||
            to_upper(lines[found->second].trigger) != trigger)
          continue;
        grouped[found->second] = true;
        members.push_back(found->second);
      }
    }
    // Back in the order of `lines`, so that the front and back members give the area's first and
    // last line.
    std::sort(members.begin(), members.end());
    TriggerArea area;
    area.trigger = lines[start].trigger;
    area.first_line = lines[members.front()].line;
    area.last_line = lines[members.back()].line;
    area.first_text = lines[members.front()].text;
    for (size_t member : members) area.cells.push_back(lines[member].cell);
    areas.push_back(area);
  }
  return areas;
}

std::vector<CellRun> area_runs(const TriggerArea& area) {
  std::vector<long> cells = area.cells;
  std::sort(cells.begin(), cells.end());
  std::vector<CellRun> runs;
  for (long cell : cells) {
    if (!runs.empty()) {
      CellRun& last = runs.back();
      // Sorted cells come row by row, so only the latest run can grow: columns 3, 4, 5 and 7 of a
      // row give a run of 3 from column 3 and a run of 1 at column 7.
      if (last.row == row_of(cell) && last.column + last.length == column_of(cell)) {
        last.length++;
        continue;
      }
    }
    runs.push_back({row_of(cell), column_of(cell), 1});
  }
  return runs;
}

std::vector<BorderPiece> area_border(const TriggerArea& area) {
  std::set<long> cells(area.cells.begin(), area.cells.end());
  auto in_area = [&](long column, long row) {
    // The column is tested before the cell number is formed, since column -1 would otherwise name
    // a cell of the row above.
    return column >= 0 && column < kMapSide && row >= 0 && row < kMapSide &&
           cells.count(row * kMapSide + column) > 0;
  };
  // Unit sides by their line: horizontal sides by row of corners, vertical
  // sides by column of corners; each set holds the start positions.
  std::map<long, std::set<long>> across, down;
  // A side counts only when the cell across it is outside the area, so sides shared by two cells
  // drop out.
  for (long cell : cells) {
    long c = column_of(cell), r = row_of(cell);
    if (!in_area(c, r - 1)) across[r].insert(c);
    if (!in_area(c, r + 1)) across[r + 1].insert(c);
    if (!in_area(c - 1, r)) down[c].insert(r);
    if (!in_area(c + 1, r)) down[c + 1].insert(r);
  }
  std::vector<BorderPiece> pieces;
  auto join = [&](const std::map<long, std::set<long>>& sides, bool horizontal) {
    for (const auto& [line, starts] : sides) {
      for (auto it = starts.begin(); it != starts.end();) {
        long from = *it, length = 1;
        // Cells at columns 2 and 3 of row 5 put 2 and 3 into across[5], which become one piece
        // from column 2 of length 2.
        for (++it; it != starts.end() && *it == from + length; ++it) length++;
        pieces.push_back(horizontal ? BorderPiece{from, line, length, true}
                                    : BorderPiece{line, from, length, false});
      }
    }
  };
  join(across, true);
  join(down, false);
  return pieces;
}

}  // namespace tolk
