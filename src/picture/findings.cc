/*
 * Checks the marks of a mission against the map frame and against each other, and words each fault
 * found. find_faults works in passes: placed marks outside the frame, trigger areas outside it,
 * structures on structures, then vehicles, vessels and infantry on structures. The third pass
 * fills a table from cell to structure that the fourth reads, so these two must keep their order.
 */
#include "picture/findings.h"

#include <algorithm>
#include <unordered_map>

#include "library/text_helpers.h"

namespace tolk {

namespace {

std::string cell_text(long cell) { return "cell " + std::to_string(cell); }

// The cell number is split into column and row: cell 8300 is column 108 of row 64, as 64 * 128 +
// 108 = 8300.
bool outside(const MapFrame& frame, long cell) {
  return !frame.holds(cell % kMapSide, cell / kMapSide);
}

// Trees are T and a number or TC and a number; other terrain objects are
// named as terrain.
bool tree(const std::string& type) {
  std::string name = to_upper(type);
  // TC is tried before T, since T alone would leave C01 of TC01, which is no number. The size test
  // that follows keeps out a bare T or TC: all_of is true for an empty range.
  size_t digits = name.compare(0, 2, "TC") == 0 ? 2 : name.compare(0, 1, "T") == 0 ? 1 : 0;
  return digits > 0 && name.size() > digits &&
         std::all_of(name.begin() + static_cast<long>(digits), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

std::string mark_name(const Placed& placed) {
  switch (placed.kind) {
    case MarkKind::kTerrain: return (tree(placed.type) ? "TREE " : "TERRAIN ") + placed.type;
    case MarkKind::kStructure: return "STRUCTURE " + placed.type;
    case MarkKind::kBaseEntry:
      return "BASE ENTRY " + std::to_string(placed.number) + " " + placed.type;
    case MarkKind::kVessel: return "VESSEL " + placed.type;
    case MarkKind::kVehicle: return "VEHICLE " + placed.type;
    case MarkKind::kAircraft: return "AIRCRAFT " + placed.type;
    case MarkKind::kInfantry: return "INFANTRY " + placed.type;
    case MarkKind::kNamedCell: return "CELL " + placed.name;
    case MarkKind::kWaypoint:
      return "WAYPOINT " + std::to_string(placed.number) +
             (placed.name.empty() ? "" : " " + placed.name);
    case MarkKind::kArea: break;
  }
  return placed.type;
}

// Never returns an empty list: a structure or base entry whose type yields no footprint counts as
// standing on its one cell.
std::vector<long> mark_cells(const Placed& placed) {
  if (placed.kind == MarkKind::kStructure || placed.kind == MarkKind::kBaseEntry) {
    std::vector<long> cells = footprint_cells(placed.type, placed.cell);
    if (!cells.empty()) return cells;
  }
  return {placed.cell};
}

std::vector<Finding> find_faults(const MissionContent& content,
                                 const std::vector<std::string>& area_labels) {
  std::vector<Finding> findings;
  const MapFrame& frame = content.frame;
  for (size_t i = 0; i < content.placed.size(); i++) {
    const Placed& placed = content.placed[i];
    if (!placed.on_map) continue;
    std::vector<long> cells = mark_cells(placed);
    // The mark's own cell picks the wording: a structure whose own cell is inside while its
    // footprint sticks out is partly outside.
    if (std::any_of(cells.begin(), cells.end(), [&](long c) { return outside(frame, c); }))
      findings.push_back({Finding::kOutside, false, i, Finding::kNoOther,
                          mark_name(placed) + " at " + cell_text(placed.cell) +
                              (outside(frame, placed.cell) ? ": outside the frame"
                                                           : ": partly outside the frame")});
  }
  for (size_t a = 0; a < content.areas.size(); a++) {
    const TriggerArea& area = content.areas[a];
    // any_of is false for an area without cells, so front() below has a cell to give.
    if (std::any_of(area.cells.begin(), area.cells.end(),
                    [&](long c) { return outside(frame, c); }))
      findings.push_back({Finding::kOutside, true, a, Finding::kNoOther,
                          "AREA " + (a < area_labels.size() ? area_labels[a] : area.trigger) +
                              " at " + cell_text(area.cells.front()) +
                              ": partly outside the frame"});
  }
  // The structure on each cell of a footprint: the first in the mission.
  std::unordered_map<long, size_t> holder;
  for (size_t i = 0; i < content.placed.size(); i++) {
    const Placed& placed = content.placed[i];
    if (placed.kind != MarkKind::kStructure || !placed.on_map) continue;
    bool told = false;
    for (long cell : mark_cells(placed)) {
      // emplace leaves an existing entry alone, so the earlier structure keeps the cell. After the
      // first overlap the loop goes on without reporting, so that this structure still claims its
      // free cells: one that shares two cells with another gives one finding.
      auto [at, fresh] = holder.emplace(cell, i);
      if (fresh || told) continue;
      told = true;
      const Placed& other = content.placed[at->second];
      findings.push_back({Finding::kOverlap, false, i, at->second,
                          mark_name(placed) + " at " + cell_text(placed.cell) + ": overlaps " +
                              mark_name(other) + " at " + cell_text(other.cell)});
    }
  }
  // Aircraft may stand on a helipad or an airfield: they are not compared.
  for (size_t i = 0; i < content.placed.size(); i++) {
    const Placed& placed = content.placed[i];
    bool stands = placed.kind == MarkKind::kVehicle || placed.kind == MarkKind::kVessel ||
                  placed.kind == MarkKind::kInfantry;
    if (!stands || !placed.on_map) continue;
    // The table is complete by now, so a structure listed after this object is found too.
    auto at = holder.find(placed.cell);
    if (at == holder.end()) continue;
    const Placed& structure = content.placed[at->second];
    findings.push_back({Finding::kOnFootprint, false, i, at->second,
                        mark_name(placed) + " at " + cell_text(placed.cell) + ": on " +
                            mark_name(structure) + " at " + cell_text(structure.cell)});
  }
  return findings;
}

}  // namespace tolk
