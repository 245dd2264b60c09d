/*
 * Numbers the triggers of a mission in the order they are met and keeps a label for each under the
 * same number. The number also selects the colour, so changing the order of the loops in the
 * constructor changes the colours. The listing names are held by reference and must outlive the
 * object.
 */
#include "picture/trigger_styles.h"

#include "picture/colours.h"

namespace tolk {

TriggerStyles::TriggerStyles(const MissionContent& content, const ListingNames& names)
    : names_(names) {
  auto add = [&](const std::string& trigger) {
    // A number below the label count belongs to a trigger that already has its label, so `labels_`
    // stays in step with `index_`.
    if (index_.add(trigger) < labels_.size()) return;
    std::string name = names_.trigger_name(trigger);
    labels_.push_back(name.empty() ? trigger : name);
  };
  for (const TriggerArea& area : content.areas) add(area.trigger);
  for (const StrayCellTrigger& stray : content.stray_cell_triggers) add(stray.trigger);
  for (const Placed& placed : content.placed)
    if (!placed.trigger.empty()) add(placed.trigger);
  for (const TriggerLine& line : content.triggers) add(line.symbol);
}

std::string TriggerStyles::colour(const std::string& trigger) const {
  size_t found = index_.find(trigger);
  return trigger_colour(found == NameIndex::kNone ? 0 : found);
}

std::string TriggerStyles::label(const std::string& trigger) const {
  size_t found = index_.find(trigger);
  if (found != NameIndex::kNone) return labels_[found];
  std::string name = names_.trigger_name(trigger);
  return name.empty() ? trigger : name;
}

std::string TriggerStyles::described(const std::string& trigger) const {
  std::string name = names_.trigger_name(trigger);
  return name.empty() ? trigger : trigger + " " + name;
}

}  // namespace tolk
