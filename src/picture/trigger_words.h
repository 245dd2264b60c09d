// The words the legend describes a trigger with: the game's identifiers of
// its events and actions (the game's facts, 0 to 32 and 0 to 36), each with
// the value it uses, in one line: "TIME 0 + GLOBAL_CLEAR 1: TEXT_TRIGGER 21,
// SET_TIMER 300".
#pragma once

#include <functional>
#include <string>

#include "picture/mission_content.h"

namespace tolk {

// The game's identifier of event `number` ("TIME"), "EVENT n" for one the
// game does not know; likewise of action `number`.
std::string event_word(long number);
std::string action_word(long number);

// The events and actions of `trigger` in one line. Team types and triggers
// that its values name by number are named by `team_name` and
// `trigger_name` (given the number of the line).
std::string describe_trigger(const TriggerLine& trigger,
                             const std::function<std::string(long)>& team_name,
                             const std::function<std::string(long)>& trigger_name);

}  // namespace tolk
