// The routes of the team types: from the team's origin waypoint through the
// places its steps name (waypoints of ATT_WAYPT, MOVE, SPY and PATROL, the
// cell of MOVECELL), one leg for each step that moves, numbered by the
// step (from 1, as the source counts its STEP lines), and the jump of its
// LOOP back to the place of the step it goes on at. The steps after a LOOP
// are never reached and draw nothing. Each team type has a colour.
#pragma once

#include <string>
#include <vector>

#include "output/listing_names.h"
#include "picture/mission_content.h"

namespace tolk {

struct RouteLeg {
  long from = -1;     // cells
  long to = -1;
  long step = 0;      // the step that moves, from 1; for the loop its LOOP step
  bool loop = false;  // the jump back of a LOOP
};

struct TeamRoute {
  size_t team = 0;     // content.teams' index
  std::string name;    // the listing's name, else the symbol
  std::string colour;
  long origin = -1;    // the origin's cell, -1 when it has none on the map
  std::vector<RouteLeg> legs;
  long loop_to = 0;    // the step (from 1) a LOOP goes on at; 0 none
  long places = 0;     // steps that name a place
};

// The colour of the `index`-th team type (repeating after ten).
std::string team_colour(size_t index);

// The routes of every team type of `content`, in its order.
std::vector<TeamRoute> team_routes(const MissionContent& content, const ListingNames& names);

}  // namespace tolk
