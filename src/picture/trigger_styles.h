// The triggers of a picture: each gets a colour (in the order the picture
// meets them: areas first, then the objects) and the label it is shown
// with, the name the listing gives its symbol, else the symbol.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "output/listing_names.h"
#include "picture/mission_content.h"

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
  const std::vector<std::string>& triggers() const { return order_; }

 private:
  void add(const std::string& trigger);
  const ListingNames& names_;
  std::map<std::string, size_t> index_;  // by the trigger in upper case
  std::vector<std::string> order_;
};

}  // namespace tolk
