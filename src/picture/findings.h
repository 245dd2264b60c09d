// The faults that the picture rings and the legend lists, each by the name
// and cell of its mark: a mark outside the map frame (a structure when any
// cell of its footprint is), two structures whose footprints overlap, a
// vehicle, vessel or soldier standing on a structure's footprint. The game
// places all of them as written; the game's checks of the compiler warn of
// the same.
#pragma once

#include <string>
#include <vector>

#include "picture/mission_content.h"

namespace tolk {

struct Finding {
  enum Kind { kOutside, kOverlap, kOnFootprint };
  Kind kind;
  // The mark: an index of content.placed, or of content.areas for an area.
  bool area = false;
  size_t mark = 0;
  // The other object of an overlap (an index of content.placed); kNoOther
  // for a mark outside the frame.
  static constexpr size_t kNoOther = static_cast<size_t>(-1);
  size_t other = kNoOther;
  std::string text;  // "TREE T01 at cell 8300: outside the frame"
};

// "TREE T01", "STRUCTURE FACT", "WAYPOINT 5 EXIT", "AREA AMBUSH": what a
// finding calls the mark of `placed` (`trigger_label` names an area).
std::string mark_name(const Placed& placed);

// The cells of `placed`'s mark: a structure's footprint, else its cell.
std::vector<long> mark_cells(const Placed& placed);

// The findings of `content` (areas named by `area_label`), outside the
// frame first, in the order of the marks, then the overlaps.
std::vector<Finding> find_faults(const MissionContent& content,
                                 const std::vector<std::string>& area_labels);

}  // namespace tolk
