// The trigger that holds each cell of the cell trigger areas, as the game's
// checks keep it: the first trigger filed at a cell. Cells up to
// kDenseCells - 1 (the game's map and more) are kept in a table by number,
// others in a map; each trigger's name is kept once.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolk {

class CellClaims {
 public:
  // The name of the trigger that holds `cell` (0 or above): `trigger` when
  // the cell held none, which it then holds (and `fresh` is set).
  const std::string& claim(long cell, const std::string& trigger, bool* fresh = nullptr) {
    int& holder = cell < kDenseCells ? dense_slot(cell) : sparse_[cell];
    if (fresh) *fresh = holder == 0;
    if (holder == 0) holder = name_id(trigger) + 1;
    return names_[static_cast<size_t>(holder - 1)];
  }

 private:
  static constexpr long kDenseCells = 1L << 16;

  int& dense_slot(long cell) {
    size_t at = static_cast<size_t>(cell);
    if (at >= dense_.size()) dense_.resize(at + 1, 0);
    return dense_[at];
  }

  // The number of `trigger` among the names kept; the last one is tried
  // first, as an area files its cells one after the other.
  int name_id(const std::string& trigger) {
    if (last_ >= 0 && same_name(names_[static_cast<size_t>(last_)], trigger)) return last_;
    auto found = ids_.find(trigger);
    if (found == ids_.end()) {
      found = ids_.emplace(trigger, static_cast<int>(names_.size())).first;
      names_.push_back(trigger);
    }
    last_ = found->second;
    return last_;
  }

  // Whether `a` and `b` are one name: the length and the last character
  // (where trigger symbols differ) are compared first.
  static bool same_name(const std::string& a, const std::string& b) {
    size_t n = a.size();
    return n == b.size() && (n == 0 || (a[n - 1] == b[n - 1] && a.compare(b) == 0));
  }

  std::vector<int> dense_;     // 1 + the name's number; 0 for a free cell
  std::map<long, int> sparse_;
  std::vector<std::string> names_;
  std::unordered_map<std::string, int> ids_;
  int last_ = -1;
};

}  // namespace tolk
