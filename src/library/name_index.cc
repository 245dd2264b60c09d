/*
 * Keys the hash index by the upper-case name, while the vector keeps the first spelling under its
 * number.
 */
#include "library/name_index.h"

#include "library/text_helpers.h"

namespace tolk {

size_t NameIndex::add(const std::string& name) {
  auto [at, fresh] = index_.emplace(to_upper(name), names_.size());
  // A duplicate in another case keeps the earlier number and spelling.
  if (fresh) names_.push_back(name);
  return at->second;
}

size_t NameIndex::find(const std::string& name) const {
  auto at = index_.find(to_upper(name));
  return at == index_.end() ? kNone : at->second;
}

}  // namespace tolk
