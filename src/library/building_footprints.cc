/*
 * Tells which map cells a structure covers, from a fixed table of type names and sizes.
 * footprint_cells takes its size from building_footprint, so a change to the table reaches both.
 */
#include "library/building_footprints.h"

#include "core/context.h"
#include "library/game_ini.h"

namespace tolk {

namespace {

// Columns x rows of every structure whose footprint is more than its one
// cell (the game's facts: walls, mines, barrels, turrets and most civilian
// buildings are 1 x 1).
const struct {
  const char* type;
  Footprint size;
} kFootprints[] = {
    {"TSLA", {1, 2}}, {"AGUN", {1, 2}}, {"GAP", {1, 2}},
    {"SAM", {2, 1}},  {"MSLO", {2, 1}}, {"V05", {2, 1}},  {"V06", {2, 1}},
    {"V07", {2, 1}},  {"V22", {2, 1}},  {"V26", {2, 1}},  {"V30", {2, 1}},
    {"V31", {2, 1}},  {"V32", {2, 1}},  {"V33", {2, 1}},  {"QUEE", {2, 1}},
    {"IRON", {2, 2}}, {"FCOM", {2, 2}}, {"ATEK", {2, 2}}, {"PDOX", {2, 2}},
    {"HPAD", {2, 2}}, {"DOME", {2, 2}}, {"POWR", {2, 2}}, {"HOSP", {2, 2}},
    {"BIO", {2, 2}},  {"BARR", {2, 2}}, {"TENT", {2, 2}}, {"DOMF", {2, 2}},
    {"V01", {2, 2}},  {"V02", {2, 2}},  {"V03", {2, 2}},  {"V04", {2, 2}},
    {"V20", {2, 2}},  {"V21", {2, 2}},  {"V24", {2, 2}},  {"V25", {2, 2}},
    {"WEAP", {3, 2}}, {"WEAF", {3, 2}}, {"AFLD", {3, 2}}, {"MISS", {3, 2}},
    {"V37", {4, 2}},
    {"SYRD", {3, 3}}, {"SPEN", {3, 3}}, {"FACT", {3, 3}}, {"FACF", {3, 3}},
    {"PROC", {3, 3}}, {"APWR", {3, 3}}, {"STEK", {3, 3}}, {"SYRF", {3, 3}},
    {"SPEF", {3, 3}}, {"FIX", {3, 3}},
};

// Cells count from 0, hence the - 1.
constexpr long kLastMapCell = kMapColumns * kMapRows - 1;

}  // namespace

// Searches the table from the top. A type that is not listed gets the default of Footprint, one
// column and one row.
Footprint building_footprint(const std::string& type) {
  for (const auto& known : kFootprints)
    if (equal_ignoring_case(type, known.type)) return known.size;
  return Footprint{};
}

// "powr" is 2 x 2, so at cell 130 it gives 130, 131, 258 and 259, row by row.
std::vector<long> footprint_cells(const std::string& type, long cell) {
  Footprint size = building_footprint(type);
  std::vector<long> cells;
  for (long row = 0; row < size.rows; row++)
    for (long column = 0; column < size.columns; column++) {
      long at = cell + row * kMapColumns + column;
      // Each cell is tested by itself, so a structure partly below the map keeps its upper cells;
      // the list can also end up empty.
      if (at >= 0 && at <= kLastMapCell) cells.push_back(at);
    }
  return cells;
}

}  // namespace tolk
