/*
 * Ranks names by edit distance to one word and phrases the nearest as a question. A caller offers
 * names one at a time to a NearNames; each offer is filtered by length, distance and repeats,
 * while sorting and cutting wait until the nearest are asked for.
 */
#include "common/near_names.h"

#include <algorithm>
#include <cctype>

namespace tolk {

namespace {

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

constexpr size_t kMostNames = 3;

}  // namespace

// The optimal string alignment distance: three rows of the table suffice.
long edit_distance(std::string_view a, std::string_view b) {
  size_t n = b.size();
  std::vector<long> before(n + 1), last(n + 1), row(n + 1);
  for (size_t j = 0; j <= n; j++) last[j] = static_cast<long>(j);
  for (size_t i = 1; i <= a.size(); i++) {
    row[0] = static_cast<long>(i);
    for (size_t j = 1; j <= n; j++) {
      long cost = upper(a[i - 1]) == upper(b[j - 1]) ? 0 : 1;
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
      // Swapped neighbours build on the row two back: "ab" against "ba" costs before[0] + 1 = 1,
      // where single changes alone would cost 2.
      if (i > 1 && j > 1 && upper(a[i - 1]) == upper(b[j - 2]) &&
          upper(a[i - 2]) == upper(b[j - 1]))
        row[j] = std::min(row[j], before[j - 2] + 1);
    }
    // After both swaps, before holds row i - 1, last holds row i, and row is old storage that the
    // next pass overwrites.
    std::swap(before, last);
    std::swap(last, row);
  }
  return last[n];
}

// The division drops the remainder: 5 letters allow distance 1, 9 letters allow 3.
NearNames::NearNames(std::string_view word)
    : word_(word), limit_(std::max<long>(1, static_cast<long>(word.size()) / 3)) {}

void NearNames::offer(std::string_view name) {
  if (name.empty() || word_.empty()) return;
  // Lengths further apart than the limit can never be near.
  long apart = static_cast<long>(name.size()) - static_cast<long>(word_.size());
  if (apart > limit_ || -apart > limit_) return;
  long distance = edit_distance(word_, name);
  // Distance 0 also drops a name that differs from the word only in case.
  if (distance == 0 || distance > limit_) return;
  for (const Candidate& c : candidates_)
    if (c.name == name) return;
  candidates_.push_back({distance, static_cast<long>(candidates_.size()), std::string(name)});
}

std::vector<std::string> NearNames::nearest() const {
  std::vector<Candidate> sorted = candidates_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Candidate& a, const Candidate& b) {
    return a.distance < b.distance;
  });
  std::vector<std::string> names;
  for (const Candidate& c : sorted) {
    if (names.size() == kMostNames) break;
    names.push_back(c.name);
  }
  return names;
}

std::string did_you_mean(const std::vector<std::string>& names) {
  if (names.empty()) return std::string();
  std::string note = "did you mean ";
  for (size_t i = 0; i < names.size(); i++) {
    // With three names, i = 1 gets the comma and i = 2 the "or".
    if (i > 0) note += i + 1 == names.size() ? " or " : ", ";
    note += "'" + names[i] + "'";
  }
  return note + "?";
}

}  // namespace tolk
