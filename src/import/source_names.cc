#include "import/source_names.h"

#include <algorithm>
#include <set>

#include "core/context.h"
#include "import/mission_reader.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The columns that each kind of name is written in: a trigger's in column
// 3 (header) and 4 (an action naming it), a team type's in 3 and 4, a
// named cell's in 4 (its definition) and 5 (a place naming it), a global's
// in 4.
long name_width(const Context& ctx, long first, long second) {
  return std::min(ctx.lib->COLW[first], ctx.lib->COLW[second]);
}

// Names made up where the mission's own do not do.
inline const char kTriggerPrefix[] = "TRIG";
inline const char kTeamPrefix[] = "TEAM";
inline const char kPlacePrefix[] = "WP";
inline const char kGlobalPrefix[] = "GLOBAL";
inline const char kShortGlobalPrefix[] = "G";

// `wanted` (upper-cased) when usable and free, else `prefix` and `number`
// (with "_" added until it is free); the name is then taken.
std::string unique_name(const std::string& wanted, const std::string& prefix,
                        long number, long width, std::set<std::string>& taken) {
  std::string name = to_upper(wanted);
  if (!usable_name(name, width) || taken.count(name)) {
    name = prefix + std::to_string(number);
    while (taken.count(name)) name += "_";
  }
  taken.insert(name);
  return name;
}

std::vector<std::string> key_names(const std::vector<MissionLine>& lines,
                                   const std::string& prefix, long width) {
  std::vector<std::string> names;
  std::set<std::string> taken;
  for (size_t i = 0; i < lines.size(); i++)
    names.push_back(unique_name(lines[i].key, prefix, static_cast<long>(i), width, taken));
  return names;
}

}  // namespace

bool usable_name(const std::string& text, long width) {
  if (text.empty() || static_cast<long>(text.size()) > width) return false;
  if (text[0] < 'A' || text[0] > 'Z') return false;
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

SourceNames name_things(const Context& ctx, const std::vector<MissionLine>& triggers,
                        const std::vector<MissionLine>& teams,
                        const std::map<long, std::string>& waypoints) {
  SourceNames names;
  names.triggers = key_names(triggers, kTriggerPrefix, name_width(ctx, 3, 4));
  names.teams = key_names(teams, kTeamPrefix, name_width(ctx, 3, 4));
  std::set<std::string> taken;
  for (const auto& [number, comment] : waypoints)
    names.places[number] =
        unique_name(comment, kPlacePrefix, number, name_width(ctx, 4, 5), taken);
  // GLOBAL29 must fit column 4.
  names.global_prefix = ctx.lib->COLW[4] >= 8 ? kGlobalPrefix : kShortGlobalPrefix;
  return names;
}

}  // namespace tolk
