// A table of the compilation context: parallel columns indexed by entry
// number from 0 up to an upper bound. Every access is checked; an index
// outside the table is failure 9 ("Subscript Out of Range"), never a read or a
// write beside the table.
#pragma once

#include <cmath>
#include <vector>

#include "platform/failure.h"

namespace tolk {

template <class T>
class Table {
 public:
  Table() = default;
  // Entries 0 to `upper`, each `init`.
  explicit Table(long upper, const T& init = T()) { resize(upper, init); }

  // Makes the table hold entries 0 to `upper` (none when `upper` is below 0),
  // all of them `init`.
  void resize(long upper, const T& init = T()) {
    items_.assign(upper < 0 ? 0 : static_cast<size_t>(upper) + 1, init);
  }

  long upper() const { return static_cast<long>(items_.size()) - 1; }
  bool holds(long i) const { return i >= 0 && i <= upper(); }

  T& operator[](long i) {
    if (!holds(i)) fail(kSubscriptOutOfRange);
    return items_[static_cast<size_t>(i)];
  }
  const T& operator[](long i) const {
    if (!holds(i)) fail(kSubscriptOutOfRange);
    return items_[static_cast<size_t>(i)];
  }

 private:
  std::vector<T> items_;
};

}  // namespace tolk
