/*
 * Gives the import its view of a mission file: a section is found by the header text in the
 * library, and each of its entries is split into values and paired with the raw line it came from.
 * A section that is absent gives an empty list or the default format, not an error. The helpers
 * for numbers, comments and trigger names work on text already read and keep no state.
 */
#include "import/mission_reader.h"

#include <climits>

#include "core/context.h"
#include "core/sections.h"
#include "library/game_numbers.h"
#include "library/text_helpers.h"

namespace tolk {

std::string Mission::section_name(const Context& ctx, long row) const {
  const std::string& header = ctx.lib->SNAM[row];
  // "[Map]" becomes "Map"; the size test comes first because an empty header has no front or back
  // to read.
  if (header.size() < 2 || header.front() != '[' || header.back() != ']') return header;
  return header.substr(1, header.size() - 2);
}

const GameIniSection* Mission::section(const Context& ctx, long row) const {
  return ini.find(section_name(ctx, row));
}

std::vector<MissionLine> Mission::lines(const Context& ctx, long row,
                                        const char* delimiters) const {
  std::vector<MissionLine> result;
  const GameIniSection* found = section(ctx, row);
  if (!found) return result;
  for (const GameIniEntry& entry : found->entries)
    result.push_back(MissionLine{entry.key, game_fields(entry.value, delimiters),
                                 entry.line, raw_line(*found, entry)});
  return result;
}

std::vector<std::string> game_fields(const std::string& value, const char* delimiters) {
  std::vector<std::string> fields;
  std::string delims = delimiters;
  size_t at = 0;
  while (at < value.size()) {
    size_t end = value.find_first_of(delims, at);
    if (end == std::string::npos) end = value.size();
    // Skipping an empty field moves the later ones down: "5,,7" gives two values, with 7 at index
    // 1.
    if (end > at) fields.push_back(value.substr(at, end - at));
    at = end + 1;
  }
  return fields;
}

bool plain_number(const std::string& text) {
  size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  if (start >= text.size()) return false;
  for (size_t i = start; i < text.size(); i++)
    if (text[i] < '0' || text[i] > '9') return false;
  // A single digit may be 0, so "0" and "-0" pass while "00" and "07" do not.
  return text.size() - start == 1 || text[start] != '0';
}

std::string raw_line(const GameIniSection& section, const GameIniEntry& entry) {
  long index = entry.line - section.line - 1;
  if (index < 0 || index >= static_cast<long>(section.lines.size())) return std::string();
  return section.lines[static_cast<size_t>(index)];
}

std::string line_comment(const std::string& raw) {
  size_t semicolon = raw.find(';');
  if (semicolon == std::string::npos) return std::string();
  return trim(raw.substr(semicolon + 1));
}

MissionFormat mission_format(const Context& ctx, const Mission& mission) {
  MissionFormat format;
  const GameIniSection* basic = mission.section(ctx, kFirstPassedSection);
  if (!basic) return format;
  format.line = basic->line;
  for (const GameIniEntry& entry : basic->entries) {
    // The key must match letter for letter, and the break below lets the first such entry win.
    if (entry.key != kGameFormatKey) continue;
    format.value = game_integer(entry.value);
    format.text = entry.value;
    format.line = entry.line;
    break;
  }
  return format;
}

long trigger_of_name(const std::vector<MissionLine>& triggers, const std::string& name) {
  std::string wanted = to_upper(name);
  for (size_t i = 0; i < triggers.size(); i++)
    if (to_upper(triggers[i].key) == wanted) return static_cast<long>(i);
  return -1;
}

}  // namespace tolk
