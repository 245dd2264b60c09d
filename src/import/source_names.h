// The names that an imported source gives what the mission file numbers:
// triggers (by their keys), team types (by their keys), the named cells of
// the waypoints (from the comment of the waypoint's line, else WP and the
// number) and the globals (GLOBAL and the number). A name is made of the
// letters A to Z, digits and "_", begins with a letter (so that it is never
// read as a number or a named position), fits every column it is written in
// and is unique among its kind (in upper case, as the compiler compares).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace tolk {

struct Context;
struct MissionLine;

struct SourceNames {
  std::vector<std::string> triggers;   // by line of the trigger section
  std::vector<std::string> teams;      // by line of the team type section
  std::map<long, std::string> places;  // named cell of each waypoint set
  std::string global_prefix;           // a global is this and its number
};

// Names for the trigger lines `triggers`, the team type lines `teams` and
// the waypoints `waypoints` (number to the comment of its line).
SourceNames name_things(const Context& ctx, const std::vector<MissionLine>& triggers,
                        const std::vector<MissionLine>& teams,
                        const std::map<long, std::string>& waypoints);

// Whether `text` may stand as a name of `width` characters at most.
bool usable_name(const std::string& text, long width);

}  // namespace tolk
