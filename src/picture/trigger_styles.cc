#include "picture/trigger_styles.h"

#include "library/text_helpers.h"
#include "picture/colours.h"

namespace tolk {

TriggerStyles::TriggerStyles(const MissionContent& content, const ListingNames& names)
    : names_(names) {
  for (const TriggerArea& area : content.areas) add(area.trigger);
  for (const StrayCellTrigger& stray : content.stray_cell_triggers) add(stray.trigger);
  for (const Placed& placed : content.placed)
    if (!placed.trigger.empty()) add(placed.trigger);
}

void TriggerStyles::add(const std::string& trigger) {
  std::string key = to_upper(trigger);
  if (index_.count(key)) return;
  index_[key] = order_.size();
  order_.push_back(trigger);
}

std::string TriggerStyles::colour(const std::string& trigger) const {
  auto found = index_.find(to_upper(trigger));
  return trigger_colour(found == index_.end() ? 0 : found->second);
}

std::string TriggerStyles::label(const std::string& trigger) const {
  std::string name = names_.trigger_name(trigger);
  return name.empty() ? trigger : name;
}

std::string TriggerStyles::described(const std::string& trigger) const {
  std::string name = names_.trigger_name(trigger);
  return name.empty() ? trigger : trigger + " " + name;
}

}  // namespace tolk
