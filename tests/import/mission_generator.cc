/*
 * Builds a random mission text, and the tutorial text that belongs to it, from one seed. Triggers
 * and team types are first made as lists of slots, in which triggers and globals stand as logical
 * numbers; once all of them exist, the trigger lines get their places, the globals their numbers,
 * and the text is written. The steps share one random stream and the lists of the generator, so an
 * added or removed draw changes what is drawn after it. Tables of the library decide which rows
 * may appear.
 */
#include "import/mission_generator.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "common/look_ups.h"
#include "core/context.h"
#include "import/library_words.h"
#include "library/game_table.h"
#include "library/number_text.h"

namespace tolk {
namespace testing {

namespace {

// xorshift64*: the same numbers on every machine.
class Random {
 public:
  // The added constant keeps seed 0 from giving state 0, which xorshift never leaves: every later
  // number would be 0. The multiplier is odd, so different seeds start from different states.
  explicit Random(uint64_t seed) : state_(seed * 2654435761u + 88172645463325252ull) {}
  uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 2685821657736338717ull;
  }
  // A number from `low` to `high`.
  long in(long low, long high) {
    // Both ends are included: in(41, 86) spans 46 numbers and adds 0 to 45 to `low`. `high` must
    // not be `low` - 1, which would make the divisor 0.
    return low + static_cast<long>(next() % static_cast<uint64_t>(high - low + 1));
  }
  // Draws one number whatever the percentage is, so changing a percentage does not by itself shift
  // the stream.
  bool chance(long percent) { return in(1, 100) <= percent; }
  template <class T>
  const T& pick(const std::vector<T>& items) {
    // The list must not be empty: in(0, -1) would divide by 0. Callers whose list depends on the
    // mission check it first.
    return items[static_cast<size_t>(in(0, static_cast<long>(items.size()) - 1))];
  }

 private:
  uint64_t state_;
};

// A reference made while generating, resolved once every line has its
// place: a global (by a made-up identity), a trigger (by its logical
// number) or a plain number.
struct Slot {
  // number_globals() overwrites the kGlobal slots with plain numbers; kTrigger slots stay until
  // value() writes the line of the trigger's head.
  enum Kind { kNumber, kGlobal, kTrigger } kind = kNumber;
  long value = 0;
};

struct Action {
  std::vector<Slot> values;  // row, team, trigger, data
};

// One logical trigger, which may take several lines of [Trigs] because a line holds two actions.
// `houses` has one entry per line, so `chain_lines` is one shorter.
struct Trigger {
  std::string key;
  // Control 0 leaves the second event unused; control 3 links the events, which makes
  // trigger_lines() write action control 0.
  long flags = 0, control = 0;
  std::vector<long> houses;         // one per line
  std::vector<Slot> events;         // 6 values
  std::vector<Action> actions;      // 1 to 4
  long line = -1;                   // its head line
  std::vector<long> chain_lines;    // the lines after the head
};

struct Team {
  std::string key;
  // Seven fixed values, the member count, a pair per member, the mission count, a pair per
  // mission. With two members the pairs fill 8 to 11 and the mission count stands at 12;
  // make_team() and team_text() must agree on this.
  std::vector<Slot> values;  // the whole line
  long trigger = -1;         // logical trigger carried
};

// Leaves four texts of five alone; in the others about half of the capitals become small. Small
// letters, digits and signs are never changed.
std::string mixed_case(Random& r, const std::string& text) {
  if (!r.chance(20)) return text;
  std::string out = text;
  for (char& c : out)
    if (c >= 'A' && c <= 'Z' && r.chance(50)) c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Serves one mission: the lists are filled by appending and nothing clears them, so
// generate_mission() makes a new generator for each call.
class Generator {
 public:
  Generator(Context& ctx, uint64_t seed) : ctx_(ctx), r_(seed) {}

  MissionFiles mission() {
    choose_library_rows();
    make_waypoints();
    long teams = r_.in(0, 5);
    long triggers = r_.in(0, 7);
    // All triggers and teams exist, still empty, before the first is filled, so that an event or
    // action can refer to a later one by its number.
    for (long t = 0; t < triggers; t++) triggers_.push_back(Trigger{});
    for (long m = 0; m < teams; m++) teams_.push_back(Team{});
    for (long t = 0; t < triggers; t++) make_trigger(t);
    for (long m = 0; m < teams; m++) make_team(m);
    // The places must be known before the globals are numbered, because the numbering follows the
    // order of the lines, and both before text() writes references.
    lay_out();
    number_globals();
    std::string mission = text();
    return {mission, tutorial()};
  }

 private:
  // The rows of the library that the mission may use.
  void choose_library_rows() {
    // Rows without a word in the library are left out, as are the kinds 6 and 8, for which event()
    // has no case.
    for (long row = 0; row <= kLastEventRow; row++)
      if (!event_word(ctx_, row).empty() && ctx_.lib->EKND[row] != 6 && ctx_.lib->EKND[row] != 8)
        events_.push_back(row);
    for (long row = 0; row <= kLastActionRow; row++)
      if (!action_word(ctx_, row).empty()) actions_.push_back(row);
    // Row 6 is kept out of the drawn missions because make_team() appends it itself, at the end of
    // the list.
    for (long row = 0; row <= kLastTeamMissionRow; row++)
      if (!mission_word(ctx_, row).empty() && ctx_.lib->TMKND[row] != 6 && row != 6)
        missions_.push_back(row);
    for (long row = 0; row <= kLastOwnerRow; row++)
      if (!owner_word(ctx_, row).empty()) houses_.push_back(row);
    for (long row = 0; row <= kLastOrderRow; row++)
      if (!order_word(ctx_, row).empty()) orders_.push_back(row);
    for (long row = 0; row <= kLastObjectTypeRow; row++) {
      // The hundreds of the category value choose the list: 300 gives digit 3. Rows outside 1 to 5
      // go into no list.
      long digit = whole_part(ctx_.lib->TYCAT[row] / 100.0);
      if (digit >= 1 && digit <= 5) types_[digit].push_back(row);
    }
    // The game turns a wall placed as a structure into overlay and may crash.
    for (long row : types_[1])
      if (!game_row(ctx_, kGameWalls) ||
          !in_game_range(ctx_, kGameWalls, static_cast<double>(row % 100)))
        placed_structures_.push_back(row);
  }

  // A cell is row * 128 + column: row 41, column 41 is 5289. The [Map] section covers 40 to 87
  // both ways, so 41 to 86 stays one cell inside its border.
  long cell() { return r_.in(41, 86) * 128 + r_.in(41, 86); }

  // A number from `low` to `high` that the game reads in the field of row
  // `game` of library table 17 (a range that wraps through a byte is two
  // pieces); any from `low` to `high` when the library gives no such row,
  // `low` when none lies in both.
  long game_number(long game, long low, long high) {
    if (!game_row(ctx_, game)) return r_.in(low, high);
    long lo = static_cast<long>(ctx_.lib->game.GAMELO[game]), hi = static_cast<long>(ctx_.lib->game.GAMEHI[game]);
    // With bounds 250 and 5 the pieces are 250 to 255 and 0 to 5. For `low` 0 and `high` 999 that
    // is 12 numbers; `at` 7 passes the six of the first piece, becomes 1 and returns 1.
    std::vector<std::pair<long, long>> pieces;
    if (lo <= hi) pieces = {{lo, hi}};
    else pieces = {{lo, 255}, {0, hi}};
    long size = 0;
    for (auto& [from, to] : pieces) {
      from = std::max(from, low);
      to = std::min(to, high);
      // A piece that lies outside `low` to `high` has a negative length after clipping; it counts
      // as 0 so that it does not shorten the other piece.
      size += std::max(0L, to - from + 1);
    }
    if (size == 0) return low;
    long at = r_.in(0, size - 1);
    for (const auto& [from, to] : pieces) {
      // An emptied piece must be passed over before the subtraction below, which would otherwise
      // raise `at` by its negative length.
      if (to < from) continue;
      if (at <= to - from) return from + at;
      at -= to - from + 1;
    }
    return low;
  }

  // The numbers of the object types of `category` that the game reads in
  // the field of row `game` of library table 17.
  std::vector<long> type_numbers(long category, long game) {
    // A type's number in the game is its row without the hundreds, so row 203 gives 3. The list
    // can come out empty, which event() answers by drawing another row.
    std::vector<long> numbers;
    for (long row : types_[category])
      if (!game_row(ctx_, game) || in_game_range(ctx_, game, static_cast<double>(row % 100)))
        numbers.push_back(row % 100);
    return numbers;
  }

  // Whether action `row` shows a text of TUTORIAL.INI (row kGameTextActions).
  bool shows_text(long row) {
    // Without the library row no action counts as showing a text, and the tutorial stays without
    // entries.
    return game_row(ctx_, kGameTextActions) &&
           in_game_range(ctx_, kGameTextActions, static_cast<double>(row));
  }

  // Whether action `row` blocks its house's win unless it is the first
  // action of its line (row kGameWinBlock).
  bool blocks_win(const Action& action) {
    long row = action.values[0].value;
    return game_row(ctx_, kGameWinBlock) &&
           in_game_range(ctx_, kGameWinBlock, static_cast<double>(row));
  }

  void make_waypoints() {
    std::set<long> cells;
    // This is the number of tries. A repeated waypoint number or cell is dropped, the first one
    // staying, so fewer may result.
    long count = r_.in(0, 8);
    for (long k = 0; k < count; k++) {
      long number = r_.chance(10) ? 98 : r_.in(0, 97);
      long at = cell();
      if (waypoints_.count(number) || cells.count(at)) continue;
      cells.insert(at);
      waypoints_[number] = at;
    }
  }

  long waypoint() {
    // Gives a waypoint's number, not its cell. Callers make sure that there is a waypoint, since
    // pick() needs one.
    std::vector<long> numbers;
    for (const auto& entry : waypoints_) numbers.push_back(entry.first);
    return r_.pick(numbers);
  }

  Slot number(long value) { return Slot{Slot::kNumber, value}; }
  // Just five identities, so that several lines often share a global.
  Slot global() { return Slot{Slot::kGlobal, r_.in(0, 4)}; }

  // An event slot (row, team, data) of a kind the mission can give.
  std::vector<Slot> event() {
    // A `continue` in the switch draws a new row when the mission lacks what the kind needs. The
    // loop therefore ends only if some row of the list can be given.
    for (;;) {
      long row = r_.pick(events_);
      long kind = ctx_.lib->EKND[row];
      // Fields that the kind does not use keep -1.
      Slot team = number(-1), data = number(-1);
      switch (kind) {
        case 1: data = number(r_.pick(houses_)); break;
        case 2: case 4: case 12: data = number(game_number(kGameEventData + row, 0, 9999)); break;
        case 3: data = number(r_.in(0, 600)); break;
        case 5: case 7: {
          std::vector<long> numbers = type_numbers(kind == 5 ? 1 : 2, kGameEventData + row);
          if (numbers.empty()) continue;
          data = number(r_.pick(numbers));
          break;
        }
        case 9:
          if (teams_.empty()) continue;
          // A plain number is enough for a team: text() writes the teams in the order of the list,
          // so the index is already the line number in [TeamTypes].
          team = number(r_.in(0, static_cast<long>(teams_.size()) - 1));
          break;
        case 10: data = global(); break;
        default: break;
      }
      return {number(row), team, data};
    }
  }

  Action action() {
    for (;;) {
      long row = r_.pick(actions_);
      Slot team = number(-1), trigger = number(-1), data = number(-1);
      switch (ctx_.lib->AKND[row]) {
        case 1: data = number(r_.pick(houses_)); break;
        case 2:
          if (teams_.empty()) continue;
          team = number(r_.in(0, static_cast<long>(teams_.size()) - 1));
          break;
        case 3:
          if (waypoints_.empty()) continue;
          data = number(waypoint());
          break;
        case 4: case 11: case 12: case 15:
          data = number(game_number(kGameActionData + row, 0, 999));
          // The set keeps a repeated number once. An action that make_trigger() draws again leaves
          // its number here, so the tutorial may hold texts that no action shows.
          if (shows_text(row)) texts_.insert(data.value);
          break;
        // The list cannot be empty here, since make_trigger() is filling one of its entries. The
        // trigger drawn may be that very one.
        case 5: trigger = Slot{Slot::kTrigger, r_.in(0, static_cast<long>(triggers_.size()) - 1)}; break;
        case 6: data = number(r_.in(0, 600)); break;
        case 7: data = global(); break;
        case 8: data = number(r_.in(0, 7)); break;
        case 13: data = number(r_.in(1, 127)); break;
        case 14: data = number(r_.in(1, 11)); break;
        default: break;
      }
      return Action{{number(row), team, trigger, data}};
    }
  }

  void make_trigger(long t) {
    Trigger& trigger = triggers_[static_cast<size_t>(t)];
    // Every form contains `t`, so no two triggers share a key, which the objects and cells rely on
    // when they name a trigger.
    trigger.key = r_.chance(50) ? "trig" + std::to_string(t) : "T" + std::to_string(t * 7) + "X";
    if (r_.chance(10)) trigger.key = "A_NAME_TOO_LONG_" + std::to_string(t);
    trigger.flags = r_.in(0, 2);
    trigger.control = r_.in(0, 3);
    std::vector<Slot> first = event();
    std::vector<Slot> second = trigger.control == 0
                                   ? std::vector<Slot>{number(0), number(-1), number(-1)}
                                   : event();
    trigger.events = first;
    trigger.events.insert(trigger.events.end(), second.begin(), second.end());
    long count = r_.in(1, 4);
    for (long a = 0; a < count; a++) trigger.actions.push_back(action());
    // The last of two or more actions is the second of its line.
    while (count >= 2 && blocks_win(trigger.actions.back())) trigger.actions.back() = action();
    // Each line but the last gives its second action to the hand-over to the next line. Four
    // actions make three lines: one, one and two; three actions make two lines.
    long lines = count <= 2 ? 1 : count - 1;
    for (long l = 0; l < lines; l++) trigger.houses.push_back(r_.pick(houses_));
  }

  void make_team(long m) {
    Team& team = teams_[static_cast<size_t>(m)];
    team.key = "team" + std::to_string(m);
    team.trigger = !triggers_.empty() && r_.chance(40)
                       ? r_.in(0, static_cast<long>(triggers_.size()) - 1) : -1;
    std::vector<Slot>& v = team.values;
    v = {number(r_.pick(houses_)), number(r_.in(0, 31)), number(r_.in(0, 15)),
         number(r_.in(0, 31)), number(r_.in(0, 15)),
         number(waypoints_.empty() || r_.chance(30) ? -1 : waypoint()),
         team.trigger < 0 ? number(-1) : Slot{Slot::kTrigger, team.trigger}};
    long members = r_.in(1, 4);
    v.push_back(number(members));
    for (long k = 0; k < members; k++) {
      // Category 1, the structures, cannot be a team member.
      long category = r_.in(2, 5);
      v.push_back(number(r_.pick(types_[category])));  // a row: written by name
      v.push_back(number(r_.in(1, 31)));
    }
    long steps = r_.in(1, 5);
    std::vector<Slot> list;
    for (long k = 0; k < steps; k++) {
      long row = r_.pick(missions_);
      Slot argument = number(0);
      switch (ctx_.lib->TMKND[row]) {
        case 1: argument = number(r_.pick(houses_)); break;
        case 2:
          // Takes back the count of the loop, so that the team still gets `steps` drawn missions.
          if (waypoints_.empty()) { k--; continue; }
          argument = number(waypoint());
          break;
        case 3: argument = number(r_.in(0, 8)); break;
        case 4: argument = number(cell()); break;
        case 5: argument = number(r_.in(0, 600)); break;
        case 7: argument = number(r_.pick(orders_)); break;
        case 8: argument = global(); break;
        case 9: argument = number(r_.in(1, 11)); break;
        default: break;
      }
      list.push_back(number(row));
      list.push_back(argument);
    }
    // With three steps row 6 becomes the fourth mission and its argument lies in 0 to 3.
    if (r_.chance(40)) {
      list.push_back(number(6));
      list.push_back(number(r_.in(0, steps)));
    }
    // The list is built first because its length, with row 6 or without, must stand before it.
    v.push_back(number(static_cast<long>(list.size() / 2)));
    v.insert(v.end(), list.begin(), list.end());
  }

  // The lines of [Trigs]: every head in order, each chain line right after
  // its head or moved to the end.
  void lay_out() {
    std::vector<std::pair<long, long>> moved;  // (trigger, chain line)
    long line = 0;
    for (size_t t = 0; t < triggers_.size(); t++) {
      Trigger& trigger = triggers_[t];
      trigger.line = line++;
      long extra = static_cast<long>(trigger.houses.size()) - 1;
      bool move = r_.chance(30);
      trigger.chain_lines.assign(static_cast<size_t>(extra), -1);
      for (long k = 0; k < extra; k++) {
        if (move) moved.push_back({static_cast<long>(t), k});
        else trigger.chain_lines[static_cast<size_t>(k)] = line++;
      }
    }
    for (const auto& [t, k] : moved)
      triggers_[static_cast<size_t>(t)].chain_lines[static_cast<size_t>(k)] = line++;
  }

  // Globals get 1, 2, ... in the order in which the source names them: the
  // trigger lines in their order (a chain line moved to the end is a
  // trigger of its own there), the team types that carry a trigger right
  // after the lines of its group that stand with its head, then the team
  // types that carry none.
  void number_globals() {
    // Holds pointers into the slot lists of triggers and teams, so none of those lists may grow
    // before the last loop has written through them.
    std::vector<Slot*> order;
    auto walk = [&](std::vector<Slot>& slots) {
      for (Slot& s : slots)
        if (s.kind == Slot::kGlobal) order.push_back(&s);
    };
    // The trigger and the place in its chain (0: the head) of every line.
    std::map<long, std::pair<size_t, size_t>> lines;
    for (size_t t = 0; t < triggers_.size(); t++) {
      lines[triggers_[t].line] = {t, 0};
      for (size_t k = 0; k < triggers_[t].chain_lines.size(); k++)
        lines[triggers_[t].chain_lines[k]] = {t, k + 1};
    }
    // The map is sorted by line number, so the walk goes through [Trigs] as it will be written.
    for (const auto& [line, place] : lines) {
      Trigger& trigger = triggers_[place.first];
      size_t k = place.second;
      if (k == 0) walk(trigger.events);
      bool last = k + 1 == trigger.houses.size();
      walk(trigger.actions[k].values);
      // The last line carries the trigger's final action as its second one; the earlier lines have
      // the hand-over there, which names no global.
      if (last && k + 1 < trigger.actions.size()) walk(trigger.actions[k + 1].values);
      // The group of the head ends where the next line is not its chain's.
      bool group_ends = last || trigger.chain_lines[k] != line + 1;
      if (!group_ends || (k > 0 && trigger.chain_lines[0] != trigger.line + 1)) continue;
      for (Team& team : teams_)
        if (team.trigger == static_cast<long>(place.first)) walk(team.values);
    }
    for (Team& team : teams_)
      if (team.trigger < 0) walk(team.values);
    std::map<long, long> numbers;
    for (Slot* s : order) {
      // The right side is computed before the new entry is made, so the first identity gets 1:
      // identities met as 3, 0, 3 become 1, 2, 1.
      if (!numbers.count(s->value)) numbers[s->value] = static_cast<long>(numbers.size()) + 1;
      *s = number(numbers[s->value]);
    }
  }

  std::string value(const Slot& s) {
    // A reference to a trigger is always written as the line of its head, never of a chain line,
    // and needs lay_out() to have run.
    if (s.kind == Slot::kTrigger) return std::to_string(triggers_[static_cast<size_t>(s.value)].line);
    return std::to_string(s.value);
  }

  std::string line_of(const std::vector<Slot>& slots) {
    std::string text;
    for (const Slot& s : slots) text += (text.empty() ? "" : ",") + value(s);
    return text;
  }

  // The trigger lines, by line number.
  std::map<long, std::string> trigger_lines() {
    std::map<long, std::string> lines;
    for (const Trigger& t : triggers_) {
      size_t count = t.houses.size();
      // at[k] is the line of the trigger's k-th line, the head first, wherever lay_out() has put
      // it.
      std::vector<long> at = {t.line};
      at.insert(at.end(), t.chain_lines.begin(), t.chain_lines.end());
      for (size_t k = 0; k < count; k++) {
        bool last = k + 1 == count;
        bool linked = k == 0 && t.control == 3;
        std::vector<Slot> v;
        long actions_here = last ? static_cast<long>(t.actions.size() - k) : 2;
        // A second action needs a non-zero control to run, except when the events are linked,
        // where the control is not used. For a line before the last, the hand-over is that second
        // action.
        long action_control = actions_here == 2 && !linked ? 1 : 0;
        if (k == 0) {
          v = {number(t.flags), number(t.houses[0]), number(t.control), number(action_control)};
          v.insert(v.end(), t.events.begin(), t.events.end());
        } else {
          // A chain line has its own house but no event of its own: it waits to be forced by the
          // line before it.
          v = {number(0), number(t.houses[k]), number(0), number(1),
               number(0), number(-1), number(-1), number(0), number(-1), number(-1)};
        }
        const Action& a = t.actions[k];
        v.insert(v.end(), a.values.begin(), a.values.end());
        if (!last) {
          // Action 22 names the next line by its number: if that line is 5, the values are
          // 22,-1,5,-1.
          std::vector<Slot> hand = {number(22), number(-1), number(at[k + 1]), number(-1)};
          v.insert(v.end(), hand.begin(), hand.end());
        } else if (actions_here == 2) {
          const Action& b = t.actions[k + 1];
          v.insert(v.end(), b.values.begin(), b.values.end());
        } else {
          std::vector<Slot> none = {number(0), number(-1), number(-1), number(-1)};
          v.insert(v.end(), none.begin(), none.end());
        }
        std::string key = k == 0 ? t.key : t.key + "_" + std::to_string(k);
        lines[at[k]] = key + "=" + line_of(v);
      }
    }
    return lines;
  }

  // house,flags,priority,initial,maximum,origin,trigger,N,TYPE:COUNT...,
  // M,MISSION:ARGUMENT...
  std::string team_text(const Team& team) {
    // Reads the layout that make_team() has built. Members are held as library rows and written by
    // name, missions as numbers.
    const std::vector<Slot>& v = team.values;
    std::string text = team.key + "=";
    for (size_t i = 0; i < 7; i++) text += (i ? "," : "") + value(v[i]);
    size_t members = static_cast<size_t>(v[7].value);
    text += "," + value(v[7]);
    for (size_t k = 0; k < members; k++)
      text += "," + mixed_case(r_, ctx_.lib->TYNAM[v[8 + 2 * k].value]) + ":" + value(v[9 + 2 * k]);
    size_t at = 8 + 2 * members;
    size_t steps = static_cast<size_t>(v[at].value);
    text += "," + value(v[at]);
    for (size_t k = 0; k < steps; k++)
      text += "," + value(v[at + 1 + 2 * k]) + ":" + value(v[at + 2 + 2 * k]);
    return text;
  }

  // A trigger of the objects and cells: a head (by key, any case) or None.
  std::string object_trigger(std::vector<long>& carried) {
    // "None" is written in two spellings, as the letter case must not matter.
    if (triggers_.empty() || r_.chance(60)) return r_.chance(80) ? "None" : "none";
    long t = r_.in(0, static_cast<long>(triggers_.size()) - 1);
    carried.push_back(t);
    return mixed_case(r_, triggers_[static_cast<size_t>(t)].key);
  }

  std::string house_text() { return mixed_case(r_, ctx_.lib->HTXT[r_.pick(houses_)]); }
  std::string type_text(long category) { return mixed_case(r_, ctx_.lib->TYNAM[r_.pick(types_[category])]); }
  std::string order_text() { return mixed_case(r_, ctx_.lib->MTXT[r_.pick(orders_)]); }
  std::string facing() { return std::to_string(16 * r_.in(0, 15)); }

  void objects(std::string& out) {
    std::vector<long> carried;
    const char* sections[] = {"STRUCTURES", "INFANTRY", "UNITS", "SHIPS"};
    for (const char* section : sections) {
      // A section without objects is left out together with its heading.
      long count = r_.in(0, 5);
      if (count == 0) continue;
      out += std::string("\n[") + section + "]\n";
      for (long k = 0; k < count; k++) {
        std::string s = std::to_string(k) + "=" + house_text() + ",";
        std::string strength = std::to_string(r_.in(0, 256));
        std::string name = section;
        if (name == "STRUCTURES") {
          s += mixed_case(r_, ctx_.lib->TYNAM[r_.pick(placed_structures_)]) + "," + strength + "," +
               std::to_string(cell()) + "," + facing() + "," + object_trigger(carried);
          // One line in five ends early, so that readers meet absent values and have to fill them
          // in. The two values go together or not at all.
          if (r_.chance(80)) s += "," + std::to_string(r_.in(0, 1)) + "," + std::to_string(r_.in(0, 1));
        } else if (name == "INFANTRY") {
          s += type_text(2) + "," + strength + "," + std::to_string(cell()) + "," +
               std::to_string(r_.in(0, 4)) + "," + order_text();
          // Here the facing and the trigger are left out together.
          if (r_.chance(80)) s += "," + facing() + "," + object_trigger(carried);
        } else {
          s += type_text(name == "UNITS" ? 3 : 5) + "," + strength + "," + std::to_string(cell()) +
               "," + facing() + "," + order_text();
          if (r_.chance(80)) s += "," + object_trigger(carried);
        }
        out += s + "\n";
      }
    }
  }

  void cell_triggers(std::string& out) {
    std::set<long> used;
    std::string lines;
    for (size_t t = 0; t < triggers_.size(); t++) {
      if (!r_.chance(30)) continue;
      long top = r_.in(41, 80), left = r_.in(41, 80);
      long rows = r_.in(1, 5), columns = r_.in(1, 5);
      long shape = r_.in(0, 2);  // whole, border, scattered
      for (long y = top; y < top + rows; y++)
        for (long x = left; x < left + columns; x++) {
          // In a block of one or two rows or columns every cell is border, so the shapes whole and
          // border then look the same.
          bool border = y == top || y == top + rows - 1 || x == left || x == left + columns - 1;
          if ((shape == 1 && !border) || (shape == 2 && r_.chance(50))) continue;
          long c = y * 128 + x;
          // Blocks of different triggers may overlap; a cell stays with the first trigger that
          // takes it, so no cell gets two lines.
          if (!used.insert(c).second) continue;
          lines += std::to_string(c) + "=" + mixed_case(r_, triggers_[t].key) + "\n";
        }
    }
    if (!lines.empty()) out += "\n[CellTriggers]\n" + lines;
  }

  std::string text() {
    std::string out = "; a generated mission\n[Basic]\nName=Generated\nPlayer=" +
                      ctx_.lib->HTXT[r_.pick(houses_)] + "\nNewINIFormat=3\n";
    out += "\n[" + ctx_.lib->HTXT[r_.pick(houses_)] + "]\nCredits=" + std::to_string(r_.in(0, 100)) +
           "\nEdge=North\n";
    if (r_.chance(30)) out += "\n[AIRCRAFT]\n0=Greece,HELI,256,5000,0,Guard\n";
    out += "\n[Map]\nTheater=TEMPERATE\nX=40\nY=40\nWidth=48\nHeight=48\n";
    if (r_.chance(50)) out += "\n[MapPack]\n1=QQBAAAIB\n2=AAAAAQ==\n";
    out += "\n[TERRAIN]\n" + std::to_string(cell()) + "=T01\n";
    if (!waypoints_.empty()) {
      out += "\n[Waypoints]\n";
      for (const auto& [number, at] : waypoints_) {
        out += std::to_string(number) + "=" + std::to_string(at);
        // A comment behind the value, which must not change the waypoint read from the line.
        if (r_.chance(40)) out += " ; POST" + std::to_string(number);
        out += "\n";
      }
    }
    if (!teams_.empty()) {
      out += "\n[TeamTypes]\n";
      for (const Team& team : teams_) out += team_text(team) + "\n";
    }
    std::map<long, std::string> lines = trigger_lines();
    if (!lines.empty()) {
      out += "\n[Trigs]\n";
      for (const auto& entry : lines) out += entry.second + "\n";
    }
    objects(out);
    cell_triggers(out);
    long entries = r_.in(0, 5);
    if (entries > 0) {
      out += "\n[Base]\nPlayer=" + house_text() + "\nCount=" + std::to_string(entries) + "\n";
      for (long k = 0; k < entries; k++) {
        std::string key = std::to_string(k);
        // Pads the key to three digits, so entry 4 becomes 004. The subtraction needs a key of at
        // most three digits, which up to five entries keep.
        out += std::string(3 - key.size(), '0') + key + "=" + type_text(1) + "," +
               std::to_string(cell()) + "\n";
      }
    }
    out += "\n[Briefing]\n1=A generated mission.\n2=@Good luck.\n";
    if (r_.chance(50)) out += "\n[OverlayPack]\n1=BAAAAA==\n";
    return out;
  }

  // "[Tutorial]" with a text for every number that an action shows.
  std::string tutorial() {
    // The heading is written even when no action shows a text.
    std::string out = "[Tutorial]\n";
    for (long n : texts_) out += std::to_string(n) + "=Text number " + std::to_string(n) + ".\n";
    return out;
  }

  // Held by reference, so the context must outlive the generator.
  Context& ctx_;
  Random r_;
  std::vector<long> events_, actions_, missions_, houses_, orders_;
  // By category digit, 1 to 5; the entries are library rows, not the numbers that the game uses.
  std::map<long, std::vector<long>> types_;
  std::vector<long> placed_structures_;  // the structure rows that are no walls
  std::set<long> texts_;                 // the text numbers that actions show
  // From waypoint number to cell, sorted by number.
  std::map<long, long> waypoints_;
  // The index is the logical number that kTrigger slots and Team::trigger hold; it differs from
  // the line once an earlier trigger has chain lines behind its head.
  std::vector<Trigger> triggers_;
  std::vector<Team> teams_;
};

}  // namespace

MissionFiles generate_mission(Context& ctx, uint64_t seed) {
  return Generator(ctx, seed).mission();
}

}  // namespace testing
}  // namespace tolk
