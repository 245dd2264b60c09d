#include "source/passed_checks.h"

#include "common/diagnostics.h"
#include "common/game_places.h"
#include "common/game_rules.h"
#include "common/game_texts.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "core/sections.h"
#include "library/game_ini.h"
#include "library/game_names.h"
#include "library/game_numbers.h"
#include "library/game_table.h"
#include "library/number_text.h"
#include "source/source_reader.h"

namespace tolk {

namespace {

// Every finding of these checks names the whole line: column 1.
constexpr long kLineColumn = 1;

// The file's name without its folder.
std::string file_name(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether `house` names a house of the game (row kGameHouses of table 17
// over the owners' texts of library table 7), in any case.
bool game_house(const Context& ctx, const std::string& house) {
  if (!game_row(ctx, kGameHouses)) return true;
  for (long i = 0; i <= ctx.lib->HTXT.upper(); i++)
    if (in_game_range(ctx, kGameHouses, static_cast<double>(i)) &&
        !ctx.lib->HTXT[i].empty() && equal_ignoring_case(ctx.lib->HTXT[i], house))
      return true;
  return false;
}

// Whether the game reads the section `name` as a house's (its name exactly
// the text of a house of library table 7 within row kGameHouses).
bool house_section(const Context& ctx, const std::string& name) {
  if (!game_row(ctx, kGameHouses)) return false;
  for (long i = 0; i <= ctx.lib->HTXT.upper(); i++)
    if (in_game_range(ctx, kGameHouses, static_cast<double>(i)) && ctx.lib->HTXT[i] == name)
      return true;
  return false;
}

// The report of `message` at `line`, quoting `part` (the entry's key or
// value) where it stands on the line: at or after `from`.
void report_entry_part(Context& ctx, const std::string& line, long message,
                       const std::string& part, size_t from) {
  Diagnostic diagnostic = diagnostic_at(*ctx.lib, ctx.statement, kLineColumn, message);
  size_t at = part.empty() ? std::string::npos : line.find(part, from);
  if (at != std::string::npos) {
    diagnostic.quoted = part;
    diagnostic.quoted_position = static_cast<long>(at) + 1;
  }
  report(*ctx.lib, ctx.diag, std::move(diagnostic));
}

// The report of `message` at `line`, quoting the entry's value (after its
// "=").
void report_entry_value(Context& ctx, const std::string& line, long message,
                        const GameEntry& entry) {
  size_t equals = line.find('=');
  report_entry_part(ctx, line, message, entry.value,
                    equals == std::string::npos ? 0 : equals + 1);
}

// The values of "[Basic]" that the game needs right.
void check_basic_entry(Context& ctx, const std::string& line, const GameEntry& entry) {
  if (entry.key == kGamePlayerKey && !game_house(ctx, entry.value))
    report_entry_value(ctx, line, kMsgGamePlayer, entry);
  if (game_movie_key(entry.key) && !game_movie(entry.value))
    report_entry_value(ctx, line, kMsgGameMovie, entry);
  if (entry.key == kGameFormatKey && game_row(ctx, kGameIniFormat) &&
      !in_game_range(ctx, kGameIniFormat,
                     static_cast<double>(game_integer(entry.value))))
    report_entry_value(ctx, line, kMsgGameIniFormat, entry);
}

// A header of row 0 whose name the game reads like a section of the
// library's (in another case, or spelled with blanks that the game drops):
// TOLK does not take it for that section.
bool misspelled_library_section(const Context& ctx, const std::string& name) {
  for (long s = kFirstPassedSection; s <= kLastNamedSection; s++) {
    std::string library_name;
    if (game_section_name(ctx.lib->SNAM[s], library_name) &&
        equal_ignoring_case(library_name, name))
      return true;
  }
  return false;
}

}  // namespace

void begin_passed_checks(Context& ctx) {
  if (!game_checks_on(ctx)) return;
  for (const MapFinding& finding : ctx.game.map_findings)
    report_at(ctx, kLineColumn, finding.message,
                      finding.suffix + " [" + file_name(ctx.run.map_file) + " line " +
                          whole_text(finding.line) + "]",
                      finding.severity);
  if (!ctx.game.basic_seen) report_at(ctx, kLineColumn, kMsgGameNoBasic);
  if (game_row(ctx, kGameTextActions)) read_tutorial_texts(ctx);
}

void check_section_header(Context& ctx, const std::string& line, long section) {
  if (!game_checks_on(ctx)) return;
  GameCheckState& game = ctx.game;
  std::string name;
  bool header = game_section_name(line, name);
  game.section_name = header ? name : std::string();
  if (section == kUnknownSection) game.keys[kUnknownSection].clear();
  if (!header) {
    report_at(ctx, kLineColumn, kMsgGameHeaderSpelling);
    return;
  }
  if (name == kGameDigestSection) {
    report_at(ctx, kLineColumn, kMsgGameDigest);
    return;
  }
  if (section == kUnknownSection) {
    if (misspelled_library_section(ctx, name) || game_section_miscased(name)) {
      report_at(ctx, kLineColumn, kMsgGameHeaderSpelling);
      return;
    }
    if (!game.section_names.emplace(game_name_index(name), name).second)
      report_at(ctx, kLineColumn, kMsgGameSectionTwice);
  }
}

void check_passed_line(Context& ctx, const std::string& line, long section) {
  if (!game_checks_on(ctx)) return;
  check_line_length(ctx, kLineColumn, static_cast<long>(line.size()));
  GameEntry& entry = ctx.game.entry;
  game_entry(line, entry);
  if (!entry.is_entry) return;
  KeyIndex& keys = ctx.game.keys[section];
  if (const std::string* known = keys.insert(game_name_index(entry.key), entry.key))
    report_at(ctx, kLineColumn,
              *known == entry.key ? kMsgGameKeyTwice : kMsgGameKeyHidden);
  const std::string& name = ctx.game.section_name;
  bool basic = name == kGameBasicSection;
  // The game finds "[Basic]"'s and a house's keys by their exact bytes.
  if ((basic || house_section(ctx, name)) && !game_key_spelling(entry.key, !basic).empty())
    report_entry_part(ctx, line, kMsgGameKeySpelling, entry.key, 0);
  if (basic) check_basic_entry(ctx, line, entry);
  if (ctx.game.section_name == kGameAircraftSection)
    check_passed_object(ctx, entry.value, kLineColumn);
}

void check_text_line(Context& ctx, std::string_view physical) {
  if (!game_checks_on(ctx)) return;
  long n = 0;
  std::string text;
  // A text that the table has no place for is never written.
  if (!backquoted_text(ctx, physical, n, text) || !ctx.reader.TXT.holds(n)) return;
  size_t semicolon = text.find(';');
  if (semicolon != std::string::npos && reports(*ctx.lib, ctx.diag, kMsgGameTextSemicolon)) {
    // The text itself is quoted, with what the game keeps of it.
    Diagnostic diagnostic = diagnostic_at(*ctx.lib, ctx.statement, 4, kMsgGameTextSemicolon);
    diagnostic.quoted = text;
    diagnostic.quoted_position = static_cast<long>(physical.find('`')) + 2;
    diagnostic.notes.push_back("the game reads the text as far as the ';': '" +
                               text.substr(0, semicolon) + "'");
    report(*ctx.lib, ctx.diag, std::move(diagnostic));
  }
  check_line_length(ctx, 4, static_cast<long>(whole_text(n).size() + 1 + text.size()));
}

}  // namespace tolk
