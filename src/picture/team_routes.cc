#include "picture/team_routes.h"

namespace tolk {

namespace {

const char* const kTeamColours[] = {"#1f5fbf", "#b03a2e", "#7d3c98", "#1e8449", "#b9770e",
                                    "#117a65", "#2e4053", "#c2185b", "#6d4c41", "#00838f"};

// The team missions that name a place (the game's numbers).
constexpr long kAttackWaypoint = 1, kMove = 3, kMoveCell = 4, kLoop = 6, kSpy = 15,
               kPatrol = 16;

// The cell that step `mission`, `argument` goes to; -1 for one that names no
// place, or a waypoint the mission does not set.
long step_place(const MissionContent& content, long mission, long argument) {
  if (mission == kMoveCell) return argument >= 0 && argument < kMapCells ? argument : -1;
  if (mission == kAttackWaypoint || mission == kMove || mission == kSpy || mission == kPatrol) {
    long cell = content.waypoint_cell(argument);
    return cell >= 0 && cell < kMapCells ? cell : -1;
  }
  return -1;
}

}  // namespace

std::string team_colour(size_t index) {
  return kTeamColours[index % (sizeof kTeamColours / sizeof *kTeamColours)];
}

std::vector<TeamRoute> team_routes(const MissionContent& content, const ListingNames& names) {
  std::vector<TeamRoute> routes;
  for (size_t t = 0; t < content.teams.size(); t++) {
    const TeamLine& team = content.teams[t];
    TeamRoute route;
    route.team = t;
    std::string name = names.team_name(team.symbol);
    route.name = name.empty() ? team.symbol : name;
    route.colour = team_colour(t);
    long origin = team.origin >= 0 ? content.waypoint_cell(team.origin) : -1;
    route.origin = origin >= 0 && origin < kMapCells ? origin : -1;
    long at = route.origin;
    std::vector<long> place_of_step(team.steps.size(), -1);
    for (size_t k = 0; k < team.steps.size(); k++) {
      auto [mission, argument] = team.steps[k];
      if (mission == kLoop) {
        route.loop_to = argument + 1;
        // The first place at or after the step the loop goes on at.
        long target = -1;
        for (size_t j = argument >= 0 ? static_cast<size_t>(argument) : 0; j < k && target < 0; j++)
          target = place_of_step[j];
        if (target >= 0 && at >= 0)
          route.legs.push_back({at, target, static_cast<long>(k) + 1, true});
        break;
      }
      long place = step_place(content, mission, argument);
      if (place < 0) continue;
      place_of_step[k] = place;
      route.places++;
      if (at >= 0 && at != place)
        route.legs.push_back({at, place, static_cast<long>(k) + 1, false});
      at = place;
    }
    routes.push_back(route);
  }
  return routes;
}

}  // namespace tolk
