/*
 * Splits the text of a listing into lines, cuts out the list under each of three headings and
 * reads fixed columns of its lines into a ListingNames. parse_listing_names searches all the lines
 * anew for each heading, so the order of the lists in the text does not matter. A missing heading
 * yields an empty list, not an error.
 */
#include "picture/listing_names.h"

#include "library/text_helpers.h"
#include "library/game_numbers.h"

namespace tolk {

namespace {

const char kCellHeading[] = "Cell#      Cell Name";
const char kTriggerHeading[] = "Symbol     Trigger Name";
const char kTeamHeading[] = "Symbol     TeamType Name";
// Where the name starts in a cell line and in a symbol line (from 0).
constexpr size_t kCellNameStart = 11;
constexpr size_t kCellNameWidth = 12;
constexpr size_t kSymbolNameStart = 11;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // A line break at the end of the text adds no empty last line, and a '\r' before a break is
  // dropped.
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
  // Steps over the heading and its dash line. Without a heading `at` is already lines.size(), so
  // the loop does not start.
  for (at += 2; at < lines.size() && !trim(lines[at]).empty(); at++)
    list.push_back(lines[at]);
  return list;
}

}  // namespace

void ListingNames::Symbols::add(const std::string& symbol, const std::string& name) {
  size_t number = symbols.add(symbol);
  // A number equal to names.size() marks a symbol just added; a repeated symbol keeps its first
  // name, so both lists stay in step.
  if (number == names.size()) names.push_back(name);
}

std::string ListingNames::Symbols::name_of(const std::string& symbol) const {
  size_t number = symbols.find(symbol);
  return number == NameIndex::kNone ? std::string() : names[number];
}

namespace {

// The symbols and names of the list under `heading`.
void read_symbols(const std::vector<std::string>& lines, const char* heading,
                  ListingNames::Symbols& into) {
  for (const std::string& line : list_under(lines, heading)) {
    std::string symbol = trim(line.substr(0, kSymbolNameStart));
    std::string name =
        line.size() > kSymbolNameStart ? trim(line.substr(kSymbolNameStart)) : "";
    if (!symbol.empty() && !name.empty() && name != "<none>") into.add(symbol, name);
  }
}

}  // namespace

ListingNames parse_listing_names(const std::string& text) {
  ListingNames names;
  std::vector<std::string> lines = lines_of(text);
  for (const std::string& line : list_under(lines, kCellHeading)) {
    // substr throws when it starts past the end of the string, so a shorter line counts as having
    // no name.
    std::string name = trim(line.size() > kCellNameStart
                                ? line.substr(kCellNameStart, kCellNameWidth)
                                : std::string());
    long cell = game_atoi(line.substr(0, kCellNameStart));
    if (!name.empty() && cell >= 0) names.cells.push_back({cell, name});
  }
  read_symbols(lines, kTriggerHeading, names.triggers);
  read_symbols(lines, kTeamHeading, names.teams);
  return names;
}

}  // namespace tolk
