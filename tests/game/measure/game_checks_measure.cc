// The measurement of the game's checks (not a test: it prints figures).
//
// A thousand missions written the way a designer writes them (valid values
// of every list, every statement kind, named cells with every kind of base,
// chains, areas, texts in backquotes, aircraft in the game's form) are
// compiled with the shipped library: how many compile with "No errors.",
// and how many of those the game still misreads (the checker of the game's
// reading rules on the mission file and TUTORIAL.INI, and the designer's
// own places: a name whose cell is not where its statement stands). Then a
// thousand of them carry one injected violation of a game rule each, taken
// in turn from the kinds below: how many the compile tells (an error or a
// warning more than without the violation), and which kinds it never
// tells; and, compiled without the game's checks, whether the checker sees
// the violation in the mission file.
//
//   tolk_game_measure [LIBRARY|-] [MISSIONS]
//
// LIBRARY ("-" or none) defaults to the source tree's lib/TOLK.LIB (with
// the smaller record-store shares of quick_shipped_library), MISSIONS to
// 1000. With MEASURE_SHOW set it prints the new source of every designer's
// mission that does not compile, with MEASURE_UNTOLD that of every injected
// mission whose violation the compile does not tell.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/context.h"
#include "game/game_lists.h"
#include "game/game_reader.h"
#include "game/mission_run.h"
#include "game/seeded_random.h"
#include "test_support.h"

namespace tolk {
namespace testing {
namespace {

// Generates pseudo-random missions from seeds, compiles them and prints how often the compiler and
// the checker of the game's reading rules notice trouble. A Names object copies the pools of valid
// values out of the library's tables, and a Designer draws from them to write the source, map and
// tutorial text of one mission. measure() first runs plain missions and keeps the seeds of those
// that compile without errors. It then builds each chosen seed twice, once plain and once with a
// violation, and compares the two runs. Equal seeds must therefore give equal draws up to the
// point where the violation changes them.
std::string num(long n) { return std::to_string(n); }

// The violations, one per injected mission, in turn.
const char* const kKinds[] = {
    "no [Basic]", "Player no house", "NewINIFormat=2", "NewINIFormat=0",
    "[Basic] key twice", "house key twice", "[Digest]", "house header in another case",
    "unknown section twice", "passed line of 130", "keys of one index",
    "[units] in lower case", "[Basic] key in another case", "house key in another case",
    "unknown movie", "map key in another case", "unknown theater", "frame without border",
    "map line of 130", "terrain key twice", "terrain outside the frame",
    "no TUTORIAL.INI", "text not in TUTORIAL.INI", "TUTORIAL.INI text line of 130",
    "text with ;", "text line of 130", "text number 225", "object off the map",
    "object outside the frame", "object without place", "two vehicles on a cell",
    "footprints overlap", "vehicle on a footprint", "wall as structure", "sellable 2",
    "81 triggers", "61 team types", "6 members", "21 steps", "team line of 130",
    "team maximum -1", "BUILTUNIT 22", "BLDGEXISTS beyond 31", "movie 124", "sound 166",
    "music 39", "speech 116", "global 30", "waypoint 98 handed out", "waypoint 101",
    "ALLOWWIN second", "aircraft outside the frame", "area outside the frame",
    "cell of another trigger", "trigger never runs", "team type never formed",
    "global never tested", "house 20", "named ^ elsewhere", "fraction of a minute",
    "number beyond 32 bits",
};
// The kind of injected mission i is i modulo this count. With 61 kinds, mission 61 starts again at
// the first one, and a run of 1000 tries the first 24 kinds 17 times and the others 16 times.
constexpr int kKindCount = static_cast<int>(sizeof kKinds / sizeof kKinds[0]);
// Negative, so that is() answers false for each name and the Designer writes the mission without a
// violation.
constexpr int kNone = -1;

// The three inputs of one run. An empty optional means that the mission has no TUTORIAL.INI at
// all, which is a different case from a file without texts.
struct Mission {
  std::string source, map;
  std::optional<std::string> tutorial;
  bool named_elsewhere = false;  // a name whose cell is not its statement's place
};

// Pools of valid values, taken from the library's own tables so that the drawn missions follow
// what the library accepts. Lists filled side by side stay parallel: types[c][k] and game[c][k]
// come from the same table row, as do orders[k] and order_texts[k].
struct Names {
  explicit Names(const Context& c) {
    for (long i = 0; i <= 19; i++) owners.push_back(c.lib->HNAM[i]), houses.push_back(c.lib->HTXT[i]);
    for (long i = 0; i <= 139; i++) {
      // The category is the hundreds part of the table value, so 312 would give 3. Rows outside 1
      // to 5 or without a name are skipped, which keeps empty strings out of the pools and the
      // index inside the arrays of six.
      long category = static_cast<long>(c.lib->TYCAT[i]) / 100;
      if (category < 1 || category > 5 || c.lib->TYNAM2[i].empty()) continue;
      types[category].push_back(c.lib->TYNAM2[i]);
      game[category].push_back(c.lib->TYNAM[i]);
      // Row numbers 37 to 42 within the hundred go to `walls` instead, so a randomly drawn
      // building is not a wall. Only the kind "wall as structure" takes one from there.
      if (category == 1 && (i % 100 < 37 || i % 100 > 42)) buildings.push_back(c.lib->TYNAM2[i]);
      // Rows up to 31 are kept apart for the one event that accepts no later building;
      // event_argument() draws from this list for event row 32.
      if (category == 1 && i % 100 <= 31) first.push_back(c.lib->TYNAM2[i]);
      if (category == 1 && i % 100 >= 37 && i % 100 <= 42) walls.push_back(c.lib->TYNAM2[i]);
      if (category == 1 && c.lib->TYNAM[i] == "FACT") fact = c.lib->TYNAM2[i];
    }
    // Rows without a name are passed over, so a position in `orders` may be lower than the row
    // number in the table.
    for (long i = 0; i <= 22; i++)
      if (!c.lib->MNAM[i].empty()) orders.push_back(c.lib->MNAM[i]), order_texts.push_back(c.lib->MTXT[i]);
    for (long i = 0; i <= 15; i++) directions.push_back(c.lib->DNAM[i]);
    // Reads on from row 17 to the first empty name or the end of the table. The list can come out
    // empty, and place() tests for that before it picks.
    for (long i = 17; i <= c.lib->DNAM.upper() && !c.lib->DNAM[i].empty(); i++) positions.push_back(c.lib->DNAM[i]);
    for (long i = 0; i <= 7; i++) weapons.push_back(c.lib->L8NAM[i]);
    for (long i = 1; i <= 11; i++) targets.push_back(c.lib->L10NAM[i]);
    for (long i = 0; i <= 8; i++) formations.push_back(c.lib->L11NAM[i]);
  }
  std::vector<std::string> owners, houses, orders, order_texts, directions, positions, weapons,
      targets, formations, buildings, first, walls;
  std::vector<std::string> types[6], game[6];
  std::string fact;
};

// Rows of the shipped tables 12 to 14 by their meaning.
constexpr long kEventAttached[] = {0, 1, 2, 4, 6, 7, 24, 25, 26};

// Writes one mission from one seed. Names, team and trigger lists and waypoint numbers pile up in
// the fields while it works, so an object serves for a single make(). Two objects with the same
// seed and kind give the same mission, which is what lets measure() rebuild a mission from its
// seed alone.
class Designer {
 public:
  Designer(const Context& c, const Names& n, std::uint64_t seed, int kind)
      : c_(c), n_(n), r_(seed), x_(seed * 7 + 3), kind_(kind) {}

  // The frame comes first because the later parts place their cells in it. The statements are
  // drawn before the sections although they stand behind them in the source, so an injection that
  // changes the draws of sections() cannot shift the statements.
  Mission make() {
    frame();
    Mission m;
    m.map = map();
    m.tutorial = tutorial();
    std::string statements = tolk();
    m.source = sections() + "[TOLK]\n" + statements;
    m.named_elsewhere = named_elsewhere_;
    return m;
  }

 private:
  // Compares by text with the entry in kKinds. A name spelled differently here and there compiles
  // well but never matches, and the mission then carries no violation, so both places must be
  // changed together.
  bool is(const char* name) const { return kind_ >= 0 && std::string(kKinds[kind_]) == name; }
  // The first field is the owner, the second the keyword, and the rest are the columns behind
  // them. An empty string leaves its column empty.
  std::string st(const std::vector<std::string>& f) { return statement_line(c_, f) + "\n"; }
  std::string kw(long k) const { return c_.lib->KW[k]; }

  // ---- the map, its frame and TUTORIAL.INI
  void frame() {
    // Keeps x + w and y + h at 126 or less on a map of 128 by 128 cells. With x = 20 the width is
    // at most 106 and the last column is 125. Since x and y are at least 1, the row y - 1 used by
    // several violations is still on the map though outside the frame.
    x_ = r_.between(1, 20), y_ = r_.between(1, 20);
    w_ = r_.between(40, 126 - x_), h_ = r_.between(40, 126 - y_);
  }
  // Cell numbers run along the rows: row 3, column 5 is 3 * 128 + 5 = 389. Adding 1 goes one
  // column right, adding 128 one row down.
  long cell(long row, long column) const { return row * 128 + column; }
  // A cell inside the frame, five cells from its edges.
  long inside() { return cell(y_ + r_.between(5, h_ - 6), x_ + r_.between(5, w_ - 6)); }

  std::string map() {
    static const std::vector<std::string> theaters = {"TEMPERATE", "SNOW", "INTERIOR"};
    // Drawn even when "unknown theater" puts another word in its place, so the draws behind it
    // stay the same with and without the violation.
    std::string theater = r_.pick(theaters);
    std::string text = "[Map]\n";
    text += (is("map key in another case") ? "theater=" : "Theater=") +
            (is("unknown theater") ? std::string("DESERT") : theater) + "\n";
    text += "X=" + num(is("frame without border") ? 0 : x_) + "\nY=" + num(y_) + "\nWidth=" +
            num(w_) + "\nHeight=" + num(h_) + "\n";
    text += "\n[TERRAIN]\n";
    long trees = r_.between(1, 4);
    // The offset i is at most 3, and inside() stays five cells from the edge, so the tree still
    // stands within the frame.
    for (long i = 0; i < trees; i++) text += num(inside() + i) + "=T0" + num(r_.between(1, 3)) + "\n";
    // Row y + 3 and column x + 3 lie in the margin that inside() leaves out, so the doubled key
    // does not meet one of the trees drawn above.
    if (is("terrain key twice")) text += num(cell(y_ + 3, x_ + 3)) + "=T01\n" + num(cell(y_ + 3, x_ + 3)) + "=T02\n";
    if (is("terrain outside the frame")) text += num(cell(y_ - 1, x_ + 2)) + "=T01\n";
    // "1=" and 128 letters make a line of exactly 130 characters.
    if (is("map line of 130")) text += "\n[MapPack]\n1=" + std::string(128, 'A') + "\n";
    return text;
  }

  std::optional<std::string> tutorial() {
    if (is("no TUTORIAL.INI")) return std::nullopt;
    std::string text = "; the game's texts\n[Tutorial]\n";
    // Texts 1 to 8 exist here. action_number() relies on this range when it shows a text without a
    // remark, so the two must change together.
    for (long n = 1; n <= 8; n++) {
      std::string line = num(n) + "=Text " + num(n) + ".";
      // Text 4 is the one made too long, because injected_triggers() shows exactly this number for
      // the same kind.
      if (n == 4 && is("TUTORIAL.INI text line of 130")) line = "4=" + std::string(128, 'w');
      text += line + "\n";
    }
    return text;
  }

  // ---- the game's sections of the source
  std::string sections() {
    std::string text;
    if (!is("no [Basic]")) {
      text += "[Basic]\nName=Mission " + num(r_.between(1, 999)) + "\n";
      if (is("[Basic] key twice")) text += "Name=Again\n";
      for (const char* key : {"Intro", "Brief", "Win", "Lose", "Action"})
        if (r_.one_in(2)) text += std::string(key) + "=" + (r_.one_in(4) ? std::string("<none>") : r_.pick(game_movies())) + "\n";
      if (is("unknown movie")) text += "Win2=NOSUCHVQ\n";
      text += (is("[Basic] key in another case") ? "player=" : "Player=") +
              (is("Player no house") ? std::string("Greeze") : r_.pick(n_.houses)) + "\n";
      // Of ten values, 1 to 7 write format 3, 8 writes format 4, and 9 and 10 leave the key out.
      // The number is drawn before the injected kinds are looked at, so they use up the same draw.
      long format = r_.between(1, 10);
      if (is("NewINIFormat=2")) text += "NewINIFormat=2\n";
      else if (is("NewINIFormat=0")) text += "NewINIFormat=0\n";
      else if (format <= 7) text += "NewINIFormat=3\n";
      else if (format == 8) text += "NewINIFormat=4\n";
      if (r_.one_in(2)) text += "ToCarryOver=no\nEndOfGame=no\n";
      text += "\n";
    }
    long houses = r_.between(1, 3);
    // At most three houses in a row from 16 upwards reach index 18, inside the 20 names. Taking
    // neighbours instead of separate draws keeps a house from getting two sections.
    long first = r_.between(0, 16);
    for (long i = 0; i < houses; i++) {
      const std::string& house = n_.houses[static_cast<size_t>(first + i)];
      // House violations go into the first house only. There is at least one house, so the
      // violation always finds its place and appears once.
      bool miscase = i == 0 && is("house header in another case");
      text += "[" + (miscase ? lower(house) : house) + "]\n";
      text += (i == 0 && is("house key in another case") ? "credits=" : "Credits=") + num(r_.between(1, 100)) + "\n";
      text += "Edge=" + r_.pick(game_words("North East South West")) + "\n";
      text += "Allies=" + r_.pick(n_.houses) + "\n";
      if (r_.one_in(2)) text += "TechLevel=" + num(r_.between(1, 10)) + "\nIQ=" + num(r_.between(0, 5)) + "\n";
      if (i == 0 && is("house key twice")) text += "Credits=5\n";
      // "Allies=" has 7 characters, so with 125 more the line is 132 long.
      if (i == 0 && is("passed line of 130")) text += "Allies=" + std::string(125, 'x') + "\n";
      text += "\n";
    }
    if (r_.one_in(3)) text += "[E1]\nStrength=" + num(r_.between(10, 90)) + "\n\n";
    if (is("unknown section twice")) text += "[E2]\nSpeed=4\n\n[E2]\nSpeed=5\n\n";
    if (is("keys of one index")) text += "[E3]\n10007=a\n20005=b\n\n";
    if (is("[units] in lower case")) text += "[units]\n0=Greece,1TNK,256," + num(inside()) + ",0,Guard,None\n\n";
    if (is("[Digest]")) text += "[Digest]\n1=abcdef\n\n";
    // The random draw stands first in the condition, so it is made whether or not the violation is
    // wanted.
    if (r_.one_in(3) || is("aircraft outside the frame")) {
      text += "[AIRCRAFT]\n";
      long planes = r_.between(1, 2);
      for (long i = 0; i < planes; i++)
        text += num(i) + "=" + r_.pick(n_.houses) + "," + r_.pick(n_.game[4]) + ",256," +
                num(inside()) + "," + num(r_.between(0, 7) * 32) + "," + r_.pick(n_.order_texts) + "\n";
      // Key 9 cannot clash with the random aircraft, whose keys are 0 and 1 at most.
      if (is("aircraft outside the frame"))
        text += "9=" + n_.houses[1] + "," + n_.game[4][0] + ",256," + num(cell(y_ - 1, x_ + 4)) + ",0,Guard\n";
      text += "\n";
    }
    if (r_.one_in(2)) text += "[Briefing]\n1=Take the valley.\n2=@Hold it.\n\n";
    return text;
  }

  // Changes the letters A to Z only and leaves the rest as it is, independent of the locale.
  static std::string lower(std::string text) {
    for (char& ch : text)
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return text;
  }

  // ---- places
  // Columns 4 to 7 of a statement's place, `name` in column 4. The cells
  // are followed as both passes resolve them: the second pass's "^" is the
  // last place of any statement (`prev_`), the first pass's is the last
  // named cell (`last_named_`); -2 where a named position makes the cell
  // one the designer does not work out.
  std::vector<std::string> place(const std::string& name) {
    // The roll chooses among a position name (1 to 8), an offset from a named cell (to 30), "^"
    // (to 40) and a new cell. A choice whose condition fails falls through to the next one that
    // fits: a roll of 5 without any position names becomes an offset from a named cell if there is
    // one.
    long roll = r_.between(1, 100);
    std::vector<std::string> at;
    // `here` is the cell where the statement stands in the second pass, `named` the one its name
    // receives in the first. Both stay at -2 unless a branch can work them out.
    long here = -2, named = -2;
    if (roll <= 8 && !n_.positions.empty()) {
      at = {name, "@" + r_.pick(n_.positions), "", ""};
    } else if (roll <= 30 && !cell_names_.empty()) {
      auto it = cell_names_.begin();
      std::advance(it, r_.between(0, static_cast<long>(cell_names_.size()) - 1));
      long dy = r_.between(-2, 2), dx = r_.between(-2, 2);
      at = {name, it->first, dy ? num(dy) : "", dx ? num(dx) : ""};
      // A base whose own cell is unknown leaves both values at -2, so the uncertainty is handed on
      // to the names built on it.
      if (it->second >= 0) here = named = it->second + dy * 128 + dx;
    } else if (roll <= 40 && prev_ >= 0) {
      // The column offset is at least 1, so a place made from "^" never falls on the cell it
      // starts from.
      long dy = r_.between(-1, 1), dx = r_.between(1, 2);
      at = {name, "^", dy ? num(dy) : "", num(dx)};
      here = prev_ + dy * 128 + dx;
      // With prev_ = 1000, last_named_ = 500, dy = 1 and dx = 2 the statement stands on 1130 while
      // the name gets 630. Where the last named cell is unknown, the result is unknown too.
      named = last_named_ >= 0 ? last_named_ + dy * 128 + dx : -2;
    } else {
      long c = inside();
      at = {name, num(c), "", ""};
      here = named = c;
    }
    // Set for statements without a name as well, since "^" in the second pass follows any place.
    // An unknown cell also replaces the old value, which keeps the next call from choosing "^".
    prev_ = here >= 0 ? here : -2;
    if (!name.empty()) {
      // Only two known cells are compared. If one of them is -2 nothing is flagged, so a mission
      // is not counted on a guess.
      if (here >= 0 && named >= 0 && here != named) named_elsewhere_ = true;
      // The first pass's cell is stored, because later statements that use this name as their base
      // start from it.
      cell_names_[name] = named;
      last_named_ = named;
    }
    return at;
  }
  // A statement that resolves no place (a team type without an origin).
  void no_place() { prev_ = -1; }
  // The counter only rises, so no name is given twice within a mission and no entry of cell_names_
  // is overwritten.
  std::string fresh_name() { return "P" + num(names_++); }

  // ---- the statements
  std::string tolk() {
    std::string text;
    // Stands before all other statements and leaves the owner column empty, so no owner has been
    // named when it is read.
    if (is("house 20")) text += st({"", kw(kKwItem), n_.types[3][0], "", num(inside())});
    // Waypoints 10 to 97 (or 100) taken first, so that the mission's own
    // places soon get the game's special ones (or none).
    if (is("waypoint 98 handed out") || is("waypoint 101")) {
      // Fills 88 waypoints (10 to 97) or 91 (10 to 100). They lie in rows of 30 from the frame's
      // upper left corner, each on its own cell: waypoint 97 is at row y + 4, column x + 8.
      long last = is("waypoint 101") ? 100 : 97;
      for (long w = 10; w <= last; w++)
        text += st({n_.owners[1], kw(kKwCell), num(w), "", num(cell(y_ + 1 + w / 30, x_ + 1 + w % 30))});
    }
    long cells = r_.between(1, 4);
    for (long i = 0; i < cells; i++) {
      // Numbers count up from 0 and there are at most four cells, so they stay below 10 and do not
      // meet the waypoints filled in above.
      std::string waypoint = r_.one_in(4) ? num(waypoint_++) : "";
      std::vector<std::string> at = place(fresh_name());
      text += st({owner(), kw(kKwCell), waypoint, at[0], at[1], at[2], at[3]});
    }
    long teams = r_.between(0, 3);
    if (is("61 team types")) teams = 61;
    // Team and trigger names are all fixed before the first statement that uses them is written,
    // so an action can name a trigger or team that is defined further down.
    for (long i = 0; i < teams; i++) teams_.push_back("TEAM" + num(i));
    long triggers = r_.between(2, 7);
    if (is("81 triggers")) triggers = 81;
    for (long i = 0; i < triggers; i++) triggers_.push_back("TRIG" + num(i));
    // One owner for the whole mission, which item() gives to each building marked "+", so that
    // these do not belong to different houses.
    base_owner_ = owner();

    long objects = r_.between(2, 10);
    for (long i = 0; i < objects; i++) text += item();
    // A mission's own count is at most 7, so only the kind with 81 triggers gets the short form,
    // which leaves their number as the thing tested.
    for (long i = 0; i < triggers; i++) text += trigger(i, triggers > 20);
    text += st({"", kw(kKwTrigger)});
    for (long i = 0; i < teams; i++) text += team(i, teams > 20);
    // The injected statements stand at the end (behind a header alone), so
    // that the mission's own statements compile as without them.
    text += st({"", kw(kKwTrigger)}) + injected_objects() + injected_triggers();
    // A team type that nothing names and the computer never forms, and the
    // team types beyond the game's limits.
    auto lone = [&](const std::string& maximum, const std::string& flags, long members,
                    long steps, long first_type) {
      // The columns follow those of team(): four for the place, then priority, maximum, a number
      // and the flags. Only one kind is active in a mission, so the name LONE is defined at most
      // once.
      std::string team = st({owner(), kw(kKwTeam), "LONE", "", "", "", "", "", maximum, "", flags});
      // Goes round three neighbouring types. From 21 on, five members take 21, 22, 23, 21 and 22,
      // so the list of category 2 needs at least 24 entries.
      for (long m = 0; m < members; m++)
        team += st({"", kw(kKwMember), n_.types[2][static_cast<size_t>(first_type + m % 3)], "5"});
      for (long s = 0; s < steps; s++) team += st({"", kw(kKwStep), "UNLOAD"});
      return team;
    };
    // The flags are empty only here. The other uses of lone() pass "A", so that they do not carry
    // this violation on top of their own.
    if (is("team type never formed")) text += lone("", "", 1, 1, 0);
    if (is("team maximum -1")) text += lone("-1", "A", 1, 1, 0);
    if (is("6 members")) text += lone("", "A", 6, 1, 0);
    if (is("21 steps")) text += lone("", "A", 1, 21, 0);
    // Five members and 18 steps stay below the 6 and 21 of the two kinds above, so the length of
    // the line is what is tested and not the counts.
    if (is("team line of 130")) text += lone("", "A", 5, 18, 21);
    return text;
  }

  std::string owner() { return r_.pick(n_.owners); }

  // A placed object of any category but aircraft, with valid values.
  std::string item(long category = 0, const std::string& type_wanted = "",
                   std::vector<std::string> at = {}) {
    // Categories 1, 2 and 3 stand twice in the list and 5 once, so they come up two times in seven
    // each against one in seven. Category 4, the aircraft, is written by sections() instead.
    if (category == 0) category = r_.pick(std::vector<long>{1, 1, 2, 2, 3, 3, 5});
    std::string type = !type_wanted.empty() ? type_wanted
                       : category == 1 ? r_.pick(n_.buildings) : r_.pick(n_.types[category]);
    // An empty `at` asks for a drawn place. Callers that pass their own must set prev_ themselves,
    // as this path does not go through place().
    if (at.empty()) at = place(r_.one_in(5) ? fresh_name() : "");
    std::string strength = r_.one_in(2) ? "" : num(r_.between(1, 100));
    std::string direction = r_.one_in(2) ? "" : r_.pick(n_.directions);
    std::string col10, col11, who = owner();
    if (category == 1) {
      col10 = num(r_.between(0, 1));
      static const std::vector<std::string> letters = {"", "", "R", "+", "R+"};
      col11 = r_.pick(letters);
      // The owner drawn above is replaced rather than left undrawn, so the number of draws does
      // not depend on the letter.
      if (col11.find('+') != std::string::npos) who = base_owner_;
    } else {
      // For category 2 the column holds a number from 0 to 4; categories 3 and 5 leave it empty.
      // For buildings the same column is 0 or 1.
      if (category == 2) col10 = num(r_.between(0, 4));
      col11 = r_.one_in(3) ? "" : r_.pick(n_.orders);
    }
    return st({who, kw(kKwItem), type, at[0], at[1], at[2], at[3], strength, direction, col10, col11});
  }

  std::string injected_objects() {
    std::string text;
    // Two cells in from the frame's corner, in the margin that inside() does not draw from, so a
    // freshly drawn cell does not get in the way of the injected objects.
    long c = cell(y_ + 2, x_ + 2);
    auto at = [&](long cell_number) {
      // Keeps the record of the last place right for a later "^", as place() is not called for
      // these cells.
      prev_ = cell_number;
      return std::vector<std::string>{"", num(cell_number), "", ""};
    };
    // The map has 128 * 128 = 16384 cells, so the last is 16383 and 20000 lies beyond it.
    if (is("object off the map")) text += item(3, "", {"", "20000", "", ""});
    if (is("object outside the frame")) text += item(3, "", at(cell(y_ - 1, x_ + 3)));
    if (is("object without place"))
      text += st({owner(), kw(kKwItem), n_.types[3][0]});
    if (is("two vehicles on a cell")) text += item(3, "", at(c)) + item(3, "", at(c));
    if (is("footprints overlap")) text += item(1, n_.fact, at(c)) + item(1, n_.fact, at(c + 1));
    // 129 is one row down and one column right, so the vehicle is put inside the building's area
    // and not on its first cell.
    if (is("vehicle on a footprint")) text += item(1, n_.fact, at(c)) + item(3, "", at(c + 129));
    if (is("wall as structure")) text += item(1, n_.walls[0], at(c));
    // item() draws 0 or 1 for this column, so the statement is written out by hand to get a 2 into
    // it.
    if (is("sellable 2"))
      text += st({owner(), kw(kKwItem), n_.buildings[0], "", num(c), "", "", "", "", "2"});
    // The named cell sets what "^" means in the first pass and the vehicle on c + 5 what it means
    // in the second. The last statement thus stands on c + 6, while its name goes to the cell
    // right of the named one. The flag is set by hand because that statement does not go through
    // place().
    if (is("named ^ elsewhere")) {
      std::vector<std::string> base = place(fresh_name());
      text += st({owner(), kw(kKwCell), "", base[0], base[1], base[2], base[3]});
      text += item(3, "", at(c + 5));
      text += st({owner(), kw(kKwItem), n_.types[3][0], fresh_name(), "^", "", "1"});
      named_elsewhere_ = true;
    }
    if (is("waypoint 98 handed out") || is("waypoint 101")) {
      // One place more than the waypoints below 10 that can be free.
      text += st({owner(), kw(kKwTrigger), "FLARES"}) + st({"", kw(kKwEvent), "TIME", "1"});
      for (long f = 0; f < 11; f++)
        text += st({"", kw(kKwAction), "FLARE", "", num(cell(y_ + 30, x_ + 30 + f))});
    }
    return text;
  }

  // An argument of event `row`.
  std::string event_argument(long row) {
    // The kind in the library's table decides what the argument is. Kinds without a case give an
    // empty column.
    switch (c_.lib->EKND[row]) {
      case 1: return owner();
      case 2:
        // The upper bound 21 is the last value before the 22 that the kind "BUILTUNIT 22" injects.
        // Raising it would put the violation into ordinary missions.
        if (row == 20) return num(r_.between(0, 21));
        if (row == 22) return num(r_.between(0, 6));
        return num(r_.between(0, 100));
      case 3: return num(r_.between(0, 30));
      case 5: return row == 32 ? r_.pick(n_.first) : r_.pick(n_.types[1]);
      case 7: return r_.pick(n_.types[2]);
      // Needs at least one team. trigger() sees to that by choosing another row when the mission
      // has none.
      case 9: return r_.pick(teams_);
      case 10: return global();
    }
    return "";
  }

  // A pool of only six names makes it likely that one trigger sets a global that another one
  // tests.
  std::string global() { return "G" + num(r_.between(1, 6)); }

  // Column 4 (and the remark) of an action of kind 4.
  std::string action_number(long row, std::string& remark) {
    // The bounds here and below end one short of the injected values: 123 against movie 124, 165
    // against sound 166, 38 against music 39 and 115 against speech 116.
    if (row == 10) return num(r_.between(0, 123));
    if (row == 11) {
      // Half of the texts use a number that tutorial() writes. The others bring their words in the
      // remark, under 0 or 10 to 20, so they do not redefine one of the texts 1 to 8.
      if (r_.one_in(2)) return num(r_.between(1, 8));
      long n = r_.one_in(6) ? 0 : r_.between(10, 20);
      remark = "; `Text " + num(n) + " of the mission.`";
      return num(n);
    }
    if (row == 19) return num(r_.between(0, 165));
    if (row == 20) return num(r_.one_in(4) ? r_.between(253, 255) : r_.between(0, 38));
    if (row == 21) return num(r_.between(0, 115));
    if (row == 30) return num(r_.between(0, 1));
    return num(r_.between(0, 100));
  }

  std::string action(long row) {
    std::vector<std::string> f = {"", kw(kKwAction), c_.lib->ANAM[row]};
    std::string remark;
    switch (c_.lib->AKND[row]) {
      case 1: f.push_back(owner()); break;
      // Picks from the team list, so the caller must not choose such a row while the list is
      // empty.
      case 2: f.push_back(r_.pick(teams_)); break;
      case 3: {
        std::vector<std::string> at = place(r_.one_in(6) ? fresh_name() : "");
        f.insert(f.end(), at.begin(), at.end());
        break;
      }
      case 4: f.push_back(action_number(row, remark)); break;
      // May name any trigger of the mission, also itself or one that follows. The list has at
      // least two entries.
      case 5: f.push_back(r_.pick(triggers_)); break;
      case 6: f.push_back(num(r_.between(1, 30))); break;
      case 7: f.push_back(global()); break;
      case 8: f.push_back(r_.pick(n_.weapons)); break;
      case 14: f.push_back(r_.pick(n_.targets)); break;
    }
    std::string line = st(f);
    // The statement ends in a line break, which is cut off so that the remark lands on the same
    // line and then put back.
    if (!remark.empty()) line = line.substr(0, line.size() - 1) + "      " + remark + "\n";
    return line;
  }

  // An area carrying the current trigger; now and then a second one that
  // shares cells with it.
  std::string area() {
    long c = inside();
    std::string rows = num(r_.between(1, 3)), columns = num(r_.between(1, 3));
    // The area is written without place(), so the last place has to be recorded here, or a
    // following "^" would be reckoned from an older cell.
    prev_ = c;
    std::string text = st({"", kw(kKwCell), "", "", num(c), "", "", rows, columns, "", r_.one_in(3) ? "F" : ""});
    if (r_.one_in(3)) {
      prev_ = c + 1;
      text += st({"", kw(kKwCell), "", "", num(c + 1), "", "", rows, columns});
    }
    return text;
  }

  std::string trigger(long i, bool plain) {
    static const std::vector<std::string> flags = {"", "", "R", "F", "O"};
    std::string text = st({owner(), kw(kKwTrigger), triggers_[static_cast<size_t>(i)], r_.pick(flags)});
    if (plain) return text + st({"", kw(kKwEvent), "TIME", "1"}) + st({"", kw(kKwAction), "REVEALALL"});
    long events = r_.between(1, 2);
    // Stays true only while each event is one of kEventAttached, those that need something on the
    // map to carry the trigger. Rows 2 and 7 keep it true, rows 2 and 13 do not.
    bool attached = true;
    for (long e = 0; e < events; e++) {
      long row = r_.between(0, 32);
      // An event about a team needs a team to name, so without teams row 13 takes its place.
      if (c_.lib->EKND[row] == 9 && teams_.empty()) row = 13;
      bool only_here = false;
      for (long a : kEventAttached) only_here |= a == row;
      attached &= only_here;
      // The first condition always has the plain event keyword. "And" and "or" are drawn only from
      // the second on, where there is something to join.
      std::string keyword = e == 0 ? kw(kKwEvent) : r_.pick(std::vector<std::string>{kw(kKwAnd), kw(kKwOr), kw(kKwEvent)});
      text += st({"", keyword, c_.lib->ENAM[row], event_argument(row)});
    }
    long actions = r_.between(1, 4);
    for (long a = 0; a < actions; a++) {
      long row = r_.between(0, 36);
      if (c_.lib->AKND[row] == 2 && teams_.empty()) row = 16;
      // TEXT now and then, so that most missions show a text.
      if (a == 0 && r_.one_in(3)) row = 11;
      text += action(row);
    }
    // A trigger whose events all need a carrier always gets an object or an area. Without it the
    // mission would hold the violation "trigger never runs" by itself. Other triggers get one in a
    // third of the cases.
    if (attached || r_.one_in(3)) text += r_.one_in(3) ? item() : area();
    return text;
  }

  std::string injected_triggers() {
    std::string text;
    // Wraps the actions in a trigger with an ordinary time event and a fixed owner, so that the
    // violation in the body is the only unusual thing about it.
    auto timed = [&](const std::string& name, const std::string& body) {
      return st({n_.owners[1], kw(kKwTrigger), name}) + st({"", kw(kKwEvent), "TIME", "1"}) + body;
    };
    auto act = [&](const std::string& name, const std::string& argument) {
      return st({"", kw(kKwAction), name, argument});
    };
    auto remark = [&](const std::string& argument, const std::string& with) {
      std::string line = act("TEXT", argument);
      return line.substr(0, line.size() - 1) + "      ; `" + with + "`\n";
    };
    if (is("no TUTORIAL.INI")) text += timed("XT", act("TEXT", "1"));
    // Number 150 is neither among the texts 1 to 8 of tutorial() nor given words in a remark.
    if (is("text not in TUTORIAL.INI")) text += timed("XT", act("TEXT", "150"));
    if (is("TUTORIAL.INI text line of 130")) text += timed("XT", act("TEXT", "4"));
    if (is("text with ;")) text += timed("XT", remark("30", "Go; go."));
    if (is("text line of 130")) text += timed("XT", remark("30", std::string(130, 't')));
    if (is("text number 225")) text += timed("XT", act("TEXT", "225"));
    if (is("BUILTUNIT 22"))
      text += st({n_.owners[1], kw(kKwTrigger), "XB"}) + st({"", kw(kKwEvent), "BUILTUNIT", "22"}) +
              act("REVEALALL", "");
    if (is("BLDGEXISTS beyond 31"))
      text += st({n_.owners[1], kw(kKwTrigger), "XB"}) +
              st({"", kw(kKwEvent), "BLDGEXISTS", n_.types[1][static_cast<size_t>(40)]}) +
              act("REVEALALL", "");
    if (is("movie 124")) text += timed("XM", act("MOVIE", "124"));
    if (is("sound 166")) text += timed("XM", act("SOUND", "166"));
    if (is("music 39")) text += timed("XM", act("MUSIC", "39"));
    if (is("speech 116")) text += timed("XM", act("SPEECH", "116"));
    // Sets thirty names that global() does not use, then tests the last of them in a second
    // trigger, so that Z30 is both set and read.
    if (is("global 30")) {
      std::string body;
      for (long g = 1; g <= 30; g++) body += act("SETGLOBAL", "Z" + num(g));
      text += timed("XG", body);
      text += st({n_.owners[1], kw(kKwTrigger), "XH"}) + st({"", kw(kKwEvent), "GLOBALSET", "Z30"}) +
              act("REVEALALL", "");
    }
    // The name occurs nowhere else in the generator, so no event can test it.
    if (is("global never tested")) text += timed("XG", act("SETGLOBAL", "UNTESTED"));
    if (is("ALLOWWIN second")) text += timed("XW", act("REVEALALL", "") + act("ALLOWWIN", ""));
    if (is("area outside the frame"))
      text += timed("XA", act("REVEALALL", "")) +
              st({"", kw(kKwCell), "", "", num(cell(y_ - 1, x_ + 5)), "", "", "1", "1"});
    // Both triggers are put on the same single cell, which lies in the margin and so is not one
    // that area() draws.
    if (is("cell of another trigger")) {
      long c = cell(y_ + 4, x_ + 4);
      text += timed("XA", act("REVEALALL", "")) + st({"", kw(kKwCell), "", "", num(c)}) +
              timed("XB", act("REVEALALL", "")) + st({"", kw(kKwCell), "", "", num(c)});
    }
    // No area or object follows that could carry this trigger, unlike in trigger(), which adds one
    // for such events.
    if (is("trigger never runs"))
      text += st({n_.owners[1], kw(kKwTrigger), "XN"}) + st({"", kw(kKwEvent), "ENTERED", "USSR"}) +
              act("REVEALALL", "");
    if (is("fraction of a minute")) text += timed("XF", act("ADDTIMER", "1.55"));
    // 2147483648 is one more than 2147483647, the largest signed number of 32 bits.
    if (is("number beyond 32 bits"))
      text += st({n_.owners[1], kw(kKwTrigger), "XC"}) + st({"", kw(kKwEvent), "CREDITS", "2147483648"}) +
              act("REVEALALL", "");
    return text;
  }

  std::string step() {
    long row = r_.between(0, 16);
    if (row == 6) row = 8;  // a loop marker alone makes no step
    std::vector<std::string> f = {"", kw(kKwStep), c_.lib->TMNAM[row]};
    // Kinds 2 and 4 point at a place and fill four columns, the other listed kinds one. The place
    // has no name, so a step cannot set named_elsewhere_.
    switch (c_.lib->TMKND[row]) {
      case 2:
      case 4: {
        std::vector<std::string> at = place("");
        f.insert(f.end(), at.begin(), at.end());
        break;
      }
      case 3: f.push_back(r_.pick(n_.formations)); break;
      case 5: f.push_back(num(r_.between(1, 30))); break;
      case 7: f.push_back(r_.pick(n_.orders)); break;
      case 8: f.push_back(global()); break;
      case 9: f.push_back(r_.pick(n_.targets)); break;
    }
    return st(f);
  }

  std::string team(long i, bool plain) {
    const std::string& name = teams_[static_cast<size_t>(i)];
    std::vector<std::string> at = {"", "", "", ""};
    // A team without an origin resets the last place to -1, so the step or statement behind it
    // cannot be written with "^".
    if (r_.one_in(2)) at = place(""); else no_place();
    // Recruit priorities over the whole range of column 8.
    std::string priority = num(r_.one_in(5) ? r_.between(16, 31) : r_.between(0, 15));
    std::string maximum = num(r_.between(0, 15));
    std::string flags = "A";
    std::string text = st({owner(), kw(kKwTeam), name, at[0], at[1], at[2], at[3], priority,
                           maximum, num(r_.between(0, 31)), plain ? "A" : flags});
    // At most 4 members and 5 steps, well under the 6 and 21 of the injected kinds.
    long members = plain ? 1 : r_.between(1, 4);
    for (long m = 0; m < members; m++) {
      // Categories 2 to 5, so unlike item() this can also choose aircraft, but no buildings.
      std::string type = plain ? n_.types[2][0] : r_.pick(n_.types[r_.between(2, 5)]);
      text += st({"", kw(kKwMember), type, num(r_.between(1, 5))});
    }
    long steps = plain ? 1 : r_.between(1, 5);
    for (long s = 0; s < steps; s++) text += step();
    return text;
  }

  // Held by reference, as are the names, so both must outlive the Designer. measure() keeps them
  // for its whole run.
  const Context& c_;
  const Names& n_;
  Random r_;
  long x_ = 1, y_ = 1, w_ = 100, h_ = 100;
  int kind_;
  std::map<std::string, long> cell_names_;
  std::vector<std::string> teams_, triggers_;
  std::string base_owner_;
  // A prev_ of -1 means that no place has been resolved, -2 that there is one whose cell is not
  // known. Both keep place() from using "^", which asks for 0 or more.
  long prev_ = -1, last_named_ = -2, names_ = 0, waypoint_ = 0;
  bool named_elsewhere_ = false;
};

// A problem the checker finds, without its line: its kind.
std::string problem_kind(const std::string& problem) {
  size_t colon = problem.find(": ");
  std::string what = colon == std::string::npos ? problem : problem.substr(colon + 2);
  size_t second = what.find(": ");
  if (problem.rfind("mission line", 0) == 0 && second != std::string::npos) what = what.substr(second + 2);
  std::string kind;
  for (char ch : what) kind += (ch >= '0' && ch <= '9') ? '#' : ch;
  return kind;
}

// The messages of the error annotations of a new source, each once, the
// numbers in them made "#".
std::set<std::string> error_messages(const std::string& source) {
  std::set<std::string> messages;
  std::istringstream in(source);
  for (std::string line; std::getline(in, line);) {
    // Takes only lines that start with ";" but not ";!" and hold a question mark; the other lines
    // of the new source are passed over.
    if (line.size() < 2 || line[0] != ';' || line[1] == '!' || line.find('?') == std::string::npos)
      continue;
    std::string text;
    for (char ch : line.substr(1))
      if (ch != '?') text += (ch >= '0' && ch <= '9') ? '#' : ch;
    size_t first = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
    // A line that has only question marks and blanks leaves no text and is not counted.
    if (first != std::string::npos) messages.insert(text.substr(first, last - first + 1));
  }
  return messages;
}

// Prints figures and returns 0 whatever they are, so the exit code does not tell good results from
// bad ones.
int measure(const std::string& library, long missions) {
  Rig rig(library);
  Names names(rig.ctx);
  // The same library with the game's checks taken out, used in the second part to see what reaches
  // the mission file when the compile does not object.
  std::string plain = without_game_checks(library);

  // ---- missions as designers write them
  long clean = 0, misread = 0;
  std::map<std::string, long> kinds, refusals;
  std::vector<std::uint64_t> clean_seeds;
  for (long seed = 1; seed <= missions; seed++) {
    Mission m = Designer(rig.ctx, names, static_cast<std::uint64_t>(seed), kNone).make();
    MissionRun run(library, m.source, m.map, m.tutorial);
    // Missions with errors only feed the table of refusals. Their seeds are not kept, so the
    // second part starts from missions that compile.
    if (!run.no_errors()) {
      if (std::getenv("MEASURE_SHOW")) std::printf("seed %ld:\n%s\n", seed, run.new_source.c_str());
      for (const std::string& message : error_messages(run.new_source)) refusals[message]++;
      continue;
    }
    clean++;
    clean_seeds.push_back(static_cast<std::uint64_t>(seed));
    std::optional<std::string> texts;
    // The texts after the run are handed to the checker only if the mission had a TUTORIAL.INI.
    // Otherwise it gets an empty optional, not an empty text.
    if (m.tutorial) texts = run.texts;
    std::vector<std::string> problems = game_reading_problems(run.mission, texts);
    std::set<std::string> found;
    for (const std::string& p : problems) found.insert(problem_kind(p));
    if (m.named_elsewhere) found.insert("a named cell elsewhere than its statement's place");
    // Counts the mission once, however many kinds it shows. The lines per kind can therefore add
    // up to more than this figure.
    if (!found.empty()) misread++;
    for (const std::string& k : found) kinds[k]++;
  }
  std::printf("Designer missions: %ld, with \"No errors.\": %ld, of those misread: %ld\n",
              missions, clean, misread);
  for (const auto& k : kinds) std::printf("  %5ld  %s\n", k.second, k.first.c_str());
  std::printf("The errors of those that do not compile (missions may have several):\n");
  for (const auto& k : refusals) std::printf("  %5ld  %s\n", k.second, k.first.c_str());

  // ---- one violation each, injected into missions whose first run is clean
  long injected = 0, caught = 0;
  std::vector<long> tried(kKindCount, 0), told(kKindCount, 0), seen(kKindCount, 0);
  for (long i = 0; i < missions && !clean_seeds.empty(); i++) {
    // Starts again at the first clean seed when there are fewer of them than missions. If no
    // mission was clean the loop does not run, which also avoids a division by zero here.
    std::uint64_t seed = clean_seeds[static_cast<size_t>(i) % clean_seeds.size()];
    int kind = static_cast<int>(i % kKindCount);
    // The unharmed mission is compiled again beside the injected one because a clean mission may
    // still have warnings, and only an increase over these counts as told.
    Mission base = Designer(rig.ctx, names, seed, kNone).make();
    Mission bad = Designer(rig.ctx, names, seed, kind).make();
    MissionRun before(library, base.source, base.map, base.tutorial);
    MissionRun after(library, bad.source, bad.map, bad.tutorial);
    injected++;
    tried[static_cast<size_t>(kind)]++;
    bool tells = after.status != before.status || after.errors > before.errors ||
                 after.warnings > before.warnings;
    if (tells) caught++, told[static_cast<size_t>(kind)]++;
    if (!tells && std::getenv("MEASURE_UNTOLD"))
      std::printf("untold %s, seed %llu:\n%s\n", kKinds[kind],
                  static_cast<unsigned long long>(seed), after.new_source.c_str());
    // The same without the checks: does the game misread the mission file?
    MissionRun loose(plain, bad.source, bad.map, bad.tutorial);
    MissionRun loose_base(plain, base.source, base.map, base.tutorial);
    std::optional<std::string> texts, base_texts;
    if (bad.tutorial) texts = loose.texts;
    if (base.tutorial) base_texts = loose_base.texts;
    // A run that leaves no mission file counts as zero problems, so there the checker is not
    // credited with seeing the violation.
    size_t problems = loose.mission.empty() ? 0 : game_reading_problems(loose.mission, texts).size();
    size_t base_problems = loose_base.mission.empty() ? 0 : game_reading_problems(loose_base.mission, base_texts).size();
    // Only problems beyond those of the unharmed mission count. The flag is enough by itself,
    // since it comes from the Designer's own reckoning of the cells and not from the checker.
    if (problems > base_problems || bad.named_elsewhere) seen[static_cast<size_t>(kind)]++;
  }
  std::printf("Injected violations: %ld of %d kinds, told by the compile: %ld\n", injected,
              kKindCount, caught);
  std::printf("  told/tried  misread by the game (without the checks)  kind\n");
  std::vector<std::string> never;
  for (int k = 0; k < kKindCount; k++) {
    std::printf("  %4ld/%-4ld  %4ld  %s\n", told[static_cast<size_t>(k)], tried[static_cast<size_t>(k)],
                seen[static_cast<size_t>(k)], kKinds[k]);
    // Kinds that were not tried, as happens with fewer than 61 missions, are left out, because 0
    // of 0 says nothing about the compile.
    if (tried[static_cast<size_t>(k)] > 0 && told[static_cast<size_t>(k)] == 0) never.push_back(kKinds[k]);
  }
  std::printf("Kinds never told: %zu", never.size());
  // The names in kKinds are distinct, so only the first entry equals front() and gets the colon;
  // the others get a comma.
  for (const std::string& k : never) std::printf("%s %s", k == never.front() ? ":" : ",", k.c_str());
  std::printf("\n");
  return 0;
}

}  // namespace
}  // namespace testing
}  // namespace tolk

int main(int argc, char** argv) {
  std::string library;
  if (argc > 1 && std::string(argv[1]) != "-") {
    // Opened as binary so that the line ends and bytes of the library reach the compiler unchanged
    // on each platform.
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    library = text.str();
  } else {
    library = tolk::testing::quick_shipped_library();
  }
  // atol gives 0 for a text that is not a number. Both loops are then skipped and the tables show
  // zeros.
  long missions = argc > 2 ? std::atol(argv[2]) : 1000;
  return tolk::testing::measure(library, missions);
}
