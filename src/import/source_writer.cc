#include "import/source_writer.h"

#include <algorithm>
#include <set>

#include "core/context.h"
#include "core/library_rows.h"
#include "core/sections.h"
#include "import/mission_reader.h"
#include "library/game_ini.h"
#include "library/game_table.h"
#include "library/text_helpers.h"
#include "source/column_stops.h"

namespace tolk {

namespace {

// The game refuses a mission whose digest section does not match the file;
// the compiled mission file is another file.
inline const char kDigestSection[] = "Digest";

// A line of a section passed through, as the compiler must read it: a line
// that begins with "//" would open a block comment and one that begins
// with "[" a section, so these begin with a blank (the game trims it).
std::string passed_line(const std::string& raw) {
  if (raw.compare(0, 2, "//") == 0 || (!raw.empty() && raw[0] == '[')) return " " + raw;
  return raw;
}

// Whether `name` is a section of library table 2 (rows 1 to 36) in another
// letter case: the game, which finds sections by their exact name, never
// reads it, and the compiler would take its header for a misspelling of
// that section.
bool library_section_in_another_case(const Context& ctx, const Mission& mission,
                                     const std::string& name) {
  for (long row = kFirstPassedSection; row <= kLastNamedSection; row++) {
    std::string library_name = mission.section_name(ctx, row);
    if (library_name != name && equal_ignoring_case(library_name, name)) return true;
  }
  return false;
}

// Warns of a section that stands twice (`again`) and of one that the source
// leaves out; whether it is left out: the compiler's own section, a digest
// and a library section in another letter case.
bool left_out(const Context& ctx, const Mission& mission, const GameIniSection& section,
              bool again, SourceBuilder& source) {
  auto warn = [&](WarningKind kind, const std::string& detail) {
    source.warn(Warning{section.line, warning_text(kind, detail)});
  };
  if (again) warn(WarningKind::kDuplicateSection, section.name);
  if (section.name == mission.section_name(ctx, kOwnSection)) {
    warn(WarningKind::kOwnSection, section.name);
    return true;
  }
  if (section.name == kDigestSection) {
    warn(WarningKind::kDigest, section.name);
    return true;
  }
  if (library_section_in_another_case(ctx, mission, section.name)) {
    warn(WarningKind::kIgnoredPart, "the section " + section.name);
    return true;
  }
  return false;
}

// A NewINIFormat of [Basic] that the game's checks (row kGameIniFormat of
// table 17) refuse is kept as it stands: the layout of the map data of
// [MapPack] depends on it, and the map passes through unchanged. The
// warning says why the compiled mission is refused.
void check_format(const Context& ctx, const Mission& mission, SourceBuilder& source) {
  MissionFormat format = mission_format(ctx, mission);
  if (game_row(ctx, kGameIniFormat) &&
      !in_game_range(ctx, kGameIniFormat, static_cast<double>(format.value)))
    source.warn(Warning{format.line, warning_text(WarningKind::kFormat, format.text)});
}

}  // namespace

void SourceBuilder::warn(const Warning& warning) {
  warnings.push_back(warning);
  lines.push_back(comment_line(warning_line(mission_, warning)));
}

void SourceBuilder::comment(const std::string& text) { lines.push_back(comment_line(text)); }

void SourceBuilder::unit(const ImportUnit& unit) {
  if (!unit.kept || unit.inert) {
    for (const Warning& w : unit.problems) warn(w);
    for (const Warning& w : unit.notes) warn(w);
    for (const std::string& raw : unit.original) comment(raw);
    if (!unit.kept) return;
    for (const Statement& s : unit.statements) statement(s);
    return;
  }
  for (const Warning& w : unit.notes) warn(w);
  for (const Statement& s : unit.statements) statement(s);
}

void SourceBuilder::statement(Statement s) {
  const std::string& keyword = s.columns[2];
  bool header = keyword == ctx_.lib->KW[kKwTrigger] || keyword == ctx_.lib->KW[kKwTeam];
  if (!s.columns[1].empty()) {
    if (s.columns[1] == owner_ && !header) s.columns[1].clear();
    else owner_ = s.columns[1];
  }
  lines.push_back(statement_text(ctx_, s));
}

void write_passed_sections(const Context& ctx, const Mission& mission, SourceBuilder& source) {
  std::set<std::string> seen, built;
  for (long row = kTeamTypeSection; row <= kOverlayPackSection; row++)
    built.insert(mission.section_name(ctx, row));
  for (const GameIniSection& section : mission.ini.sections) {
    bool again = !seen.insert(section.name).second;
    if (section.name == mission.section_name(ctx, kFirstPassedSection) && !again)
      check_format(ctx, mission, source);
    if (left_out(ctx, mission, section, again, source) || (built.count(section.name) && again)) {
      source.comment("[" + section.name + "]");
      for (const std::string& raw : section.lines)
        if (!trim(raw).empty()) source.comment(raw);
      continue;
    }
    if (built.count(section.name)) continue;
    source.lines.push_back("");
    source.lines.push_back("[" + section.name + "]");
    size_t end = section.lines.size();
    while (end > 0 && trim(section.lines[end - 1]).empty()) end--;
    for (size_t k = 0; k < end; k++) source.lines.push_back(passed_line(section.lines[k]));
  }
}

void write_statements(const Context& ctx, const ImportPlan& plan, SourceBuilder& source) {
  source.lines.push_back("");
  source.lines.push_back(ctx.lib->SNAM[kOwnSection]);
  source.lines.push_back(column_ruler(ctx.lib->COLS, kLastColumn));
  for (const Warning& w : plan.warnings) source.warn(w);
  for (const ImportUnit& unit : plan.waypoints) source.unit(unit);
  for (size_t slot = 0; slot < plan.slots.size(); slot++) {
    const std::vector<const ImportUnit*>& units = plan.slots[slot];
    if (slot % 2 == 1) source.unit(plan.triggers[slot / 2]);
    // A header alone ends the trigger before the units that carry none.
    bool statements = std::any_of(units.begin(), units.end(), [](const ImportUnit* u) {
      return u->kept && !u->statements.empty();
    });
    if (slot > 0 && slot % 2 == 0 && statements) {
      Statement end;
      end.columns[2] = ctx.lib->KW[kKwTrigger];
      source.statement(end);
    }
    for (const ImportUnit* unit : units) source.unit(*unit);
  }
}

}  // namespace tolk
