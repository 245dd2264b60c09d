// The keys of a section as the game's checks keep them: by the game's
// 32-bit index of a name, the first key filed under each index. A table of
// open addressing (an index is looked up where its bits point, then in the
// slots after it), so that filing a key allocates nothing but the key's own
// copy.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolk {

class KeyIndex {
 public:
  // Files `key` under `index` when no key is filed there and gives nullptr;
  // else gives the key filed there, which stays.
  const std::string* insert(std::uint32_t index, const std::string& key) {
    if ((keys_.size() + 1) * 2 > slots_.size()) grow();
    size_t mask = slots_.size() - 1;
    for (size_t at = spread(index) & mask;; at = (at + 1) & mask) {
      Slot& slot = slots_[at];
      if (slot.key < 0) {
        slot = {index, static_cast<long>(keys_.size())};
        keys_.push_back(key);
        return nullptr;
      }
      if (slot.index == index) return &keys_[static_cast<size_t>(slot.key)];
    }
  }

  // Forgets every key.
  void clear() {
    keys_.clear();
    slots_.assign(slots_.size(), Slot());
  }

 private:
  struct Slot {
    std::uint32_t index = 0;
    long key = -1;  // its place in keys_; -1 for a free slot
  };

  // The index's bits mixed, so that neighbouring indices spread over the
  // table: the high half of a 64-bit product, whose low bits (those the
  // table's mask keeps) depend on every bit of the index. (The low bits of
  // a product depend only on the low bits of the index, and the indices
  // of names that begin alike share those.)
  static size_t spread(std::uint32_t index) {
    return static_cast<size_t>((index * 0x9E3779B97F4A7C15ull) >> 32);
  }

  void grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Slot());
    size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
      if (slot.key < 0) continue;
      size_t at = spread(slot.index) & mask;
      while (slots_[at].key >= 0) at = (at + 1) & mask;
      slots_[at] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::vector<std::string> keys_;
};

}  // namespace tolk
