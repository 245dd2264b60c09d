// The triggers of a picture: each gets a colour (in the order the picture
// meets them: areas first, then the objects, then the lines of [Trigs] that
// stand nowhere) and the label it is shown with, the name the listing gives
// its symbol, else the symbol. Triggers are found by their index (names
// compared without regard to case, as the game compares them), so that a
// mission of many triggers costs no more for each.
#pragma once

#include <string>
#include <vector>

#include "output/listing_names.h"
#include "picture/mission_content.h"
#include "library/name_index.h"

namespace tolk {

class TriggerStyles {
 public:
  TriggerStyles(const MissionContent& content, const ListingNames& names);

  // The colour of `trigger` (as any line writes it).
  std::string colour(const std::string& trigger) const;
  // The listing's name of `trigger`, else `trigger` as written.
  std::string label(const std::string& trigger) const;
  // "g020 AMBUSH" when the listing names it, else "g020".
  std::string described(const std::string& trigger) const;
  // The triggers as first written, in the order of their colours.
  size_t count() const { return index_.size(); }
  const std::string& trigger(size_t number) const { return index_.name(number); }
  // The number of `trigger`, NameIndex::kNone for one the picture never met.
  size_t number(const std::string& trigger) const { return index_.find(trigger); }
  const NameIndex& index() const { return index_; }

 private:
  const ListingNames& names_;
  NameIndex index_;
  std::vector<std::string> labels_;  // by number: the listing's name or the symbol
};

}  // namespace tolk
