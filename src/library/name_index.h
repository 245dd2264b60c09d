// Names compared without regard to case, as the game compares trigger and
// team type names: each name once, numbered in the order it was first added,
// found through a hash index so that a picture of many names costs no more
// for each name than one of few. The index counts the names it compares, so
// that a test can see that a look-up compares only a few.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace tolk {

class NameIndex {
 public:
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // The number of `name`; a name not yet in the index is added.
  size_t add(const std::string& name);
  // The number of `name`, kNone when it is not in the index.
  size_t find(const std::string& name) const;
  // The name of number `number` as first added.
  const std::string& name(size_t number) const { return names_[number]; }
  size_t size() const { return names_.size(); }

  // How many names the look-ups and additions so far have compared.
  size_t comparisons() const { return *comparisons_; }

 private:
  // Equal texts (both upper case), counted.
  struct CountedEqual {
    size_t* count;
    bool operator()(const std::string& a, const std::string& b) const {
      ++*count;
      return a == b;
    }
  };

  std::unique_ptr<size_t> comparisons_ = std::make_unique<size_t>(0);
  std::vector<std::string> names_;
  std::unordered_map<std::string, size_t, std::hash<std::string>, CountedEqual> index_{
      0, std::hash<std::string>(), CountedEqual{comparisons_.get()}};
};

}  // namespace tolk
