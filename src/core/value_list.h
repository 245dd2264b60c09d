// OUTV, the values of the line that a statement builds: a table of texts
// (entries 0 to its upper bound, every access checked as in Table) that
// knows the highest entry handed out for writing since it was last
// emptied, so that emptying it touches only the entries that can hold a
// text.
#pragma once

#include <string>

#include "core/table.h"

namespace tolk {

class ValueList {
 public:
  explicit ValueList(long upper) : items_(upper) {}

  long upper() const { return items_.upper(); }
  bool holds(long i) const { return items_.holds(i); }

  // Entry `i` for writing: it may hold a text until the next clear_from.
  std::string& operator[](long i) {
    std::string& item = items_[i];
    if (i > written_) written_ = i;
    return item;
  }
  const std::string& operator[](long i) const { return items_[i]; }

  // Whether entries `first` to the upper bound are all empty for certain.
  bool empty_from(long first) const { return written_ < first; }

  // Empties entries `first` to the upper bound.
  void clear_from(long first) {
    for (long i = first; i <= written_; i++) items_[i].clear();
    if (first <= written_) written_ = first - 1;
  }

 private:
  Table<std::string> items_;
  long written_ = -1;  // no entry above this one holds a text
};

}  // namespace tolk
