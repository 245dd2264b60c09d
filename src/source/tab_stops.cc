#include "source/tab_stops.h"

namespace tolk {

size_t tab_expansion_end(const std::string& line) {
  size_t end = line.find_first_of(";`");
  return end == std::string::npos ? line.size() : end;
}

bool expand_tabs(std::string& line, const Table<long>& starts, long last) {
  if (!holds_tab(line)) return false;
  size_t end = tab_expansion_end(line);
  if (line.find('\t') >= end) return false;
  std::string expanded;
  expanded.reserve(line.size() + 80);
  for (size_t i = 0; i < end; i++) {
    if (line[i] != '\t') {
      expanded.push_back(line[i]);
      continue;
    }
    // The tab stands at position p (from 1): it moves to the first column
    // start after p, and is one blank when no column starts after p.
    long position = static_cast<long>(expanded.size()) + 1;
    long stop = position + 1;
    for (long k = 1; k <= last && starts.holds(k); k++) {
      if (starts[k] > position) {
        stop = starts[k];
        break;
      }
    }
    expanded.append(static_cast<size_t>(stop - position), ' ');
  }
  expanded.append(line, end, std::string::npos);
  line.swap(expanded);
  return true;
}

}  // namespace tolk
