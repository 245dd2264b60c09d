/*
 * Puts a trigger line into words, with its events before the colon and its actions after it.
 * Control values decide whether the second event and second action appear. Event and action
 * numbers index the word tables directly, so the order of the tables matters. Names of teams and
 * triggers come from the caller's functions, which get the raw number from the line.
 */
#include "picture/trigger_words.h"

namespace tolk {

namespace {

// The position is the event number, from NONE at 0 to BUILDING_EXISTS at 32. A word added or
// removed in the middle would shift those after it, and the numbers in event_without_value and
// kLeavesMap would no longer fit.
const char* const kEvents[] = {
    "NONE", "PLAYER_ENTERED", "SPIED", "THIEVED", "DISCOVERED", "HOUSE_DISCOVERED",
    "ATTACKED", "DESTROYED", "ANY", "UNITS_DESTROYED", "BUILDINGS_DESTROYED",
    "ALL_DESTROYED", "CREDITS", "TIME", "MISSION_TIMER_EXPIRED", "NBUILDINGS_DESTROYED",
    "NUNITS_DESTROYED", "NOFACTORIES", "EVAC_CIVILIAN", "BUILD", "BUILD_UNIT",
    "BUILD_INFANTRY", "BUILD_AIRCRAFT", "LEAVES_MAP", "ENTERS_ZONE", "CROSS_HORIZONTAL",
    "CROSS_VERTICAL", "GLOBAL_SET", "GLOBAL_CLEAR", "FAKES_DESTROYED", "LOW_POWER",
    "ALL_BRIDGES_DESTROYED", "BUILDING_EXISTS"};

// Indexed by action number in the same way, 0 to 36; action_without_value, kTeamActions and
// kTriggerActions depend on these positions.
const char* const kActions[] = {
    "NONE", "WIN", "LOSE", "BEGIN_PRODUCTION", "CREATE_TEAM", "DESTROY_TEAM", "ALL_HUNT",
    "REINFORCEMENTS", "DZ", "FIRE_SALE", "PLAY_MOVIE", "TEXT_TRIGGER", "DESTROY_TRIGGER",
    "AUTOCREATE", "WINLOSE", "ALLOWWIN", "REVEAL_ALL", "REVEAL_SOME", "REVEAL_ZONE",
    "PLAY_SOUND", "PLAY_MUSIC", "PLAY_SPEECH", "FORCE_TRIGGER", "START_TIMER",
    "STOP_TIMER", "ADD_TIMER", "SUB_TIMER", "SET_TIMER", "SET_GLOBAL", "CLEAR_GLOBAL",
    "BASE_BUILDING", "CREEP_SHADOW", "DESTROY_OBJECT", "1_SPECIAL", "FULL_SPECIAL",
    "PREFERRED_TARGET", "LAUNCH_NUKES"};

// Events and actions that use no value: their -1 or 0 is not shown.
bool event_without_value(long n) {
  return n == 0 || n == 2 || n == 4 || n == 6 || n == 7 || n == 8 || n == 14 || n == 17 ||
         n == 18 || n == 29 || n == 31;
}
bool action_without_value(long n) {
  return n == 0 || n == 14 || n == 15 || n == 16 || n == 23 || n == 24 || n == 31 ||
         n == 32 || n == 36;
}
constexpr long kLeavesMap = 23;
constexpr long kTeamActions[] = {4, 5, 7};
constexpr long kTriggerActions[] = {12, 22};

// The array's length is deduced from the argument, so the lists can grow without a separate count.
template <size_t N>
bool among(const long (&list)[N], long n) {
  for (long k : list)
    if (k == n) return true;
  return false;
}

// An event of `trigger` at `type` (its positions type, team, data).
std::string event_text(const TriggerLine& trigger, size_t type,
                       const std::function<std::string(long)>& team_name) {
  long n = trigger.value(type);
  std::string text = event_word(n);
  // LEAVES_MAP takes its operand from the team position, one after the type; other events that
  // show a value take it from the data position, two after.
  if (n == kLeavesMap) return text + " " + team_name(trigger.value(type + 1));
  if (!event_without_value(n)) text += " " + std::to_string(trigger.value(type + 2));
  return text;
}

// An action of `trigger` at `type` (its positions type, team, trigger, data).
std::string action_text(const TriggerLine& trigger, size_t type,
                        const std::function<std::string(long)>& team_name,
                        const std::function<std::string(long)>& trigger_name) {
  long n = trigger.value(type);
  std::string text = action_word(n);
  if (among(kTeamActions, n)) return text + " " + team_name(trigger.value(type + 1));
  if (among(kTriggerActions, n)) return text + " " + trigger_name(trigger.value(type + 2));
  // An action has a trigger position between team and data, so its data is three after the type,
  // not two.
  if (!action_without_value(n)) text += " " + std::to_string(trigger.value(type + 3));
  return text;
}

// Positions of the line: event control, action control, the two events and
// the two actions.
constexpr size_t kEventControl = 3, kActionControl = 4;
// An event takes three positions and an action four: 5 to 7, 8 to 10, 11 to 14 and 15 to 18, which
// ends exactly at the last value.
constexpr size_t kEvent1 = 5, kEvent2 = 8, kAction1 = 11, kAction2 = 15;
constexpr long kAnd = 1, kOr = 2, kLinked = 3;

}  // namespace

std::string event_word(long number) {
  constexpr long count = sizeof kEvents / sizeof *kEvents;
  // A number outside the table, negative ones included, is shown as it is, such as "EVENT 40".
  return number >= 0 && number < count ? kEvents[number] : "EVENT " + std::to_string(number);
}

std::string action_word(long number) {
  constexpr long count = sizeof kActions / sizeof *kActions;
  return number >= 0 && number < count ? kActions[number] : "ACTION " + std::to_string(number);
}

std::string describe_trigger(const TriggerLine& trigger,
                             const std::function<std::string(long)>& team_name,
                             const std::function<std::string(long)>& trigger_name) {
  long events = trigger.value(kEventControl);
  // The first event is written whatever the control value is. A line without values reads as zeros
  // and gives "NONE: NONE".
  std::string text = event_text(trigger, kEvent1, team_name);
  if (events == kAnd || events == kOr || events == kLinked)
    text += std::string(events == kAnd ? " and " : events == kOr ? " or " : " / ") +
            event_text(trigger, kEvent2, team_name);
  // With event control 1, event 13 with data 20, event 14, and action 4 with team 2, the text is
  // "TIME 20 and MISSION_TIMER_EXPIRED: CREATE_TEAM " and the name of team 2.
  text += ": " + action_text(trigger, kAction1, team_name, trigger_name);
  // Linked events bring in the second action even when the action control is 0, so both sides of
  // the colon have two parts divided by " / ".
  if (events == kLinked || trigger.value(kActionControl) != 0)
    text += (events == kLinked ? " / " : ", ") +
            action_text(trigger, kAction2, team_name, trigger_name);
  return text;
}

}  // namespace tolk
