// A small random generator of the tests' own (splitmix64), so that a seed
// gives the same mission with every standard library: the generator of the
// game's missions and the measurement of the game's checks draw from it.
#pragma once

#include <cstdint>
#include <vector>

namespace tolk {
namespace testing {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A whole number from `low` to `high`.
  long between(long low, long high) {
    return low + static_cast<long>(next() % static_cast<std::uint64_t>(high - low + 1));
  }
  // True once in `n` times on average.
  bool one_in(long n) { return between(1, n) == 1; }
  template <class T>
  const T& pick(const std::vector<T>& list) {
    return list[static_cast<size_t>(between(0, static_cast<long>(list.size()) - 1))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace testing
}  // namespace tolk
