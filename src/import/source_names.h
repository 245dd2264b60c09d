// The names that an imported source gives what the mission file numbers:
// triggers and team types, the named cells of the waypoints and the
// globals. The mission's listing <name>.XRF gives the designer's names:
// the trigger and team type symbols (the keys of their lines), the named
// cells with their waypoints and the globals with their numbers. Where the
// listing gives none, or one that the source cannot use (with a warning):
// a trigger or team type its key in upper case when that is a usable name,
// else TRIG or TEAM and the line's number; a waypoint's cell the comment of
// the waypoint's line when that is a usable name, else the name of the
// waypoint's role in the game (HOME for 98, REINF for 99, SPECIAL for 100),
// else WP and the number; a global GLOBAL and its number.
//
// A usable name is made of the letters A to Z, digits and "_", begins with a
// letter (so that it is never read as a number or a named position), fits
// every column it is written in and is unique among its kind (in upper
// case, as the compiler compares).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "import/import_warnings.h"
#include "output/listing_names.h"

namespace tolk {

struct Context;
struct MissionLine;

// The names of one kind, each taken once.
class NameSet {
 public:
  explicit NameSet(long width = 0) : width_(width) {}
  // `wanted` (upper-cased) when it is usable and free.
  bool take(const std::string& wanted, std::string& name);
  // `prefix` and `number`, with "_" added until it is free.
  std::string make_up(const std::string& prefix, long number);
  long width() const { return width_; }

 private:
  long width_;
  std::set<std::string> taken_;
};

struct SourceNames {
  std::vector<std::string> triggers;   // by line of the trigger section
  std::vector<std::string> teams;      // by line of the team type section
  std::map<long, std::string> places;  // named cell of each waypoint set
  std::vector<Warning> warnings;       // the listing's names not used

  // The name of the mission's global `number`, given where `line` names it
  // first (a name of the listing that the source cannot use is warned of
  // there).
  std::string global(long number, long line);

  std::map<long, std::string> listed_globals;  // the listing's, by number
  std::map<long, std::string> globals;         // given so far, by number
  NameSet global_names;
};

// Names for the trigger lines `triggers`, the team type lines `teams` and
// the waypoints `waypoints` (number to its line), from `listing` where it
// gives them (nullptr: no listing).
SourceNames name_things(const Context& ctx, const std::vector<MissionLine>& triggers,
                        const std::vector<MissionLine>& teams,
                        const std::map<long, MissionLine>& waypoints,
                        const ListingNames* listing);

// Whether `text` may stand as a name of `width` characters at most.
bool usable_name(const std::string& text, long width);

}  // namespace tolk
