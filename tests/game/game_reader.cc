/*
 * Checks a mission text against a model of the game's reading rules and returns a line of text for
 * each problem found. The text is parsed into sections of entries, which a Mission keeps and finds
 * by exact name. Its constructor does the parsing; check() then runs the checks, with the steps
 * that collect waypoints, names and counts ahead of those that refer to them. Messages about the
 * mission go through one Problems object into the caller's list, so a check reports and goes on
 * where it can instead of stopping at the first problem.
 */
#include "game/game_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>

#include "game/game_lists.h"

namespace tolk {
namespace testing {

namespace {

// ---- the INI reader ----

constexpr size_t kLineLength = 127;

// Key and value are trimmed and not empty, since read_ini drops other lines; code that looks at
// key[0] relies on this. The line counts from 1.
struct Entry {
  std::string key;
  std::string value;
  long line;
};

// The line is that of the header. Sections that read_ini returns have at least one entry.
struct Section {
  std::string name;
  long line;
  std::vector<Entry> entries;
};

std::string game_trimmed(const std::string& text) {
  const char* space = " \t\v\f\r\n";
  // A text of blanks alone must return before substr, which throws for a start of npos.
  size_t first = text.find_first_not_of(space);
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Changes a to z and leaves other bytes alone, so the result does not depend on the locale.
std::string upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The 32-bit index of a name: rotate left by one, add the next 4-byte word.
std::uint32_t index_of(const std::string& name) {
  // The first character is the lowest byte of a word, and a short last word is filled with zeros.
  // "Basic" gives 0x69736142 for "Basi", rotated to 0xD2E6C284, plus 0x63 for "c": 0xD2E6C2E7.
  // Case counts, so "BASIC" has another index.
  std::uint32_t sum = 0;
  for (size_t at = 0; at < name.size(); at += 4) {
    std::uint32_t word = 0;
    for (size_t k = 0; k < 4 && at + k < name.size(); k++)
      word += static_cast<std::uint32_t>(static_cast<unsigned char>(name[at + k])) << (8 * k);
    // Unsigned, so that the sum wraps at 32 bits and the right shift brings in zeros; a signed
    // type would break the rotation.
    sum = ((sum << 1) | (sum >> 31)) + word;
  }
  return sum;
}

// Keeps a reference to the list and not a copy, so the list must outlive this object.
class Problems {
 public:
  explicit Problems(std::vector<std::string>& list) : list_(list) {}
  void add(const std::string& where, long line, const std::string& what) {
    list_.push_back(where + " line " + std::to_string(line) + ": " + what);
  }
  void add(const std::string& what) { list_.push_back(what); }

 private:
  std::vector<std::string>& list_;
};

// Reads `text` as the game's INI reader does; the sections it keeps.
std::vector<Section> read_ini(const std::string& text, const std::string& file,
                              Problems& problems) {
  std::vector<Section> sections;
  // Reported here, but the loop below still takes the end of the text as the end of that line, so
  // its content is checked as well.
  if (!text.empty() && text.back() != '\n')
    problems.add(file + ": the last line has no line end and is lost");
  long number = 0;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string raw = text.substr(at, end - at);
    at = end + 1;
    number++;
    // Done before the length test, so a file with CR LF line ends may have 127 characters besides
    // the CR.
    raw.erase(std::remove(raw.begin(), raw.end(), '\r'), raw.end());
    if (raw.size() > kLineLength)
      problems.add(file, number, "longer than " + std::to_string(kLineLength) + " characters");
    // Text after a zero byte is dropped; without one, find gives npos and substr keeps the whole
    // line.
    std::string line = game_trimmed(raw.substr(0, raw.find('\0')));
    if (line.empty()) continue;
    // The header ends at its first "]" and what follows is ignored: "[ Map ] x" opens "Map". A
    // line with "[" but no "]" goes on and may still be read as an entry.
    if (line[0] == '[' && line.find(']') != std::string::npos) {
      sections.push_back({game_trimmed(line.substr(1, line.find(']') - 1)), number, {}});
      continue;
    }
    // Entries ahead of the first header belong to no section, and back() on an empty vector would
    // be undefined.
    if (sections.empty()) continue;
    // The comment goes before the "=" is sought, so "; Win=X" yields no entry and "Win=X ; note"
    // yields "X".
    line = game_trimmed(line.substr(0, line.find(';')));
    // The first "=" divides the line; later ones stay in the value.
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = game_trimmed(line.substr(0, equals));
    std::string value = game_trimmed(line.substr(equals + 1));
    // A key without a value counts as absent, so "Win=" is not seen by later checks, nor is
    // "Win=;X".
    if (key.empty() || value.empty()) continue;
    sections.back().entries.push_back({key, value, number});
  }
  // A section without an entry is as if it were absent.
  sections.erase(std::remove_if(sections.begin(), sections.end(),
                                [](const Section& s) { return s.entries.empty(); }),
                 sections.end());
  return sections;
}

// Two sections, or two keys of a section, that the game finds by one index.
void check_unique(const std::vector<Section>& sections, const std::string& file,
                  Problems& problems) {
  // Equal names have equal indexes, so this finds plain duplicates as well as two different names
  // that collide.
  std::map<std::uint32_t, std::string> names;
  for (const Section& s : sections) {
    if (!names.emplace(index_of(s.name), s.name).second)
      problems.add(file, s.line, "section [" + s.name + "] found by the index of another");
    // Begun anew for each section: the same key may stand in two sections.
    std::set<std::uint32_t> keys;
    for (const Entry& e : s.entries)
      if (!keys.insert(index_of(e.key)).second)
        problems.add(file, e.line, "key " + e.key + " found by the index of another");
  }
}

// ---- values ----

// A whole number that the game reads as written: a sign and digits, 32 bits.
bool whole(const std::string& text, long long& value) {
  size_t start = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  // Refuses an empty text and a lone sign. The limit of 12 characters leaves room for
  // "-2147483648" (11) and keeps strtoll below far from overflow.
  if (start == text.size() || text.size() > 12) return false;
  if (text.find_first_not_of("0123456789", start) != std::string::npos) return false;
  value = std::strtoll(text.c_str(), nullptr, 10);
  // The value is already written when the range test fails, so a caller may use it only after
  // true.
  return value >= -2147483648LL && value <= 2147483647LL;
}

// Each character of `at` is a separator by itself. Fields are not trimmed and empty ones are kept:
// "1,,2" gives "1", "" and "2", and an empty text gives one empty field. With ",:" the text
// "E1:3,E2:1" gives four fields.
std::vector<std::string> split(const std::string& text, const std::string& at) {
  std::vector<std::string> fields;
  size_t from = 0;
  for (;;) {
    size_t next = text.find_first_of(at, from);
    fields.push_back(text.substr(from, next == std::string::npos ? std::string::npos : next - from));
    if (next == std::string::npos) return fields;
    from = next + 1;
  }
}

// Whether `key` is one of `keys` in another case: the game, which finds keys
// by their bytes, does not read it.
bool miscased(const std::vector<std::string>& keys, const std::string& key) {
  for (const std::string& k : keys)
    if (k != key && upper(k) == upper(key)) return true;
  return false;
}

bool listed(const std::vector<std::string>& list, const std::string& name) {
  // Case is ignored here, unlike in the lookup of keys and sections, and "_" in the list stands
  // for a blank. The replacement works on a copy because the list is shared.
  std::string wanted = upper(name);
  for (const std::string& entry : list) {
    std::string spelled = entry;
    std::replace(spelled.begin(), spelled.end(), '_', ' ');
    if (upper(spelled) == wanted) return true;
  }
  return false;
}

// ---- the mission ----

class Mission {
 public:
  Mission(const std::string& text, const std::optional<std::string>& tutorial,
          Problems& problems)
      : problems_(problems) {
    // The sections must be complete before by_name_ takes pointers into them; a later change of
    // the vector, or a copy of the Mission, would leave these pointers aimed at the wrong place.
    sections_ = read_ini(text, "mission", problems);
    check_unique(sections_, "mission", problems);
    // Without a tutorial text texts_ stays empty, and every text action is then reported as not in
    // TUTORIAL.INI.
    if (tutorial) read_texts(*tutorial);
    // Of two sections with the same name the last one is found; check_unique has reported the
    // pair.
    for (const Section& s : sections_) by_name_[s.name] = &s;
  }

  // check_map sets the frame that the aircraft check needs. read_waypoints fills the set that
  // triggers and team types refer to, and read_names the trigger names and the two counts. Moved
  // behind their users, these steps would make valid references look wrong.
  void check() {
    check_section_names();
    check_basic();
    if (find("Digest")) problems_.add("a [Digest] section: the game refuses the mission");
    check_map();
    read_waypoints();
    read_names();
    check_triggers();
    check_team_types();
    check_objects();
    check_cell_triggers();
    check_base();
  }

 private:
  // Null for a section that is absent or has no entry, as read_ini has dropped the latter. An
  // empty [Digest] therefore passes.
  const Section* find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second;
  }

  // A section whose name is one of the game's in another case: the game
  // ignores it. (It reads "Overlay" beside "OVERLAY".)
  void check_section_names() {
    std::vector<std::string> known = game_words(
        "Basic TeamTypes Trigs Map Waypoints CellTriggers MapPack TERRAIN UNITS AIRCRAFT SHIPS "
        "INFANTRY STRUCTURES Base OverlayPack SMUDGE Briefing Digest");
    known.insert(known.end(), game_houses().begin(), game_houses().end());
    for (const Section& s : sections_)
      if (miscased(known, s.name) &&
          std::find(known.begin(), known.end(), s.name) == known.end())
        problems_.add("mission", s.line, "section [" + s.name + "] is read by no name of the game");
  }

  void bad(const Entry& e, const std::string& what) {
    problems_.add("mission", e.line, e.key + ": " + what);
  }

  // A whole field within low to high; false (and a problem) otherwise.
  bool field(const Entry& e, const std::string& text, long long low, long long high,
             const std::string& what, long long* out = nullptr) {
    // Read into a local first, so that `out` keeps the caller's value when the field is refused.
    // Without `out` the field is only checked.
    long long value = 0;
    if (!whole(text, value)) {
      bad(e, what + " '" + text + "' is no whole number");
      return false;
    }
    if (value < low || value > high) {
      bad(e, what + " " + text + " outside " + std::to_string(low) + " to " + std::to_string(high));
      return false;
    }
    if (out) *out = value;
    return true;
  }

  // Goes through the text twice: read_ini tells which text numbers exist, and the loop over the
  // raw lines tells which of them are cut, as read_ini has already removed what follows a ";".
  void read_texts(const std::string& tutorial) {
    std::vector<std::string> ignored;
    // Takes the messages about the tutorial's own lines and is thrown away, since the result is
    // about the mission.
    Problems quiet(ignored);
    for (const Section& s : read_ini(tutorial, "TUTORIAL.INI", quiet)) {
      if (s.name != "Tutorial") continue;
      for (const Entry& e : s.entries) {
        // Digits alone, no leading zero, at most three of them: "0" and "12" count, "012" and
        // "1000" do not.
        bool plain = e.key.find_first_not_of("0123456789") == std::string::npos &&
                     (e.key == "0" || e.key[0] != '0') && e.key.size() < 4;
        if (plain) texts_.insert(std::atol(e.key.c_str()));
      }
    }
    // A text line is read up to 127 characters and up to its ";".
    size_t at = 0;
    bool in_texts = false;
    while (at < tutorial.size()) {
      size_t end = tutorial.find('\n', at);
      if (end == std::string::npos) end = tutorial.size();
      std::string line = tutorial.substr(at, end - at);
      line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
      at = end + 1;
      std::string text = game_trimmed(line);
      // A line that begins with "[" switches the state on or off, so numbers from other sections
      // are not taken.
      if (!text.empty() && text[0] == '[') in_texts = text.rfind("[Tutorial]", 0) == 0;
      size_t equals = text.find('=');
      if (!in_texts || equals == std::string::npos) continue;
      long n = std::atol(text.substr(0, equals).c_str());
      // The length is that of the untrimmed line with its key. "12=Hello; there" puts 12 here and,
      // by its kept part "Hello", in texts_ too; check_action then reports it as cut and not as
      // missing.
      if (line.size() > kLineLength || text.find(';') != std::string::npos) cut_texts_.insert(n);
    }
  }

  void check_basic() {
    const Section* basic = find("Basic");
    if (!basic) {
      problems_.add("no [Basic] section");
      return;
    }
    bool format = false;
    for (const Entry& e : basic->entries) {
      if (e.key == "NewINIFormat") {
        format = true;
        // atol gives 0 for a value that does not begin with a number, so such a value is reported
        // too.
        if (std::atol(e.value.c_str()) < 2) bad(e, "the trigger and team type lines are misread");
      }
      if (e.key == "Player" && !listed(game_houses(), e.value)) bad(e, "no house of the game");
      if (miscased(game_basic_keys(), e.key)) bad(e, "read by no key of [Basic]");
      bool movie_key = std::find(game_movie_keys().begin(), game_movie_keys().end(), e.key) !=
                       game_movie_keys().end();
      bool movie = false;
      // Compared directly because listed() would read the "_" of TAKE_OFF as a blank.
      for (const std::string& name : game_movies()) movie |= upper(name) == upper(e.value);
      if (movie_key && upper(e.value) != "<NONE>" && !movie)
        bad(e, "no movie of the game: none is played");
    }
    if (!format) problems_.add("mission", basic->line, "[Basic] without NewINIFormat");
    // Takes house sections in their exact spelling; check_section_names reports the others.
    for (const Section& s : sections_)
      if (std::find(game_houses().begin(), game_houses().end(), s.name) != game_houses().end())
        for (const Entry& e : s.entries)
          if (miscased(game_house_keys(), e.key)) bad(e, "read by no key of a house");
  }

  void check_map() {
    const Section* map = find("Map");
    // These values stand for keys that are missing, and also when there is no [Map] at all.
    long long x = 1, y = 1, w = 126, h = 126;
    if (map) {
      for (const Entry& e : map->entries) {
        for (const char* key : {"X", "Y", "Width", "Height", "Theater"})
          if (e.key != key && upper(e.key) == upper(key)) bad(e, "read by no key of [Map]");
        long long value = std::atoll(e.value.c_str());
        if (e.key == "X") x = value;
        if (e.key == "Y") y = value;
        if (e.key == "Width") w = value;
        if (e.key == "Height") h = value;
        if (e.key == "Theater" && !listed(game_theaters(), e.value))
          bad(e, "no theater of the game: TEMPERATE is taken");
      }
    }
    // The map has 128 columns and rows, 0 to 127, and the frame must leave the outer ones free.
    // X=1 with Width=126 ends at column 126 and passes (127); X=10 with Width=118 gives 128 and is
    // reported.
    if (x < 1 || y < 1 || x + w > 127 || y + h > 127)
      problems_.add("the map frame leaves no border around it");
    frame_ = {x, y, w, h};
  }

  bool in_frame(long long cell) const {
    // A cell is row * 128 + column: 5000 is row 39, column 8. That is inside the default frame but
    // outside one with X=10. The largest cell, 16383, is row 127, column 127.
    long long column = cell % 128, row = cell / 128;
    return cell >= 0 && column >= frame_[0] && column < frame_[0] + frame_[2] &&
           row >= frame_[1] && row < frame_[1] + frame_[3];
  }

  void read_waypoints() {
    const Section* s = find("Waypoints");
    if (!s) return;
    for (const Entry& e : s->entries) {
      // "5" is a waypoint key and "05" is not. With digits alone no sign gets through, so the test
      // of n below needs no lower bound.
      bool plain = e.key.find_first_not_of("0123456789") == std::string::npos &&
                   (e.key == "0" || e.key[0] != '0');
      long long n = 0;
      if (!plain || !whole(e.key, n) || n > 100) {
        bad(e, "no waypoint the game reads");
        continue;
      }
      long long cell = 0;
      // -1 is accepted as a value but not entered, so a trigger or team that uses this waypoint is
      // still reported.
      if (field(e, e.value, -1, 16383, "cell", &cell) && cell >= 0) waypoints_.insert(n);
    }
  }

  // Objects and cell triggers name a trigger, in either case, while events, actions and team types
  // give a number. The counts bound these numbers: with three team types, 0 to 2 are valid.
  void read_names() {
    if (const Section* s = find("Trigs"))
      for (const Entry& e : s->entries) trigger_names_.insert(upper(e.key));
    if (const Section* s = find("TeamTypes")) team_types_ = static_cast<long>(s->entries.size());
    if (const Section* s = find("Trigs")) triggers_ = static_cast<long>(s->entries.size());
  }

  // "None" passes as a name; check_cell_triggers, where a real trigger is required, refuses it by
  // itself.
  bool trigger_name(const std::string& name) const {
    return upper(name) == "NONE" || trigger_names_.count(upper(name)) > 0;
  }

  void waypoint(const Entry& e, long long n, const std::string& what) {
    if (n < 0 || n > 100 || waypoints_.count(n) == 0)
      bad(e, what + " waypoint " + std::to_string(n) + " is not in [Waypoints]");
  }

  // ---- [Trigs] ----

  void check_event(const Entry& e, const std::vector<long long>& v, size_t slot) {
    // An event takes three values from its slot on: type, team, data. Slots 4 and 7 thus cover
    // values 4 to 9. A type that no line below tests has its data left unchecked.
    long long type = v[slot], team = v[slot + 1], data = v[slot + 2];
    std::string what = "event " + std::to_string(type);
    static const std::set<long long> house_data = {1, 3, 5, 9, 10, 11, 24, 25, 26, 30};
    if (house_data.count(type) && (data < 0 || data > 19)) bad(e, what + ": data is no house");
    if (type == 19 && (data < 0 || data > 86)) bad(e, what + ": no structure");
    if (type == 20 && (data < 0 || data > 21)) bad(e, what + ": no vehicle");
    if (type == 21 && (data < 0 || data > 25)) bad(e, what + ": no infantry");
    if (type == 22 && (data < 0 || data > 6)) bad(e, what + ": no aircraft");
    // 31 is TSLA in game_structures; event 19 takes the whole list and this one stops there.
    if (type == 32 && (data < 0 || data > 31)) bad(e, what + ": structure beyond 31");
    if ((type == 27 || type == 28) && (data < 0 || data > 29)) bad(e, what + ": no global");
    if (type == 23 && (team < 0 || team >= team_types_)) bad(e, what + ": no team type");
  }

  void check_action(const Entry& e, const std::vector<long long>& v, size_t slot) {
    // An action takes four values: type, team, trigger, data. Slots 10 and 14 thus cover values 10
    // to 17, the last of the line.
    long long type = v[slot], team = v[slot + 1], trigger = v[slot + 2], data = v[slot + 3];
    std::string what = "action " + std::to_string(type);
    if ((type == 1 || type == 2 || type == 6) && (data < 0 || data > 19)) bad(e, what + ": no house");
    // Unlike the three actions above, these accept -1 beside the house numbers.
    if ((type == 3 || type == 9 || type == 13) && (data < -1 || data > 19))
      bad(e, what + ": no house");
    if ((type == 4 || type == 7) && (team < 0 || team >= team_types_)) bad(e, what + ": no team type");
    if (type == 5 && (team < -1 || team >= team_types_)) bad(e, what + ": no team type");
    if ((type == 12 || type == 22) && (trigger < -1 || trigger >= triggers_))
      bad(e, what + ": no trigger");
    if (type == 8 || type == 17 || type == 18) waypoint(e, data, what);
    // Goes beyond the 101 names of game_movies, since the numbers up to 123 are accepted without a
    // name.
    if (type == 10 && (data < -1 || data > 123)) bad(e, what + ": no movie");
    if (type == 11) {
      if (data < 0 || data > 224 || texts_.count(data) == 0)
        bad(e, what + ": text " + std::to_string(data) + " is not in TUTORIAL.INI");
      else if (cut_texts_.count(data))
        bad(e, what + ": text " + std::to_string(data) + " is cut by the game");
    }
    if (type == 19 && (data < 0 || data > 165)) bad(e, what + ": no sound");
    // 253 to 255 are -3 to -1 written as an unsigned byte, so both spellings pass.
    if (type == 20 && !((data >= -3 && data <= 38) || (data >= 253 && data <= 255)))
      bad(e, what + ": no theme");
    if (type == 21 && (data < 0 || data > 115)) bad(e, what + ": no speech");
    if ((type == 28 || type == 29) && (data < 0 || data > 29)) bad(e, what + ": no global");
    if ((type == 33 || type == 34) && (data < 0 || data > 7)) bad(e, what + ": no special weapon");
    if (type == 35 && (data < 0 || data > 11)) bad(e, what + ": no target kind");
    // These actions are tested against value 1, the house of the trigger, and not against their
    // own data. A house of -1 passes in check_triggers but is reported here.
    static const std::set<long long> on_trigger_house = {15, 30, 33, 34, 35};
    if (on_trigger_house.count(type) && (v[1] < 0 || v[1] > 19))
      bad(e, what + ": the trigger house is no house");
  }

  void check_triggers() {
    const Section* s = find("Trigs");
    if (!s) return;
    if (s->entries.size() > 80) problems_.add("more than 80 lines in [Trigs]");
    for (const Entry& e : s->entries) {
      if (e.key.size() > 23 || upper(e.key) == "NONE") bad(e, "no trigger name the game keeps");
      std::vector<std::string> fields = split(e.value, ",");
      if (fields.size() != 18) {
        bad(e, std::to_string(fields.size()) + " values, not 18");
        continue;
      }
      std::vector<long long> v(18);
      bool numbers = true;
      // The &= does not stop at the first failure, so each value that is no number gets its own
      // message.
      for (size_t i = 0; i < 18; i++) numbers &= field(e, fields[i], -2147483648LL, 2147483647LL, "value " + std::to_string(i + 1), &v[i]);
      // A refused value is still 0 in v, and the checks below would judge that 0 as if it had been
      // written.
      if (!numbers) continue;
      if (v[0] < 0 || v[0] > 2) bad(e, "no persistence");
      if (v[1] < -1 || v[1] > 19) bad(e, "the trigger house is no house");
      if (v[2] < 0 || v[2] > 3) bad(e, "no event control: the trigger never springs");
      for (size_t slot : {size_t(4), size_t(7)})
        if (v[slot] < 0 || v[slot] > 32) bad(e, "no event type");
      for (size_t slot : {size_t(10), size_t(14)})
        if (v[slot] < 0 || v[slot] > 36) bad(e, "no action type");
      check_event(e, v, 4);
      // With event control 0 the second event is not looked at beyond its type.
      if (v[2] != 0) check_event(e, v, 7);
      check_action(e, v, 10);
      // The second action counts when the action control is not 0, or when the event control is 3
      // whatever the action control.
      if (v[3] != 0 || v[2] == 3) check_action(e, v, 14);
      // Allow Win blocks the house's win until its trigger goes; the block
      // of a second action (counted unless the action control is 0) is
      // never lifted.
      if (v[14] == 15 && v[10] != 15 && v[3] != 0)
        bad(e, "Allow Win as action 2: the house never wins");
    }
  }

  // ---- [TeamTypes] ----

  void check_mission(const Entry& e, long long mission, long long argument, long long steps) {
    std::string what = "team mission " + std::to_string(mission);
    if (mission < 0 || mission > 16) {
      bad(e, what + ": no team mission");
      return;
    }
    if (mission == 0 && (argument < 0 || argument > 11)) bad(e, what + ": no target kind");
    if (mission == 1 || mission == 3 || mission == 15 || mission == 16) waypoint(e, argument, what);
    if (mission == 2 && (argument < 0 || argument > 8)) bad(e, what + ": no formation");
    if (mission == 4 && (argument < 0 || argument > 16383)) bad(e, what + ": no cell");
    if (mission == 5 && argument < 0) bad(e, what + ": no time");
    // Steps count from 0: in a list of four, an argument of 0 to 3 is valid.
    if (mission == 6 && (argument < 0 || argument >= steps)) bad(e, what + ": no step of the list");
    if (mission == 11 && (argument < 0 || argument > 22)) bad(e, what + ": no order");
    if (mission == 12 && (argument < 0 || argument > 29)) bad(e, what + ": no global");
  }

  void check_team_type(const Entry& e) {
    if (e.key.size() > 23) bad(e, "a name longer than 23 characters");
    // Both separators are treated alike, so the line becomes one flat list: seven header values,
    // the member count, a pair for each member, the step count and a pair for each step.
    std::vector<std::string> f = split(e.value, ",:");
    for (const std::string& text : f)
      if (text.empty()) {
        bad(e, "an empty field: the fields after it shift");
        return;
      }
    // Nine is the shortest line: the header, a member count of 0 and a step count.
    if (f.size() < 9) {
      bad(e, "the header is incomplete");
      return;
    }
    long long house = 0, count = 0, origin = 0, trigger = 0;
    field(e, f[0], 0, 19, "house", &house);
    field(e, f[1], 0, 31, "flags");
    // The game keeps the priority and compares it with others'.
    field(e, f[2], -2147483648LL, 2147483647LL, "recruit priority");
    field(e, f[3], 0, 255, "initial number");
    field(e, f[4], 0, 255, "maximum");
    if (field(e, f[5], -1, 100, "origin", &origin) && origin >= 0) waypoint(e, origin, "origin");
    if (field(e, f[6], -1, 2147483647LL, "trigger", &trigger) && trigger >= triggers_)
      bad(e, "no trigger " + std::to_string(trigger));
    // Without a valid member count the place of the step count is unknown, so the rest is not
    // checked.
    if (!field(e, f[7], 0, 5, "member count", &count)) return;
    // Two members take fields 8 to 11, the step count is field 12 and the first step 13 and 14.
    // With one step the line has 15 fields, and `at` must end at 15.
    size_t at = 8;
    for (long long m = 0; m < count; m++, at += 2) {
      if (at + 1 >= f.size()) {
        bad(e, "a member is missing");
        return;
      }
      if (!listed(game_infantry(), f[at]) && !listed(game_vehicles(), f[at]) &&
          !listed(game_aircraft(), f[at]) && !listed(game_vessels(), f[at]))
        bad(e, f[at] + " is no member type");
      field(e, f[at + 1], 1, 2147483647LL, "member count");
    }
    long long steps = 0;
    if (at >= f.size()) {
      bad(e, "the step count is missing");
      return;
    }
    if (!field(e, f[at], 0, 20, "step count", &steps)) return;
    at++;
    for (long long m = 0; m < steps; m++, at += 2) {
      long long mission = 0, argument = 0;
      if (at + 1 >= f.size()) {
        bad(e, "a step is missing");
        return;
      }
      // The argument is judged only together with a valid mission, since its meaning depends on
      // it.
      if (field(e, f[at], 0, 16, "team mission", &mission) &&
          field(e, f[at + 1], -2147483648LL, 2147483647LL, "argument", &argument))
        check_mission(e, mission, argument, steps);
    }
    // Each step moved `at` by two, so it now equals the size unless fields are left over.
    if (at != f.size()) bad(e, "values the game does not read");
  }

  void check_team_types() {
    const Section* s = find("TeamTypes");
    if (!s) return;
    if (s->entries.size() > 60) problems_.add("more than 60 lines in [TeamTypes]");
    for (const Entry& e : s->entries) check_team_type(e);
  }

  // ---- objects ----

  // House, type, strength, cell: the fields every object line begins with.
  bool object_head(const Entry& e, const std::vector<std::string>& f,
                   const std::vector<std::string>& types, size_t fields) {
    // False means that the fields cannot be told apart. A bad house, type or number is reported
    // and still gives true, so the caller checks the rest; the exact count makes its indexes
    // valid.
    for (const std::string& text : f)
      if (text.empty()) {
        bad(e, "an empty field");
        return false;
      }
    if (f.size() != fields) {
      bad(e, std::to_string(f.size()) + " values, not " + std::to_string(fields));
      return false;
    }
    if (!listed(game_houses(), f[0])) bad(e, f[0] + " is no house: the line is skipped");
    if (!listed(types, f[1])) bad(e, f[1] + " is no type of the section: the line is skipped");
    field(e, f[2], 0, 256, "strength");
    field(e, f[3], 0, 16383, "cell");
    return true;
  }

  void order_and_trigger(const Entry& e, const std::string& order, const std::string& trigger) {
    if (!listed(game_orders(), order)) bad(e, order + " is no order");
    if (!trigger_name(trigger)) bad(e, "no trigger " + trigger);
  }

  void check_objects() {
    static const struct {
      const char* section;
      size_t most;
    } counts[] = {{"UNITS", 500}, {"SHIPS", 100}, {"AIRCRAFT", 100}, {"INFANTRY", 500},
                  {"STRUCTURES", 500}, {"TERRAIN", 500}};
    for (const auto& c : counts)
      if (const Section* s = find(c.section))
        if (s->entries.size() > c.most)
          problems_.add(std::string("more objects in [") + c.section + "] than the game holds");
    // Runs a check on each entry of a section, with the value split at commas; an absent section
    // is passed over.
    auto each = [&](const char* name, auto check) {
      if (const Section* s = find(name))
        for (const Entry& e : s->entries) check(e, split(e.value, ","));
    };
    auto vehicle = [&](const std::vector<std::string>& types) {
      // The types are copied because the returned lambda lives on after the call whose parameter
      // they are.
      return [&, types](const Entry& e, const std::vector<std::string>& f) {
        if (!object_head(e, f, types, 7)) return;
        field(e, f[4], 0, 255, "facing");
        order_and_trigger(e, f[5], f[6]);
      };
    };
    each("UNITS", vehicle(game_vehicles()));
    each("SHIPS", vehicle(game_vessels()));
    // The order stands before the facing here, in field 5, and the trigger in field 7; in the two
    // sections above the facing is field 4.
    each("INFANTRY", [&](const Entry& e, const std::vector<std::string>& f) {
      if (!object_head(e, f, game_infantry(), 8)) return;
      field(e, f[4], 0, 4, "sub-cell");
      field(e, f[6], 0, 255, "facing");
      order_and_trigger(e, f[5], f[7]);
    });
    each("STRUCTURES", [&](const Entry& e, const std::vector<std::string>& f) {
      if (!object_head(e, f, game_structures(), 8)) return;
      // Walls are in game_structures too, so object_head accepts them and they need a test of
      // their own.
      if (listed(game_walls(), f[1])) bad(e, "a wall placed as a structure");
      field(e, f[4], 0, 255, "facing");
      if (!trigger_name(f[5])) bad(e, "no trigger " + f[5]);
      field(e, f[6], 0, 1, "sellable");
      field(e, f[7], 0, 1, "rebuild");
    });
    each("AIRCRAFT", [&](const Entry& e, const std::vector<std::string>& f) {
      if (!object_head(e, f, game_aircraft(), 6)) return;
      field(e, f[4], 0, 255, "facing");
      if (!listed(game_orders(), f[5])) bad(e, f[5] + " is no order");
      long long cell = 0;
      // object_head has checked the cell but does not hand it back, so it is read again; a cell
      // that is no number was reported there and is skipped here.
      if (whole(f[3], cell) && !in_frame(cell)) bad(e, "an aircraft outside the frame is deleted");
    });
    // The key is the cell and the value is the type, so the split fields are not used.
    each("TERRAIN", [&](const Entry& e, const std::vector<std::string>&) {
      field(e, e.key, 0, 16383, "cell");
      if (!listed(game_terrain(), e.value)) bad(e, e.value + " is no terrain object");
    });
  }

  void check_cell_triggers() {
    const Section* s = find("CellTriggers");
    if (!s) return;
    for (const Entry& e : s->entries) {
      field(e, e.key, 0, 16383, "cell");
      if (upper(e.value) == "NONE" || !trigger_name(e.value)) bad(e, "no trigger " + e.value);
    }
  }

  void check_base() {
    const Section* s = find("Base");
    if (!s) return;
    // Begins at -1, which no number of entries equals, so a missing Count is reported even when
    // there are no entries.
    long long count = -1;
    long next = 0;
    for (const Entry& e : s->entries) {
      if (e.key == "Player") {
        if (!listed(game_houses(), e.value)) bad(e, "no house of the game");
        continue;
      }
      if (e.key == "Count") {
        count = std::atoll(e.value.c_str());
        continue;
      }
      // Keys have at least three digits: 0 becomes "000" and 12 becomes "012". After a gap each
      // later entry is reported as well, as its key stays ahead of the counter.
      std::string key = std::to_string(next);
      if (key.size() < 3) key = std::string(3 - key.size(), '0') + key;
      if (e.key != key) bad(e, "not the entry " + key + " the game reads next");
      // Counted before its value is checked, so a malformed entry does not shift the keys expected
      // after it.
      next++;
      std::vector<std::string> f = split(e.value, ",");
      if (f.size() != 2) {
        bad(e, "not a structure and a cell");
        continue;
      }
      if (!listed(game_structures(), f[0])) bad(e, f[0] + " is no structure");
      field(e, f[1], 0, 16383, "cell");
    }
    if (count != next) problems_.add("[Base] Count is not the number of its entries");
  }

  Problems& problems_;
  std::vector<Section> sections_;
  // Points into sections_, which must stay unchanged after the constructor.
  std::map<std::string, const Section*> by_name_;
  std::set<long long> texts_, cut_texts_, waypoints_;
  std::set<std::string> trigger_names_;
  std::vector<long long> frame_ = {1, 1, 126, 126};  // X, Y, Width, Height
  // Both stay 0 without their section, so any number from 0 up is then refused.
  long team_types_ = 0;
  long triggers_ = 0;
};

}  // namespace

std::vector<std::string> game_reading_problems(const std::string& mission,
                                               const std::optional<std::string>& tutorial) {
  // Declared first because the two objects below write to it by reference. Messages of the parsing
  // come first, then those of check() in its order; an empty list means that no problem was found.
  std::vector<std::string> list;
  Problems problems(list);
  Mission m(mission, tutorial, problems);
  m.check();
  return list;
}

}  // namespace testing
}  // namespace tolk
