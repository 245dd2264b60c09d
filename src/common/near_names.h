// The names of a table near a word that a look-up did not find: what a
// diagnostic offers as "did you mean 'HEAVYTANK'?".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolk {

// The edit distance of `a` and `b` with letters compared regardless of case:
// each letter put in, left out, changed, or two neighbours swapped counts 1.
long edit_distance(std::string_view a, std::string_view b);

// Collects the names near one word and gives the nearest: at most three,
// only those within a distance of a third of the word's length (at least
// 1), the nearest first and, at one distance, in the order they were
// offered; a name offered twice counts once.
class NearNames {
 public:
  explicit NearNames(std::string_view word);
  // Offers `name` (an empty name, or the word itself, is passed over).
  void offer(std::string_view name);
  // The nearest names offered.
  std::vector<std::string> nearest() const;

 private:
  struct Candidate {
    long distance;
    long order;
    std::string name;
  };
  std::string word_;
  long limit_;
  std::vector<Candidate> candidates_;
};

// The note of `names`: "did you mean 'A'?", "did you mean 'A' or 'B'?",
// "did you mean 'A', 'B' or 'C'?"; empty for no name.
std::string did_you_mean(const std::vector<std::string>& names);

}  // namespace tolk
