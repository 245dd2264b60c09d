/*
 * Writes a random mission source, its map and its tutorial texts from one seed. Generator copies
 * the library's name lists into Names, then make() draws the map frame, and inside() takes cell
 * numbers from that frame. statements() gathers the names of cells, team types and triggers so
 * that other statements can refer to them. The choices come from the single Random member, so a
 * draw added or removed shifts the ones after it. Oddities behind mistake() vanish in careful
 * missions, while those drawn directly from r_ stay in.
 */
#include "game/mission_generator.h"

#include <string>
#include <vector>

#include "core/context.h"
#include "core/library_rows.h"
#include "game/game_lists.h"
#include "game/seeded_random.h"
#include "test_support.h"

namespace tolk {
namespace testing {

namespace {

std::string num(long n) { return std::to_string(n); }

// The names of the library's tables that statements write.
struct Names {
  explicit Names(const Context& c) {
    for (long i = 0; i <= 19; i++) owners.push_back(c.lib->HNAM[i]);
    for (long i = 0; i <= 139; i++) {
      // The category is in the hundreds: a TYCAT of 205 gives 2. Skipping rows outside 1 to 5
      // keeps the index inside the arrays of six, whose element 0 stays empty.
      long category = static_cast<long>(c.lib->TYCAT[i]) / 100;
      if (category < 1 || category > 5) continue;
      std::vector<std::string> both = {c.lib->TYNAM[i]};
      // The second name is added only when it differs, so a row with one name is not drawn twice
      // as often.
      if (c.lib->TYNAM2[i] != c.lib->TYNAM[i]) both.push_back(c.lib->TYNAM2[i]);
      for (const std::string& name : both) {
        types[category].push_back(name);
        // Structures stand at rows equal to their numbers: 37 to 42 are the
        // walls, 0 to 31 those that BLDGEXISTS tells apart.
        if (category == 1 && (i % 100 < 37 || i % 100 > 42)) buildings.push_back(name);
        if (category == 1 && i % 100 <= 31) first_structures.push_back(name);
      }
      // One name a row, from TYNAM alone: pasted() draws from this list, while the statements may
      // use either name.
      game_types[category].push_back(c.lib->TYNAM[i]);
    }
    // Both pushes depend on the one test, so orders and order_texts keep matching rows. item() and
    // step() write the first list, pasted() the second.
    for (long i = 0; i <= 22; i++)
      if (!c.lib->MNAM[i].empty()) orders.push_back(c.lib->MNAM[i]), order_texts.push_back(c.lib->MTXT[i]);
    for (long i = 0; i <= 15; i++) directions.push_back(c.lib->DNAM[i]);
    // Starts at 17, which leaves row 16 out of both lists, and stops at the table's end or at the
    // first empty name. place() writes these names behind an "@".
    for (long i = 17; i <= c.lib->DNAM.upper() && !c.lib->DNAM[i].empty(); i++) positions.push_back(c.lib->DNAM[i]);
    for (long i = 0; i <= 7; i++) weapons.push_back(c.lib->L8NAM[i]);
    for (long i = 1; i <= 11; i++) targets.push_back(c.lib->L10NAM[i]);
    for (long i = 0; i <= 8; i++) formations.push_back(c.lib->L11NAM[i]);
    for (long i = 0; i <= 19; i++) houses.push_back(c.lib->HTXT[i]);
  }
  std::vector<std::string> owners, houses, orders, order_texts, directions, positions,
      weapons, targets, formations;
  std::vector<std::string> types[6], game_types[6], buildings, first_structures;
};

// Rows of the shipped tables that the generator falls back on.
constexpr long kRevealAll = 16;  // table 13: an action without argument
constexpr long kTime = 13;       // table 12: an event of minutes

class Generator {
 public:
  Generator(const Context& c, std::uint64_t seed, bool teams_among_triggers)
      : c_(c), names_(c), r_(seed), teams_among_triggers_(teams_among_triggers) {
    // Two missions in five make no mistake on purpose.
    careful_ = r_.between(1, 5) <= 2;
  }

  GeneratedMission make() {
    GeneratedMission m;
    // Must run before the rest, since map() writes the frame and inside() draws from it. make() is
    // meant for one call per object: the name lists it fills are not cleared.
    make_frame();
    m.map = map();
    m.tutorial = tutorial();
    m.source = sections() + "[TOLK]\n" + statements();
    return m;
  }

 private:
  // ---- the map and the texts ----

  void make_frame() {
    x_ = r_.between(1, 20);
    y_ = r_.between(1, 20);
    // Keeps the last column at 125 or less: with x_ = 20 the width is at most 106, and 20 + 106 -
    // 1 = 125. The rows follow the same rule.
    w_ = r_.between(30, 126 - x_);
    h_ = r_.between(30, 126 - y_);
    if (mistake(40)) x_ = 0;  // no border
  }

  std::string map() {
    std::string text = "[Map]\n";
    text += mistake(40) ? "theater=SNOW\n" : "Theater=TEMPERATE\n";
    text += "X=" + num(x_) + "\nY=" + num(y_) + "\nWidth=" + num(w_) + "\nHeight=" + num(h_) + "\n";
    if (r_.one_in(3)) {
      text += "\n[TERRAIN]\n";
      long n = r_.between(1, 5);
      for (long i = 0; i < n; i++) text += num(inside()) + "=" + r_.pick(game_terrain()) + "\n";
      if (mistake(30)) text += num(inside()) + "=T01\n";
    }
    // Gives the frame's top left cell two entries under the same key, in what may be the map's
    // second [TERRAIN] section.
    if (mistake(30)) text += "\n[TERRAIN]\n" + num(y_ * 128 + x_) + "=T02\n" + num(y_ * 128 + x_) + "=T03\n";
    return text;
  }

  std::optional<std::string> tutorial() {
    if (mistake(12)) return std::nullopt;
    // Number 4 is left out. action_number() relies on 1, 2, 3 and 5 being here and on 4, 6 and 10
    // to 14 being absent.
    return std::string("; the game's texts\n[Tutorial]\n1=Build.\n2=Go.\n3=Hold.\n5=Win.\n");
  }

  // ---- the game's sections of the source ----

  std::string sections() {
    std::string text;
    if (!mistake(25)) {
      text += "[Basic]\nName=Generated\n";
      // Drawn with one_in() and not mistake(), so even a careful mission can lack its Player line.
      if (!r_.one_in(20)) text += "Player=" + (mistake(25) ? std::string("Greeze") : r_.pick(names_.houses)) + "\n";
      if (!mistake(25)) text += mistake(25) ? "NewINIFormat=2\n" : "NewINIFormat=3\n";
      text += "\n";
    }
    long houses = r_.between(0, 3);
    // At most 16, so that three houses in a row reach index 18 at the highest, inside the twenty
    // names. Taking neighbouring rows also avoids drawing a row twice.
    long first = r_.between(0, 16);
    for (long i = 0; i < houses; i++) {
      text += "[" + names_.houses[static_cast<size_t>(first + i)] + "]\nCredits=" +
              num(r_.between(1, 100)) + "\n";
      if (r_.one_in(2)) text += "Edge=" + r_.pick(game_words("North East South West")) + "\n";
      if (mistake(25)) text += "Credits=5\n";
      if (mistake(30)) text += "Allies=" + std::string(130, 'x') + "\n";
      text += "\n";
    }
    if (r_.one_in(4)) text += "[E1]\nStrength=" + num(r_.between(10, 90)) + "\n\n";
    // Drawn apart from the line above, so the source can hold two [E1] sections.
    if (mistake(30)) text += "[E1]\nSpeed=4\n\n";
    if (mistake(40)) text += "[units]\n0=Greece,1TNK,256,1000,0,Guard,None\n\n";
    if (mistake(40)) text += "[Digest]\n1=abcdef\n\n";
    if (r_.one_in(2)) text += "[Briefing]\n1=Take the valley.\n2=@Hold it.\n\n";
    return text;
  }

  // ---- places ----

  long inside() { return (y_ + r_.between(0, h_ - 1)) * 128 + x_ + r_.between(0, w_ - 1); }

  // Columns 4 to 7 of a place: a named cell or a cell number with an
  // offset, now and then none or one outside the map or its frame.
  std::vector<std::string> place(const std::string& name = "") {
    // Each return has four fields, even when blank, because callers index at[0] to at[3] or append
    // them all to hold the later columns in position.
    if (mistake(30)) return {name, "", "", ""};
    // Above 16383, the last cell of a map of 128 by 128.
    if (mistake(50)) return {name, "20000", "", ""};
    if (mistake(100)) return {name, num(inside()), "1.5", ""};
    long roll = r_.between(1, 100);
    // Not a mistake() draw: careful missions get these cells too. The frame starts at row 1 or
    // lower down, so row 0 is outside it.
    if (roll <= 3) return {name, num(r_.between(1, 127)), "", ""};  // row 0: outside the frame
    if (roll <= 6) return {name, "@" + r_.pick(names_.positions), "", ""};
    // Needs a named cell already written; otherwise the roll falls through to a plain cell number.
    // The offsets can carry the place over the edge of the frame.
    if (roll <= 40 && !cells_.empty())
      return {name, r_.pick(cells_), num(r_.between(-2, 2)), num(r_.between(-2, 2))};
    return {name, num(inside()), "", ""};
  }

  // ---- statements ----

  std::string line(const std::vector<std::string>& fields) {
    // Fields go in column order starting with the owner, so a statement without an owner passes an
    // empty string first.
    std::string text = statement_line(c_, fields);
    // A character out of place shifts every column after it.
    if (mistake(300) && !text.empty())
      text.insert(static_cast<size_t>(r_.between(0, static_cast<long>(text.size()) - 1)), " ");
    return text + "\n";
  }

  std::string kw(long k) const { return c_.lib->KW[k]; }

  std::string statements() {
    std::string text;
    long cells = r_.between(0, 4);
    for (long i = 0; i < cells; i++) {
      std::string name = "P" + num(i);
      std::vector<std::string> at = place(name);
      std::string waypoint = r_.one_in(8) ? num(mistake(10) ? r_.between(96, 103) : r_.between(0, 40)) : "";
      text += line({owner(), kw(kKwCell), waypoint, at[0], at[1], at[2], at[3]});
      // Added after its own statement is built, so a named cell can be placed only relative to
      // earlier ones.
      cells_.push_back(name);
    }
    long teams = r_.between(0, 3);
    long triggers = r_.between(1, 8);
    // Both large counts are above 20, which makes trigger() and team() write their short plain
    // form and keeps the source from growing huge.
    if (mistake(40)) triggers = 82;
    if (mistake(50)) teams = 62;
    // The names exist before any trigger or team is written, so a statement can refer to one that
    // comes later in the source.
    for (long i = 0; i < teams; i++) team_names_.push_back("M" + num(i));
    for (long i = 0; i < triggers; i++) trigger_names_.push_back("T" + num(i));
    // One owner for the whole mission: item() gives it to the structures marked "+" or "-".
    base_owner_ = owner();

    long objects = r_.between(0, 12);
    for (long i = 0; i < objects; i++) text += r_.one_in(10) ? pasted() : item();
    long written = 0;  // team types
    // Writes up to two of the next team types. The shared counter `written` keeps them in order
    // and writes each once; the loop after the triggers adds the rest. With the flag off it
    // returns before drawing anything.
    auto some_teams = [&]() {
      if (!teams_among_triggers_) return;
      for (long n = r_.between(0, 2); n > 0 && written < teams; n--) text += team(written++, teams > 20);
    };
    some_teams();
    for (long i = 0; i < triggers; i++) {
      text += trigger(i, triggers > 20);
      if (r_.one_in(3)) text += area();
      if (r_.one_in(4)) text += item();
      if (r_.one_in(2)) some_teams();
      if (teams_among_triggers_ && r_.one_in(4)) {
        text += line({"", kw(kKwTrigger)});
        some_teams();
      }
    }
    // A trigger keyword without a name parts the remaining team types from the last trigger.
    text += line({"", kw(kKwTrigger)});
    for (long i = written; i < teams; i++) text += team(i, teams > 20);
    if (mistake(50)) text += line({owner(), kw(kKwMember), "E1"});  // out of order
    return text;
  }

  std::string owner() { return mistake(200) ? std::string("GREEZE") : r_.pick(names_.owners); }

  // A number from `low` to `high`, now and then one beyond it to `beyond`.
  std::string number(long low, long high, long beyond = 0) {
    if (mistake(50)) return num(r_.between(low, high)) + ".5";
    // One more than 2147483647, the largest signed 32-bit number.
    if (mistake(100)) return "2147483648";
    if (mistake(100)) return "x";
    // With number(0, 21, 23) this gives 22 or 23. The default `beyond` of 0 turns the case off.
    if (beyond > high && mistake(20)) return num(r_.between(high + 1, beyond));
    return num(r_.between(low, high));
  }

  std::string minutes() {
    if (mistake(30)) return "1.55";
    if (r_.one_in(5)) return num(r_.between(0, 9)) + ".5";
    return num(r_.between(0, 30));
  }

  std::string global() {
    // The wide range includes the usual one, so a draw from it can still give G1 to G6.
    return "G" + num(mistake(40) ? r_.between(1, 35) : r_.between(1, 6));
  }

  std::string team_name() {
    // Without team types even a careful mission gets NOSUCH here, which is why event() and
    // trigger() first swap such rows for others.
    if (team_names_.empty() || mistake(30)) return "NOSUCH";
    return r_.pick(team_names_);
  }

  std::string item() {
    // Repeats are weights: 1, 2 and 3 come up twice as often as 5. Category 4 appears only through
    // the mistake below.
    long category = r_.pick(std::vector<long>{1, 1, 2, 2, 3, 3, 5});
    if (mistake(50)) category = 4;
    const std::string& type = category == 1 && !mistake(15) ? r_.pick(names_.buildings)
                                                             : r_.pick(names_.types[category]);
    // The counter makes each Q name unique. These names do not enter cells_, so place() never
    // refers to them.
    std::vector<std::string> at = place(r_.one_in(10) ? "Q" + num(named_++) : "");
    std::string strength = r_.one_in(2) ? "" : number(0, 100);
    if (mistake(50)) strength = "150";
    std::string direction = r_.one_in(2) ? "" : r_.pick(names_.directions);
    std::string col10, col11;
    std::string who = owner();
    if (category == 1) {
      col10 = mistake(40) ? "2" : num(r_.between(0, 1));
      static const std::vector<std::string> letters = {"", "", "R", "+", "R+", "-", "R-"};
      col11 = r_.pick(letters);
      // Replaces the owner drawn above, so that structures marked "+" or "-" share one owner
      // unless a mistake leaves the drawn one.
      if (col11.find_first_of("+-") != std::string::npos && !mistake(15)) who = base_owner_;
    } else {
      if (category == 2) col10 = mistake(30) ? "2.5" : num(r_.between(0, 4));
      col11 = r_.one_in(3) ? "" : r_.pick(names_.orders);
      if (mistake(50)) col11 = "DANCE";
    }
    return line({who, kw(kKwItem), type, at[0], at[1], at[2], at[3], strength, direction,
                 col10, col11});
  }

  // A line in the game's own form.
  std::string pasted() {
    long category = r_.pick(std::vector<long>{1, 2, 3, 5});
    std::string house = r_.pick(names_.houses);
    if (mistake(20)) house = "Greeze";
    std::string type = r_.pick(names_.game_types[category]);
    // Runs to 256 here, whereas item() writes strengths from 0 to 100.
    std::string strength = num(r_.between(0, 256));
    std::string cell = num(inside());
    std::string facing = num(r_.between(0, 255));
    std::string order = r_.pick(names_.order_texts);
    // Drawn without regard to earlier lines, so two pasted lines can have the same key.
    std::string key = num(r_.between(0, 99));
    if (category == 1) return key + "=" + house + "," + type + "," + strength + "," + cell + "," + facing + ",None,0,0\n";
    // Category 2 has an extra number after the cell and puts the order before the facing; the last
    // form has the facing first.
    if (category == 2)
      return key + "=" + house + "," + type + "," + strength + "," + cell + "," +
             num(r_.between(0, 4)) + "," + order + "," + facing + ",None\n";
    return key + "=" + house + "," + type + "," + strength + "," + cell + "," + facing + "," +
           order + ",None\n";
  }

  // Columns 4 to 7 (and 8 to 11) of an event of `row`.
  std::vector<std::string> event_argument(long row) {
    switch (c_.lib->EKND[row]) {
      case 1: return {r_.one_in(2) ? "" : owner()};
      case 2:
      case 4:
      case 12:
        if (row == 20) return {number(0, 21, 23)};
        if (row == 22) return {number(0, 6, 8)};
        return {number(0, 100)};
      case 3: return {minutes()};
      case 5:
        // Row 32 takes only structures numbered 0 to 31; other events of kind 5 draw from all
        // structure names, walls included.
        if (row == 32) return {mistake(10) ? "FAKEWEAP" : r_.pick(names_.first_structures)};
        return {r_.pick(names_.types[1])};
      case 7: return {r_.pick(names_.types[2])};
      case 9: return {team_name()};
      case 10: return {global()};
    }
    // One empty field and not an empty list, because event() reads argument[0].
    return {""};
  }

  std::string event(const std::string& keyword) {
    long row = r_.between(0, 32);
    // A careful mission always makes this swap; otherwise one time in five the row stays and its
    // argument becomes NOSUCH.
    if (c_.lib->EKND[row] == 9 && team_names_.empty() && !mistake(5)) row = kTime;
    std::vector<std::string> argument = event_argument(row);
    return line({"", keyword, c_.lib->ENAM[row], argument[0]});
  }

  // An action of `row` and its argument, laid out.
  std::string action(long row) {
    std::vector<std::string> f = {"", kw(kKwAction), c_.lib->ANAM[row]};
    std::string comment;
    switch (c_.lib->AKND[row]) {
      case 1: f.push_back(r_.one_in(2) ? "" : owner()); break;
      case 2: f.push_back(team_name()); break;
      case 3: {
        std::vector<std::string> at = place();
        f.insert(f.end(), at.begin(), at.end());
        break;
      }
      case 4: f.push_back(action_number(row, comment)); break;
      // There is at least one trigger, so the list is not empty. pick() depends on that: an empty
      // list would make between() divide by zero.
      case 5: f.push_back(mistake(20) ? "NOSUCH" : r_.pick(trigger_names_)); break;
      case 6: f.push_back(minutes()); break;
      case 7: f.push_back(global()); break;
      case 8: f.push_back(r_.pick(names_.weapons)); break;
      case 14: f.push_back(r_.pick(names_.targets)); break;
    }
    std::string text = line(f);
    // line() ends the text with a newline, so inserting at size - 1 keeps the remark on the
    // statement's own line.
    if (!comment.empty()) text.insert(text.size() - 1, "      ; `" + comment + "`");
    return text;
  }

  // The number of an action of kind 4 by what the game's action reads.
  std::string action_number(long row, std::string& text) {
    if (row == 10) return number(0, 123, 125);
    if (row == 11) {
      if (mistake(10)) return r_.pick(std::vector<std::string>{"4", "6", "200", "225"});
      // These numbers have a text in tutorial(). The numbers 10 to 14 have none there, so they
      // carry it in a remark, such as 12 with "Text 12.".
      if (r_.one_in(2)) return r_.pick(std::vector<std::string>{"1", "2", "3", "5"});
      long n = r_.between(10, 14);
      // The first mistaken text contains a semicolon, the character that opens the remark; the
      // second is 130 characters long.
      text = mistake(20) ? "Wait; then go." : mistake(30) ? std::string(130, 'w') : "Text " + num(n) + ".";
      if (mistake(10)) text.clear();
      return num(n);
    }
    if (row == 19) return number(0, 165, 170);
    if (row == 20) {
      // Values outside both usual ranges, 0 to 38 and 253 to 255.
      if (mistake(20)) return num(r_.pick(std::vector<long>{39, 40, 250, 252}));
      return num(r_.one_in(4) ? r_.between(253, 255) : r_.between(0, 38));
    }
    if (row == 21) return number(0, 115, 118);
    return number(0, 100);
  }

  std::string trigger(long i, bool plain) {
    static const std::vector<std::string> flags = {"", "", "", "R", "F", "O"};
    std::string text = line({owner(), kw(kKwTrigger), trigger_names_[static_cast<size_t>(i)],
                             r_.pick(flags)});
    // Returns before events and actions are drawn, so a plain trigger is always three statements.
    if (plain) return text + line({"", kw(kKwEvent), "TIME", "1"}) + line({"", kw(kKwAction), "REVEALALL"});
    long events = r_.between(0, 2);
    if (events >= 1) text += event(kw(kKwEvent));
    if (events == 2) text += event(r_.pick(std::vector<std::string>{kw(kKwEvent), kw(kKwAnd), kw(kKwOr)}));
    long actions = r_.between(1, 4);
    for (long a = 0; a < actions; a++) {
      long row = r_.between(0, 36);
      // Without team types an action that takes one names none.
      if (c_.lib->AKND[row] == 2 && team_names_.empty() && !mistake(5)) row = kRevealAll;
      text += action(row);
    }
    return text;
  }

  // An area on cells of its own, now and then on a named cell that other
  // areas may share.
  std::string area() {
    // The cell is a fresh draw inside the frame, but the size of up to 4 by 4 is not checked
    // against the frame's edge.
    std::vector<std::string> at = mistake(5) ? place() : std::vector<std::string>{"", num(inside()), "", ""};
    return line({"", kw(kKwCell), "", at[0], at[1], at[2], at[3], num(r_.between(1, 4)),
                 num(r_.between(1, 4)), "", r_.one_in(3) ? "F" : ""});
  }

  std::string step() {
    long row = r_.between(0, 16);
    std::vector<std::string> f = {"", kw(kKwStep), c_.lib->TMNAM[row]};
    switch (c_.lib->TMKND[row]) {
      case 1: f.push_back(r_.one_in(2) ? "" : owner()); break;
      case 2:
      case 4: {
        std::vector<std::string> at = place();
        f.insert(f.end(), at.begin(), at.end());
        break;
      }
      case 3: f.push_back(r_.pick(names_.formations)); break;
      case 5: f.push_back(minutes()); break;
      case 7: f.push_back(r_.pick(names_.orders)); break;
      case 8: f.push_back(global()); break;
      case 9: f.push_back(r_.pick(names_.targets)); break;
    }
    return line(f);
  }

  std::string team(long i, bool plain) {
    std::string name = team_names_[static_cast<size_t>(i)];
    // A third of the teams have no place; the four blanks keep priority and the later fields in
    // their columns.
    std::vector<std::string> at = r_.one_in(3) ? std::vector<std::string>{"", "", "", ""} : place();
    std::string priority = mistake(30) ? num(r_.between(16, 31)) : mistake(40) ? "5.5" : num(r_.between(0, 15));
    std::string maximum = mistake(40) ? "-1" : num(r_.between(0, 15));
    std::string flags;
    for (char letter : std::string("RSADE"))
      if (r_.one_in(3)) flags += letter;
    std::string text = line({owner(), kw(kKwTeam), name, at[0], at[1], at[2], at[3], priority,
                             maximum, num(r_.between(0, 31)), plain ? "A" : flags});
    long members = plain ? 1 : mistake(20) ? r_.between(6, 7) : r_.between(1, 4);
    for (long m = 0; m < members; m++) {
      // Category 4 is an ordinary choice for members, unlike in item(), where it is a mistake.
      long category = r_.between(2, 5);
      if (mistake(50) && !plain) category = 1;
      std::string count = mistake(30) ? "2.5" : r_.one_in(3) ? "" : num(r_.between(1, 31));
      std::string type = plain ? "E1" : r_.pick(names_.types[category]);
      text += line({"", kw(kKwMember), type, count});
    }
    long steps = plain ? 1 : mistake(25) ? r_.between(20, 22) : r_.between(1, 6);
    for (long s = 0; s < steps; s++) text += step();
    return text;
  }

  // A deliberate mistake, once in `n` times on average; never in a careful
  // mission.
  bool mistake(long n) { return !careful_ && r_.one_in(n); }

  const Context& c_;
  Names names_;
  Random r_;
  // When set, mistake() returns before drawing, so a careful mission also uses up fewer random
  // numbers.
  bool careful_ = false;
  bool teams_among_triggers_ = false;
  long x_ = 1, y_ = 1, w_ = 100, h_ = 100;
  std::vector<std::string> cells_, team_names_, trigger_names_;
  long named_ = 0;
  std::string base_owner_;
};

}  // namespace

GeneratedMission generate_mission(const Context& library, std::uint64_t seed,
                                  bool teams_among_triggers) {
  // A new Generator for each call, so no names or counters carry over between missions.
  return Generator(library, seed, teams_among_triggers).make();
}

}  // namespace testing
}  // namespace tolk
