/*
 * Compares two mission texts by meaning, so that trigger and team type lines may be renamed or
 * renumbered between them. Each text is parsed and turned into a Model, in which values are
 * normalised and references to triggers and team types are kept apart from plain values. Classes
 * then pairs the trigger and team lines of the two models by content and by how they refer to each
 * other. Only after that pairing succeeds can canonical_text write both models with common
 * numbers, and the first unequal line of the two texts is the reported difference.
 */
#include "import/mission_comparison.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "library/game_ini.h"

namespace tolk {
namespace testing {

namespace {

// Folds the ASCII letters only, so the result does not depend on the locale.
std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// C's atoi.
long atoi_value(const std::string& text) {
  // Reading stops at the first character that is no digit, and no digits at all give 0: "3TNK" is
  // 3, "-5" is -5 and "None" is 0.
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) i++;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') value = value * 10 + (text[i++] - '0');
  return negative ? -value : value;
}

// strtok at `delimiters`: empty fields skipped.
std::vector<std::string> fields(const std::string& value, const std::string& delimiters) {
  std::vector<std::string> result;
  size_t at = 0;
  // Empty fields vanish and later ones move up: "a,,b" gives "a" and "b". When `at` equals the
  // size, the last round finds an empty field, adds nothing and steps past the end.
  while (at <= value.size()) {
    size_t end = value.find_first_of(delimiters, at);
    if (end == std::string::npos) end = value.size();
    if (end > at) result.push_back(value.substr(at, end - at));
    at = end + 1;
  }
  return result;
}

// The game's numbers: events, actions that carry references.
constexpr long kLeavesMap = 23;                        // event: team type
const std::set<long> kTeamActions = {4, 5, 7};         // action: team type
const std::set<long> kTriggerActions = {12, 22};       // action: trigger

// A value of a line: a plain text, or a reference to a trigger ('T') or team
// type ('M') line by number (-1 none).
struct Value {
  char kind = 0;  // 0 plain, 'T', 'M'
  long ref = -1;
  std::string text;
};

// For triggers and team types the key serves only to name the line in a message; it is not
// compared, because names may differ between the missions.
struct Line {
  std::string key;
  std::vector<Value> values;
};

struct Model {
  std::vector<Line> triggers, teams;
  std::map<std::string, std::vector<Line>> objects;  // by section; keys free
  std::map<long, Value> cells;                       // cell to trigger
  std::map<long, long> waypoints;
  std::vector<Line> base;                            // Player and entries in order
  std::map<std::string, std::vector<std::string>> other;  // rendered entries
};

Value plain(const std::string& text) { return Value{0, -1, text}; }
// Going through a number makes spellings alike: "07" and "7" both become "7".
Value number(long value) { return plain(std::to_string(value)); }

const GameIniSection* section_of(const GameIni& ini, const std::string& name) {
  return ini.find(name);
}

// The trigger line of `name` (any case, first in file order), -1 for none.
long trigger_named(const GameIni& ini, const std::string& name) {
  const GameIniSection* trigs = section_of(ini, "Trigs");
  if (!trigs) return -1;
  for (size_t i = 0; i < trigs->entries.size(); i++)
    if (upper(trigs->entries[i].key) == upper(name)) return static_cast<long>(i);
  return -1;
}

// Brings a trigger line to a normal form in which values that have no effect are equalised, then
// marks the values that refer to other lines. `v` counts from 1, so v[p] is the p-th value of the
// line, and values the line lacks stay 0.
Line trigger_line(const GameIniEntry& entry) {
  std::vector<long> v(19, 0);
  std::vector<std::string> f = fields(entry.value, ",");
  for (size_t p = 1; p <= 18 && p <= f.size(); p++) v[p] = atoi_value(f[p - 1]);
  long& events = v[3];
  long& actions = v[4];
  // With 3 in v[3] the content of v[4] does not count, so it is set to 0; otherwise any nonzero
  // v[4] counts as 1.
  if (events == 3) actions = 0;
  else actions = actions != 0 ? 1 : 0;
  // With v[3] at 0 the second event is unused and gets fixed values: a line with 7 in v[8] equals
  // one with 0 there.
  if (events == 0) v[8] = 0, v[9] = -1, v[10] = -1;
  // The second action is cleared likewise, except when v[3] is 3: v[4] was zeroed just above in
  // that case, and the second action still counts.
  if (actions == 0 && events != 3) v[15] = 0, v[16] = v[17] = v[18] = -1;
  Line line{entry.key, {}};
  for (size_t p = 1; p <= 18; p++) line.values.push_back(number(v[p]));
  // `p` counts from 1 like `v`, while line.values counts from 0.
  auto refer = [&](size_t p, char kind) {
    line.values[p - 1] = Value{kind, v[p], std::string()};
  };
  // The references are marked after the clearing above, so a cleared second event or action yields
  // none. The team type stands right after the event number.
  for (size_t slot : {5, 8})
    if (v[slot] == kLeavesMap) refer(slot + 1, 'M');
  for (size_t slot : {11, 15}) {
    if (kTeamActions.count(v[slot])) refer(slot + 1, 'M');
    if (kTriggerActions.count(v[slot])) refer(slot + 2, 'T');
  }
  // A line of the wrong length gets one more value, such as "values:5", so that it cannot equal a
  // full line whose values happen to match the filled-in ones.
  if (f.size() != 18) line.values.push_back(plain("values:" + std::to_string(f.size())));
  return line;
}

// Splits at both "," and ":", so members and steps become one flat list.
// "2,0,7,0,0,-1,-1,1,E1:1,1,8:0" gives 13 fields: the member count 1 is at index 7, the type E1 at
// 8 and its number at 9. Index 6 is a trigger by line number.
Line team_line(const GameIniEntry& entry) {
  std::vector<std::string> f = fields(entry.value, ",:");
  Line line{entry.key, {}};
  for (size_t i = 0; i < f.size(); i++) {
    bool name = false;
    // Member types stand at 8, 10, ... among the N members.
    if (f.size() > 7) {
      long members = atoi_value(f[7]);
      // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
      // unsigned number and take later fields for names.
      name = i >= 8 && i < 8 + 2 * static_cast<size_t>(std::max(0L, members)) && (i - 8) % 2 == 0;
    }
    if (i == 6) line.values.push_back(Value{'T', atoi_value(f[i]), std::string()});
    else line.values.push_back(name ? plain(upper(f[i])) : number(atoi_value(f[i])));
  }
  return line;
}

// Where each object section holds its names, its numbers and its trigger,
// and the values the game supplies when a line ends early.
struct ObjectLayout {
  const char* section;
  std::set<size_t> names;
  long trigger;
  std::vector<std::string> defaults;  // for the values from `from` on
  size_t from;
};
// The indexes count from 0. Values listed as names compare as upper case text, the one at
// `trigger` as a reference (-1 where the section has none), and the rest as numbers.
const ObjectLayout kObjectLayouts[] = {
    {"STRUCTURES", {0, 1}, 5, {"None", "0", "0"}, 5},
    {"INFANTRY", {0, 1, 5}, 7, {"0", "None"}, 6},
    {"UNITS", {0, 1, 5}, 6, {"None"}, 6},
    {"SHIPS", {0, 1, 5}, 6, {"None"}, 6},
    {"AIRCRAFT", {0, 1, 5}, -1, {}, 6},
};

Line object_line(const GameIni& ini, const ObjectLayout& layout, const GameIniEntry& entry) {
  std::vector<std::string> f = fields(entry.value, ",");
  // Only a line that reaches `from` is completed: a UNITS line of six values gets "None" at index
  // 6, while one of five stays short and so differs from a full one.
  for (size_t i = f.size(); i >= layout.from && i < layout.from + layout.defaults.size(); i++)
    f.push_back(layout.defaults[i - layout.from]);
  Line line{std::string(), {}};
  for (size_t i = 0; i < f.size(); i++) {
    if (static_cast<long>(i) == layout.trigger) {
      // Objects name their trigger, whereas team lines number it; the lookup brings both to a line
      // index. "None" and a name that no trigger bears both give -1.
      line.values.push_back(Value{'T', trigger_named(ini, f[i]), std::string()});
    } else {
      line.values.push_back(layout.names.count(i) ? plain(upper(f[i])) : number(atoi_value(f[i])));
    }
  }
  return line;
}

// Accepts "0" and "7" but not "07", "-1" or an empty key.
bool plain_decimal(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key)
    if (c < '0' || c > '9') return false;
  return key.size() == 1 || key[0] != '0';
}

// `ini` with the entries of a section that stands twice joined into its
// first (the game reads both).
GameIni joined(const GameIni& ini) {
  GameIni result;
  for (const GameIniSection& section : ini.sections) {
    GameIniSection* first = nullptr;
    // The search starts afresh for each section, because push_back may move the sections and leave
    // an older pointer dangling.
    for (GameIniSection& kept : result.sections)
      if (kept.name == section.name) first = &kept;
    if (!first) {
      result.sections.push_back(section);
      continue;
    }
    first->entries.insert(first->entries.end(), section.entries.begin(), section.entries.end());
  }
  return result;
}

Model model_of(const GameIni& read) {
  // Joining comes first, so that line numbers and names in [Trigs] refer to one continuous list
  // even when the section stands twice.
  GameIni ini = joined(read);
  Model model;
  for (const GameIniSection& section : ini.sections) {
    // A section without entries is passed over and so equals an absent one.
    if (section.entries.empty()) continue;
    const std::string& name = section.name;
    if (name == "Trigs") {
      for (const GameIniEntry& e : section.entries) model.triggers.push_back(trigger_line(e));
    } else if (name == "TeamTypes") {
      for (const GameIniEntry& e : section.entries) model.teams.push_back(team_line(e));
    } else if (name == "CellTriggers") {
      for (const GameIniEntry& e : section.entries) {
        long cell = atoi_value(e.key);
        // The first entry for a cell wins; later ones are dropped.
        if (!model.cells.count(cell))
          model.cells[cell] = Value{'T', trigger_named(ini, e.value), std::string()};
      }
    } else if (name == "Waypoints") {
      for (const GameIniEntry& e : section.entries)
        if (plain_decimal(e.key) && !model.waypoints.count(atoi_value(e.key)) &&
            atoi_value(e.value) != -1)
          model.waypoints[atoi_value(e.key)] = atoi_value(e.value);
    } else if (name == "Base") {
      long count = atoi_value(game_ini_value(section, "Count", "0"));
      // Without a positive Count the whole base list, Player included, is left out of the
      // comparison.
      if (count <= 0) continue;
      model.base.push_back(Line{"Player", {plain(upper(game_ini_value(section, "Player")))}});
      for (long i = 0; i < count; i++) {
        std::string key = std::to_string(i);
        // Entry keys have at least three digits: 7 is looked up as "007", 1234 as it is. Entries
        // beyond Count are not looked at, and a number without an entry is given "?" as its value.
        if (key.size() < 3) key = std::string(3 - key.size(), '0') + key;
        std::vector<std::string> f = fields(game_ini_value(section, key, "?"), ",");
        Line entry{key, {}};
        for (size_t k = 0; k < f.size(); k++)
          entry.values.push_back(k == 0 ? plain(upper(f[k])) : number(atoi_value(f[k])));
        model.base.push_back(entry);
      }
    } else {
      bool object = false;
      for (const ObjectLayout& layout : kObjectLayouts) {
        if (name != layout.section) continue;
        object = true;
        for (const GameIniEntry& e : section.entries)
          model.objects[name].push_back(object_line(ini, layout, e));
      }
      if (object) continue;
      std::vector<std::string>& lines = model.other[name];
      for (const GameIniEntry& e : section.entries) lines.push_back(e.key + "=" + e.value);
      // In these three sections the order of the lines is part of the content; elsewhere sorting
      // makes it irrelevant.
      bool ordered = name == "Briefing" || name == "MapPack" || name == "OverlayPack";
      if (!ordered) std::sort(lines.begin(), lines.end());
    }
  }
  return model;
}

// The classes of trigger and team type lines: two lines of the two
// missions fall into one class when everything about them is alike, their
// references and what refers to them included.
class Classes {
 public:
  // Keeps pointers to both models, which must outlive this object.
  Classes(const Model& a, const Model& b) : models_{&a, &b} {}

  // The line of the second mission that line `index` of kind `kind` of the
  // first stands for; the classes are refined until they stay.
  bool match(std::string& difference) {
    // The first labels come from the lines' own content. The kind leads the text, so a trigger and
    // a team type cannot share a class, and both missions use one id table, so equal texts get
    // equal labels on either side.
    for (int side = 0; side < 2; side++) {
      for (char kind : {'T', 'M'})
        for (size_t i = 0; i < lines(side, kind).size(); i++)
          label_[key(side, kind, static_cast<long>(i))] = intern(kind + base_label(side, kind, i));
    }
    size_t classes = 0;
    // Two triggers with equal values that start different teams look alike at first and part in
    // the first round, when the teams' labels enter theirs. The old label begins each new text, so
    // classes can split but not merge, and an unchanged count means that nothing split. Writing to
    // `next` lets a whole round read the labels of the round before.
    for (int round = 0; round < 64; round++) {
      std::map<std::string, long> next;
      for (const auto& [node, label] : label_) next[node] = intern(refined(node, label));
      label_ = next;
      std::set<long> distinct;
      for (const auto& entry : label_) distinct.insert(entry.second);
      if (distinct.size() == classes) break;
      classes = distinct.size();
    }
    std::map<long, std::vector<std::string>> members[2];
    for (const auto& [node, label] : label_) members[node[0] - '0'][label].push_back(node);
    for (const auto& [label, nodes] : members[0]) {
      // The lookup creates an empty list for a label that the second mission lacks, so that case
      // fails the size test as well.
      const std::vector<std::string>& others = members[1][label];
      if (others.size() != nodes.size()) {
        difference = "line " + describe(nodes.front()) + " has no counterpart";
        return false;
      }
      std::vector<std::string> a = nodes, b = others;
      // Node keys sort as text, "0T10" before "0T2", so the members are put in file order before
      // the k-th of one mission is paired with the k-th of the other. The common number is the
      // line's index in the second mission.
      std::sort(a.begin(), a.end(), by_index);
      std::sort(b.begin(), b.end(), by_index);
      for (size_t k = 0; k < a.size(); k++) canon_[a[k]] = canon_[b[k]] = index_of(b[k]);
    }
    // Labels that occur in the second mission alone were not visited by the loop above.
    for (const auto& [label, nodes] : members[1])
      if (!members[0].count(label)) {
        difference = "line " + describe(nodes.front()) + " of the second has no counterpart";
        return false;
      }
    return true;
  }

  // The canonical number of line `index` of `kind` of mission `side`.
  std::string canonical(int side, char kind, long index) const {
    auto found = canon_.find(key(side, kind, index));
    // A reference beyond the last line has no node and is written with a "?", as in "?9".
    return found == canon_.end() ? "?" + std::to_string(index) : std::to_string(found->second);
  }

 private:
  const std::vector<Line>& lines(int side, char kind) const {
    return kind == 'T' ? models_[side]->triggers : models_[side]->teams;
  }
  static std::string key(int side, char kind, long index) {
    return std::to_string(side) + kind + std::to_string(index);
  }
  static long index_of(const std::string& node) { return std::stol(node.substr(2)); }
  static bool by_index(const std::string& a, const std::string& b) {
    return index_of(a) < index_of(b);
  }
  std::string describe(const std::string& node) const {
    int side = node[0] - '0';
    const Line& line = lines(side, node[1])[static_cast<size_t>(index_of(node))];
    return line.key + " of " + (node[1] == 'T' ? "[Trigs]" : "[TeamTypes]");
  }
  long intern(const std::string& text) {
    auto found = ids_.find(text);
    if (found != ids_.end()) return found->second;
    // The id is the table's size before the insertion, so ids run 0, 1, 2 and stay unique over all
    // rounds.
    long id = static_cast<long>(ids_.size());
    ids_[text] = id;
    return id;
  }
  std::string value_text(int side, const Value& v) const {
    if (v.kind == 0) return v.text;
    if (v.ref < 0) return "-1";
    if (v.ref >= static_cast<long>(lines(side, v.kind).size())) return "bad" + std::to_string(v.ref);
    // The line number is hidden, since it may differ between missions that mean the same; which
    // line is meant comes in through refined().
    return std::string("@") + v.kind;
  }
  // The line's own values, references marked; for a trigger also the
  // objects and cells that carry it.
  std::string base_label(int side, char kind, size_t index) const {
    std::string text;
    for (const Value& v : lines(side, kind)[index].values) text += value_text(side, v) + ",";
    if (kind != 'T') return text;
    const Model& m = *models_[side];
    // What carries the trigger helps to tell it from another with equal values. An object gives a
    // text such as "UNITS:USSR,3TNK,256,500,0,GUARD,@,", and sorting removes the influence of the
    // order in the file.
    std::vector<std::string> carriers;
    for (const auto& [section, objects] : m.objects)
      for (const Line& object : objects)
        for (const Value& v : object.values)
          if (v.kind == 'T' && v.ref == static_cast<long>(index)) {
            std::string o = section + ":";
            for (const Value& w : object.values) o += (w.kind ? "@" : w.text) + ",";
            carriers.push_back(o);
          }
    for (const auto& [cell, v] : m.cells)
      if (v.ref == static_cast<long>(index)) carriers.push_back("cell" + std::to_string(cell));
    std::sort(carriers.begin(), carriers.end());
    for (const std::string& c : carriers) text += "|" + c;
    return text;
  }
  // The label with the labels of the lines it refers to, in order, and of
  // the lines that refer to it.
  std::string refined(const std::string& node, long label) const {
    int side = node[0] - '0';
    char kind = node[1];
    long index = index_of(node);
    // The text has the form "5>9,<7:11,": own label 5, a reference to a line of class 9, and a
    // line of class 7 that refers here from its value at index 11. References without a line
    // behind them are skipped, as label_ has no entry for them.
    std::string text = std::to_string(label) + ">";
    for (const Value& v : lines(side, kind)[static_cast<size_t>(index)].values)
      if (v.kind && v.ref >= 0 && v.ref < static_cast<long>(lines(side, v.kind).size()))
        text += std::to_string(label_.at(key(side, v.kind, v.ref))) + ",";
    std::vector<std::string> incoming;
    for (char from : {'T', 'M'}) {
      const std::vector<Line>& all = lines(side, from);
      for (size_t i = 0; i < all.size(); i++)
        for (size_t p = 0; p < all[i].values.size(); p++) {
          const Value& v = all[i].values[p];
          if (v.kind == kind && v.ref == index)
            incoming.push_back(std::to_string(label_.at(key(side, from, static_cast<long>(i)))) +
                               ":" + std::to_string(p));
        }
    }
    // Outgoing references keep their place in the line, but incoming ones are found in file order,
    // which must not matter.
    std::sort(incoming.begin(), incoming.end());
    text += "<";
    for (const std::string& i : incoming) text += i + ",";
    return text;
  }

  // Index 0 is the first mission and 1 the second, the same digit that begins a node key.
  const Model* models_[2];
  std::map<std::string, long> label_;
  std::map<std::string, long> ids_;
  std::map<std::string, long> canon_;
};

// The mission `side` as text with every trigger and team type named by
// its canonical number.
std::vector<std::string> canonical_text(const Model& m, int side, const Classes& classes) {
  std::vector<std::string> out;
  auto render = [&](const Value& v) {
    if (v.kind == 0) return v.text;
    if (v.ref < 0) return std::string("none");
    return std::string(1, v.kind) + classes.canonical(side, v.kind, v.ref);
  };
  auto render_line = [&](const std::vector<Value>& values) {
    std::string text;
    for (const Value& v : values) text += render(v) + ",";
    return text;
  };
  std::vector<std::string> group;
  // Moves the collected lines to the output under their section title and empties `group` for the
  // next section. Sorting is for sections whose file order is not compared.
  auto flush = [&](const std::string& title, bool sort) {
    if (sort) std::sort(group.begin(), group.end());
    for (const std::string& line : group) out.push_back(title + " " + line);
    group.clear();
  };
  for (size_t i = 0; i < m.triggers.size(); i++)
    group.push_back("T" + classes.canonical(side, 'T', static_cast<long>(i)) + "=" +
                    render_line(m.triggers[i].values));
  flush("[Trigs]", true);
  for (size_t i = 0; i < m.teams.size(); i++)
    group.push_back("M" + classes.canonical(side, 'M', static_cast<long>(i)) + "=" +
                    render_line(m.teams[i].values));
  flush("[TeamTypes]", true);
  for (const auto& [section, objects] : m.objects) {
    for (const Line& object : objects) group.push_back(render_line(object.values));
    flush("[" + section + "]", true);
  }
  // Cells and waypoints come out of their maps in ascending order, so they need no sorting.
  for (const auto& [cell, v] : m.cells) group.push_back(std::to_string(cell) + "=" + render(v));
  flush("[CellTriggers]", false);
  for (const auto& [n, cell] : m.waypoints) group.push_back(std::to_string(n) + "=" + std::to_string(cell));
  flush("[Waypoints]", false);
  for (const Line& entry : m.base) group.push_back(entry.key + "=" + render_line(entry.values));
  flush("[Base]", false);
  for (const auto& [section, lines] : m.other) {
    // model_of has already sorted these lines where their order is free, and a sort here would
    // undo the order it kept.
    group = lines;
    flush("[" + section + "]", false);
  }
  return out;
}

}  // namespace

std::string mission_difference(const std::string& first, const std::string& second) {
  Model a = model_of(parse_game_ini(first));
  Model b = model_of(parse_game_ini(second));
  Classes classes(a, b);
  std::string difference;
  // Without a complete pairing there are no common numbers to write the texts with, so the
  // unmatched line is itself the answer.
  if (!classes.match(difference)) return difference;
  std::vector<std::string> ta = canonical_text(a, 0, classes);
  std::vector<std::string> tb = canonical_text(b, 1, classes);
  // Runs to the end of the longer text, so a surplus line shows up against "(nothing)".
  for (size_t i = 0; i < std::max(ta.size(), tb.size()); i++) {
    std::string la = i < ta.size() ? ta[i] : "(nothing)";
    std::string lb = i < tb.size() ? tb[i] : "(nothing)";
    if (la != lb) return "first: " + la + "\nsecond: " + lb;
  }
  return std::string();
}

}  // namespace testing
}  // namespace tolk
