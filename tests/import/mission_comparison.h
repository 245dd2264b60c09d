// Two mission files compared as the game reads them (the facts of the
// game's INI reader and of its mission sections): what the game does not
// tell apart is not a difference. So the comparison ignores
// - the order of the sections and of the lines of a section, except where
//   the game reads lines in their order ([Briefing], [MapPack],
//   [OverlayPack]; [Base] by its keys 000, 001, ...), comments, blank
//   lines and blanks around keys and values;
// - the keys of trigger and team type lines, and their order, as long as
//   every reference follows them: the trigger and team type numbers of
//   trigger lines (the team of event 23 and of actions 4, 5 and 7, the
//   trigger of actions 12 and 22), the trigger number of team type lines and
//   the trigger names of object lines and [CellTriggers];
// - the spelling of numbers (as C's atoi reads them: 007 is 7), the letter
//   case of names inside values (houses, types, orders, triggers), and
//   ":" or "," between the parts of team type members and missions;
// - the keys of object lines, which the game does not read;
// - what a trigger line does not use: the second event when the event
//   control is 0, the second action when the action control is 0 (and the
//   events are not linked), the action control when the events are linked,
//   and a non-zero action control's value;
// - values the game fills in when they are absent: the trigger of an
//   object ("None"), the facing of infantry (0), the sellable and rebuild
//   values of a structure (0); a waypoint of cell -1 (not set); a later
//   line of a cell (the first counts); an empty base list.
#pragma once

#include <string>

namespace tolk {
namespace testing {

// Empty when the mission files `first` and `second` (their texts) are the
// same mission for the game; else a description of a difference.
std::string mission_difference(const std::string& first, const std::string& second);

}  // namespace testing
}  // namespace tolk
