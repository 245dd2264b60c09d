/*
 * Turns the text of a listing back into tables by position: it is cut into lines, each list is
 * found by its heading, and fixed columns part the number or symbol from the name. The trigger and
 * team lists then get an index from symbol to position, which the lookups by symbol go through.
 * The headings and column numbers here mirror the ones that write_listing uses, so a change of
 * layout there has to be made here too.
 */
#include "output/listing_names.h"

#include "library/text_helpers.h"
#include "library/game_numbers.h"

namespace tolk {

namespace {

// Headings are compared as the beginning of a line, blanks included; the cell heading stops ahead
// of its "Formula" column.
const char kCellHeading[] = "Cell#      Cell Name";
const char kTriggerHeading[] = "Symbol     Trigger Name";
const char kTeamHeading[] = "Symbol     TeamType Name";
const char kGlobalHeading[] = "Global     Switch Name";
// What the listing shows for no name and for a cell without a waypoint.
const char kNone[] = "<none>";
// Where the name starts in a cell line and in a symbol line (from 0).
constexpr size_t kCellNameStart = 11;
// The formula follows three blanks behind the name, so the width keeps it out of the name.
constexpr size_t kCellNameWidth = 12;
constexpr size_t kSymbolNameStart = 11;
constexpr size_t kGlobalNameStart = 11;

// A last line without LF counts as a line, while a closing LF adds no empty one: "a\r\nb\n" gives
// "a" and "b".
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The lines of the list under the heading that starts with `heading`: from
// the line after its dash line up to the first empty line.
std::vector<std::string> list_under(const std::vector<std::string>& lines,
                                    const std::string& heading) {
  std::vector<std::string> list;
  size_t at = 0;
  while (at < lines.size() && lines[at].compare(0, heading.size(), heading) != 0)
    at++;
  // The step of 2 passes the heading and its dash line. When the heading is not found, `at` is
  // already past the last line and the list stays empty.
  for (at += 2; at < lines.size() && !trim(lines[at]).empty(); at++)
    list.push_back(lines[at]);
  return list;
}

// The symbols and names of the list under `heading`.
std::vector<std::pair<std::string, std::string>> symbols_under(
    const std::vector<std::string>& lines, const std::string& heading) {
  std::vector<std::pair<std::string, std::string>> symbols;
  for (const std::string& line : list_under(lines, heading)) {
    std::string symbol = trim(line.substr(0, kSymbolNameStart));
    std::string name =
        line.size() > kSymbolNameStart ? trim(line.substr(kSymbolNameStart)) : "";
    if (!symbol.empty() && !name.empty() && name != kNone)
      symbols.emplace_back(symbol, name);
  }
  return symbols;
}

// The last word of `line` (words are parted by blanks).
std::string last_word(const std::string& line) {
  std::string text = trim(line);
  size_t blank = text.find_last_of(' ');
  return blank == std::string::npos ? text : text.substr(blank + 1);
}

}  // namespace

void ListingNames::SymbolIndex::add(const std::string& symbol, size_t pair) {
  // `first` grows in step with the numbers of `symbols`: a number equal to its size belongs to a
  // new symbol. A repeated symbol adds nothing, so its first pair stays the one found.
  if (symbols.add(symbol) == first.size()) first.push_back(pair);
}

size_t ListingNames::SymbolIndex::find(const std::string& symbol) const {
  size_t number = symbols.find(symbol);
  return number == NameIndex::kNone ? NameIndex::kNone : first[number];
}

std::string ListingNames::trigger_name(const std::string& symbol) const {
  size_t pair = trigger_index.find(symbol);
  return pair == NameIndex::kNone ? std::string() : triggers[pair].second;
}

std::string ListingNames::team_name(const std::string& symbol) const {
  size_t pair = team_index.find(symbol);
  return pair == NameIndex::kNone ? std::string() : teams[pair].second;
}

ListingNames parse_listing_names(const std::string& text) {
  ListingNames names;
  std::vector<std::string> lines = lines_of(text);
  for (const std::string& line : list_under(lines, kCellHeading)) {
    std::string name = trim(line.size() > kCellNameStart
                                ? line.substr(kCellNameStart, kCellNameWidth)
                                : std::string());
    long cell = game_atoi(line.substr(0, kCellNameStart));
    std::string waypoint = last_word(line);
    long number = waypoint == kNone || waypoint.empty() ? -1 : game_atoi(waypoint);
    if (!name.empty() && cell >= 0) names.cells.push_back({cell, name, number});
  }
  names.triggers = symbols_under(lines, kTriggerHeading);
  names.teams = symbols_under(lines, kTeamHeading);
  // The index stores positions in `triggers`, so it is built once the list is complete; reordering
  // the list later would make the lookups give wrong names.
  for (size_t i = 0; i < names.triggers.size(); i++)
    names.trigger_index.add(names.triggers[i].first, i);
  for (size_t i = 0; i < names.teams.size(); i++) names.team_index.add(names.teams[i].first, i);
  for (const std::string& line : list_under(lines, kGlobalHeading)) {
    std::string name =
        line.size() > kGlobalNameStart ? trim(line.substr(kGlobalNameStart)) : "";
    if (!name.empty()) names.globals.emplace_back(game_atoi(line.substr(0, kGlobalNameStart)), name);
  }
  return names;
}

}  // namespace tolk
