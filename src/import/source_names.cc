#include "import/source_names.h"

#include <algorithm>

#include "library/game_numbers.h"
#include "core/context.h"
#include "import/clause_kinds.h"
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
// GLOBAL29 must fit column 4; a narrower column takes G29.
inline const char kShortGlobalPrefix[] = "G";
constexpr long kGlobalPrefixWidth = 8;

// A warning of the listing's name `name` for `what` at `line`.
Warning unused_listing_name(long line, const std::string& name, const std::string& what) {
  return Warning{line, warning_text(WarningKind::kListingName, "\"" + name + "\" of " + what)};
}

// The names of `lines` (triggers or team types): the listing's name of
// each line's key among `listed` (symbol, name) first, then the key, else
// `prefix` and the line's number.
std::vector<std::string> key_names(const std::vector<MissionLine>& lines,
                                   const std::vector<std::pair<std::string, std::string>>& listed,
                                   const std::string& prefix, long width,
                                   std::vector<Warning>& warnings) {
  std::vector<std::string> names(lines.size());
  NameSet set(width);
  for (size_t i = 0; i < lines.size(); i++) {
    for (const auto& [symbol, name] : listed) {
      if (to_upper(symbol) != to_upper(lines[i].key)) continue;
      if (!set.take(name, names[i]))
        warnings.push_back(unused_listing_name(lines[i].line, name, symbol));
      break;
    }
  }
  for (size_t i = 0; i < lines.size(); i++)
    if (names[i].empty() && !set.take(lines[i].key, names[i]))
      names[i] = set.make_up(prefix, static_cast<long>(i));
  return names;
}

// The role name of waypoint `number`, empty when the game gives it none.
std::string role_name(long number) {
  for (const WaypointRole& role : kWaypointRoles)
    if (role.waypoint == number) return role.name;
  return std::string();
}

}  // namespace

bool NameSet::take(const std::string& wanted, std::string& name) {
  std::string upper = to_upper(wanted);
  if (!usable_name(upper, width_) || taken_.count(upper)) return false;
  taken_.insert(upper);
  name = upper;
  return true;
}

std::string NameSet::make_up(const std::string& prefix, long number) {
  std::string name = prefix + std::to_string(number);
  while (taken_.count(name)) name += "_";
  taken_.insert(name);
  return name;
}

std::string SourceNames::global(long number, long line) {
  auto given = globals.find(number);
  if (given != globals.end()) return given->second;
  std::string name;
  auto listed = listed_globals.find(number);
  if (listed != listed_globals.end() && !global_names.take(listed->second, name))
    warnings.push_back(unused_listing_name(line, listed->second, "global " + std::to_string(number)));
  if (name.empty())
    name = global_names.make_up(
        global_names.width() >= kGlobalPrefixWidth ? kGlobalPrefix : kShortGlobalPrefix, number);
  globals[number] = name;
  return name;
}

bool usable_name(const std::string& text, long width) {
  if (text.empty() || static_cast<long>(text.size()) > width) return false;
  if (text[0] < 'A' || text[0] > 'Z') return false;
  for (char c : text)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

SourceNames name_things(const Context& ctx, const std::vector<MissionLine>& triggers,
                        const std::vector<MissionLine>& teams,
                        const std::map<long, MissionLine>& waypoints,
                        const ListingNames* listing) {
  static const ListingNames kNoListing;
  const ListingNames& listed = listing ? *listing : kNoListing;
  SourceNames names;
  names.triggers = key_names(triggers, listed.triggers, kTriggerPrefix, name_width(ctx, 3, 4),
                             names.warnings);
  names.teams = key_names(teams, listed.teams, kTeamPrefix, name_width(ctx, 3, 4),
                          names.warnings);

  // A waypoint's cell: the listing's first usable name of a cell at that
  // cell that the waypoint stands for; a name the source cannot use is
  // warned of when no other listed name does.
  NameSet places(name_width(ctx, 4, 5));
  std::map<long, std::string> unused;
  for (const auto& [number, line] : waypoints) {
    long cell = game_atoi(line.values.empty() ? "" : line.values[0]);
    for (const ListingNames::Cell& entry : listed.cells) {
      if (entry.waypoint != number || entry.cell != cell) continue;
      if (places.take(entry.name, names.places[number])) break;
      unused.emplace(number, entry.name);
    }
    if (names.places[number].empty() && unused.count(number))
      names.warnings.push_back(
          unused_listing_name(line.line, unused[number], "waypoint " + std::to_string(number)));
  }
  for (const auto& [number, line] : waypoints) {
    std::string& name = names.places[number];
    if (name.empty() && !places.take(line_comment(line.raw), name) &&
        !places.take(role_name(number), name))
      name = places.make_up(kPlacePrefix, number);
  }

  names.global_names = NameSet(ctx.lib->COLW[4]);
  for (const auto& [number, name] : listed.globals) names.listed_globals.emplace(number, name);
  return names;
}

}  // namespace tolk
