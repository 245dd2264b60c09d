#include "import/source_writer.h"

#include <algorithm>
#include <set>

#include "core/context.h"
#include "core/library_rows.h"
#include "core/sections.h"
#include "import/mission_reader.h"
#include "library/text_helpers.h"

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

// A comment with the number of each column where the column starts.
std::string column_ruler(const Context& ctx) {
  std::string ruler = ";";
  for (long k = 1; k <= kLastColumn; k++) {
    std::string number = std::to_string(k);
    size_t at = static_cast<size_t>(ctx.COLS[k] - 1);
    if (k == 1) at = 1;
    if (ruler.size() < at) ruler.resize(at, ' ');
    ruler += number;
  }
  return ruler;
}


}  // namespace

void SourceBuilder::warn(const Warning& warning) {
  warnings.push_back(warning);
  lines.push_back(comment_line(warning_line(mission_, warning)));
}

void SourceBuilder::comment(const std::string& text) { lines.push_back(comment_line(text)); }

void SourceBuilder::unit(const ImportUnit& unit) {
  if (!unit.kept) {
    for (const Warning& w : unit.problems) warn(w);
    for (const Warning& w : unit.notes) warn(w);
    for (const std::string& raw : unit.original) comment(raw);
    return;
  }
  for (const Warning& w : unit.notes) warn(w);
  for (const Statement& s : unit.statements) statement(s);
}

void SourceBuilder::statement(Statement s) {
  const std::string& keyword = s.columns[2];
  bool header = keyword == ctx_.KW[kKwTrigger] || keyword == ctx_.KW[kKwTeam];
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
  std::string own = mission.section_name(ctx, kOwnSection);
  for (const GameIniSection& section : mission.ini.sections) {
    bool again = !seen.insert(section.name).second;
    if (again)
      source.warn(Warning{section.line, warning_text(WarningKind::kDuplicateSection, section.name)});
    bool digest = section.name == kDigestSection;
    if (section.name == own)
      source.warn(Warning{section.line, warning_text(WarningKind::kOwnSection, section.name)});
    if (digest)
      source.warn(Warning{section.line, warning_text(WarningKind::kDigest, section.name)});
    if (section.name == own || digest || (built.count(section.name) && again)) {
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
  source.lines.push_back(ctx.SNAM[kOwnSection]);
  source.lines.push_back(column_ruler(ctx));
  for (const ImportUnit& unit : plan.waypoints) source.unit(unit);
  for (const ImportUnit& unit : plan.loose) source.unit(unit);
  bool trigger_written = false;
  for (size_t c = 0; c < plan.triggers.size(); c++) {
    source.unit(plan.triggers[c]);
    trigger_written = trigger_written || plan.triggers[c].kept;
    for (const ImportUnit& unit : plan.carried[c]) source.unit(unit);
  }
  bool loose_team = std::any_of(plan.teams.begin(), plan.teams.end(),
                                [](const ImportUnit& u) { return u.kept; });
  if (trigger_written && loose_team) {
    Statement end;
    end.columns[2] = ctx.KW[kKwTrigger];
    source.statement(end);
  }
  for (const ImportUnit& unit : plan.teams) source.unit(unit);
}


}  // namespace tolk
