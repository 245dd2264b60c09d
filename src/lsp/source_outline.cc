/*
 * Turns the lines of a source into an outline: its statements cut into columns, the groups that
 * trigger and team headers open, and each place where a name is defined or used. outline_source()
 * skips comments and foreign sections and hands the remaining lines, in order, to an Outliner. The
 * order matters, because a statement can take its owner and keyword from the one before, and the
 * first use of a global counts as its definition. column_at() and name_use_at() then lead from a
 * position in a line back to the name there.
 */
#include "lsp/source_outline.h"

#include "core/clause_kinds.h"
#include "core/context.h"
#include "core/library.h"
#include "core/library_rows.h"
#include "core/sections.h"
#include "common/look_ups.h"
#include "library/library_file.h"
#include "library/text_helpers.h"
#include "source/column_stops.h"
#include "source/source_reader.h"

namespace tolk {

namespace {

// Whether a pasted object line: "=" among its first five characters.
bool is_pasted_line(const std::string& line) {
  size_t equals = line.find('=');
  // The index counts from 0: "12=A" has its "=" at 2 and is pasted, "ABCDE=F" has it at 5 and is
  // not.
  return equals != std::string::npos && equals < 5;
}

// An optional sign, then digits and points with at least one digit: "-1.5" is a number, while "-"
// and "." are not.
bool is_number(const std::string& text) {
  if (text.empty()) return false;
  size_t k = (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (k == text.size()) return false;
  bool digit = false;
  for (; k < text.size(); k++) {
    if (text[k] >= '0' && text[k] <= '9') digit = true;
    else if (text[k] != '.') return false;
  }
  return digit;
}

// Whether column 5 names a cell of the source (not a number, "^" or a
// named position of the map).
bool names_a_cell(const std::string& base) {
  return !base.empty() && base != "^" && base[0] != '@' && !is_number(base);
}

// Tells a line that places something, and so can define the cell named in its column 4, from one
// that leaves columns 5 to 7 empty.
bool gives_a_place(const OutlineStatement& s) {
  return !s.columns[5].empty() || !s.columns[6].empty() || !s.columns[7].empty();
}

// The clause row and kind of column 3 of an event, action or step line.
void find_clause(const Library& lib, OutlineStatement& s) {
  // The row found in a name table also indexes the kind table beside it. A name without a row
  // leaves the kind untouched, and argument_name_kind() takes a negative kind as unknown.
  const std::string& name = s.columns[3];
  if (name.empty()) return;
  switch (s.keyword) {
    case kKwEvent:
    case kKwAnd:
    case kKwOr:
      s.clause = first_row(lib.ENAM, name, 0, kLastEventRow);
      if (s.clause >= 0) s.kind = lib.EKND[s.clause];
      break;
    case kKwAction:
      s.clause = first_row(lib.ANAM, name, 0, kLastActionRow);
      if (s.clause >= 0) s.kind = lib.AKND[s.clause];
      break;
    case kKwStep:
      s.clause = first_row(lib.TMNAM, name, 0, kLastTeamMissionRow);
      if (s.clause >= 0) s.kind = lib.TMKND[s.clause];
      break;
    default:
      break;
  }
}

// The kind of name that column 4 of a clause or step holds, by its argument
// kind; false when it holds no name of the source.
bool argument_name_kind(const OutlineStatement& s, NameKind& kind) {
  // The keyword picks the set of constants the kind is compared with, since events, actions and
  // steps each have their own. `kind` is written only when the result is true.
  if (s.kind < 0) return false;
  if (s.keyword == kKwEvent || s.keyword == kKwAnd || s.keyword == kKwOr) {
    if (s.kind == kEventKindTeamType) kind = NameKind::kTeamType;
    else if (s.kind == kEventKindGlobal) kind = NameKind::kGlobal;
    else return false;
    return true;
  }
  if (s.keyword == kKwAction) {
    if (s.kind == kActionKindTeamType) kind = NameKind::kTeamType;
    else if (s.kind == kActionKindTrigger) kind = NameKind::kTrigger;
    else if (s.kind == kActionKindGlobal) kind = NameKind::kGlobal;
    else return false;
    return true;
  }
  if (s.keyword == kKwStep && s.kind == kStepKindGlobal) {
    kind = NameKind::kGlobal;
    return true;
  }
  return false;
}

// Whether column 4 of the statement names its place (a named cell).
bool names_its_place(const OutlineStatement& s) {
  // A cell or item line defines the name by itself. Team, action and step lines do so only if they
  // also give a place, and the latter two only for a kind that takes one.
  if (s.columns[4].empty()) return false;
  switch (s.keyword) {
    case kKwCell:
    case kKwItem:
      return true;
    case kKwTeam:
      return gives_a_place(s);
    case kKwAction:
      return (s.kind == kActionKindPlace || s.kind == kActionKindPlaceAndTeam) &&
             gives_a_place(s);
    case kKwStep:
      return (s.kind == kStepKindPlace || s.kind == kStepKindCell) && gives_a_place(s);
    default:
      return false;
  }
}

// Builds the outline from statements given in source order. The owner, the keyword, the trigger
// and the globals met carry over from line to line, and also across sections, as finish() closes
// the open group alone.
class Outliner {
 public:
  Outliner(const Library& lib, SourceOutline& outline) : lib_(lib), out_(outline) {}

  void statement(long line, const std::string& physical) {
    OutlineStatement s;
    s.line = line;
    s.expanded = physical;
    // Tabs go first, because the columns are cut at positions of the expanded line; cutting the
    // physical line would shift the fields behind a tab.
    expand_tabs(s.expanded, lib_.COLS, kLastColumn);
    s.expanded = clean_line(s.expanded);
    s.pasted = is_pasted_line(s.expanded);
    if (s.pasted) {
      // A pasted line has no columns to cut. It counts as an item of the current trigger and
      // leaves the owner and keyword alone, so a "^" on the next line still refers to the last
      // statement with columns.
      s.keyword = kKwItem;
      s.trigger = trigger_;
      add(std::move(s));
      return;
    }
    for (long k = 1; k <= kLastColumn; k++)
      cut_field(s.expanded, lib_.COLS[k], lib_.COLW[k], s.columns[k]);
    // A blank or "^" column 1 or 2 takes the statement's before.
    s.owner = (s.columns[1].empty() || s.columns[1] == "^") ? owner_ : s.columns[1];
    // The keyword is carried as text and looked up afterwards, so an unknown one is repeated by
    // the following "^" lines too.
    std::string keyword =
        (s.columns[2].empty() || s.columns[2] == "^") ? keyword_ : s.columns[2];
    owner_ = s.owner;
    keyword_ = keyword;
    // Stays -1 for an unknown keyword: such a line ends the open group and records no names, but
    // is still kept as a statement.
    s.keyword = -1;
    for (long k = kFirstKeyword; k <= kLastKeyword && lib_.KW.holds(k); k++)
      if (same_text(lib_.KW[k], keyword)) {
        s.keyword = k;
        break;
      }
    // names() needs the kind found here. groups() must run before the trigger is noted, so that a
    // trigger's header line carries its own name and not the previous trigger's.
    find_clause(lib_, s);
    groups(s);
    s.trigger = trigger_;
    names(s);
    add(std::move(s));
  }

  void finish() { close_group(); }

 private:
  void add(OutlineStatement s) {
    // Taken before the push, the size is the index the statement will get. `statement_of_line`
    // must already have a slot for the line; outline_source() sees to that.
    out_.statement_of_line[s.line] = static_cast<long>(out_.statements.size());
    // Each statement added while a group is open stretches the group to its line.
    if (open_group_ >= 0) out_.groups[open_group_].last_line = s.line;
    out_.statements.push_back(std::move(s));
  }

  void close_group() { open_group_ = -1; }

  void open_group(NameKind kind, const std::string& name, long line) {
    // The group begins as its header line alone, and add() extends it.
    out_.groups.push_back(OutlineGroup{kind, name, line, line});
    open_group_ = static_cast<long>(out_.groups.size()) - 1;
  }

  // The groups and the current trigger: a header opens its group, a line
  // that belongs to none ends it.
  void groups(const OutlineStatement& s) {
    switch (s.keyword) {
      case kKwTrigger:
        close_group();
        // An unnamed trigger still ends the one before: later lines then belong to no trigger and
        // no group is opened.
        trigger_ = s.columns[3];
        if (!s.columns[3].empty()) open_group(NameKind::kTrigger, s.columns[3], s.line);
        break;
      case kKwTeam:
        // The current trigger is kept, as only a trigger header changes it.
        close_group();
        if (!s.columns[3].empty()) open_group(NameKind::kTeamType, s.columns[3], s.line);
        break;
      case kKwEvent:
      case kKwAnd:
      case kKwOr:
      case kKwAction:
      case kKwMember:
      case kKwStep:
        // These lines continue whichever group is open, and open none if there is none.
        break;
      default:
        close_group();
        break;
    }
  }

  // `column` is the number of the statement column, as column_at() gives it, not a position in the
  // line.
  void use(NameKind kind, const std::string& name, long line, long column, bool definition) {
    out_.names.push_back(NameUse{kind, name, line, column, definition});
  }

  void names(const OutlineStatement& s) {
    if (s.keyword == kKwTrigger && !s.columns[3].empty())
      use(NameKind::kTrigger, s.columns[3], s.line, 3, true);
    if (s.keyword == kKwTeam && !s.columns[3].empty())
      use(NameKind::kTeamType, s.columns[3], s.line, 3, true);
    NameKind kind;
    // `kind` has no value until argument_name_kind() gives true, so it may be read only behind
    // that test.
    if (!s.columns[4].empty() && argument_name_kind(s, kind)) {
      bool first = kind == NameKind::kGlobal && globals_.insert(s.columns[4]);
      use(kind, s.columns[4], s.line, 4, first);
    } else if (names_its_place(s)) {
      // Every line that names its place counts as a definition, even when the cell was named
      // before.
      use(NameKind::kCell, s.columns[4], s.line, 4, true);
    }
    // Not an `else` of the above: one line can define a cell in column 4 and refer to another in
    // column 5.
    if (names_a_cell(s.columns[5]) &&
        (s.keyword == kKwCell || s.keyword == kKwItem || s.keyword == kKwTeam ||
         s.keyword == kKwAction || s.keyword == kKwStep))
      use(NameKind::kCell, s.columns[5], s.line, 5, false);
  }

  // The globals met so far (the first use of each is its definition).
  struct NameSet {
    std::vector<std::string> names;
    // Gives true if the name is new. Names are compared exactly, so a difference in case makes
    // another global.
    bool insert(const std::string& name) {
      for (const std::string& known : names)
        if (known == name) return false;
      names.push_back(name);
      return true;
    }
  };

  const Library& lib_;
  SourceOutline& out_;
  std::string owner_, keyword_, trigger_;
  // The index of the open group, -1 for none. An index stays valid when the vector grows, where a
  // pointer might not.
  long open_group_ = -1;
  NameSet globals_;
};

}  // namespace

// Splits at line feeds and drops a carriage return before them. A line feed at the end starts no
// further line: "a\r\n\nb\n" gives "a", "" and "b", and an empty text gives no lines.
std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      if (start < text.size()) lines.push_back(text.substr(start));
      break;
    }
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

SourceOutline outline_source(const Library& lib, const std::vector<std::string>& lines) {
  SourceOutline outline;
  // One slot for each line, -1 where no statement stands.
  outline.statement_of_line.assign(lines.size(), -1);
  Outliner outliner(lib, outline);
  // Lines before the first section header belong to no section and are skipped.
  bool own_section = false;
  bool block_comment = false;
  for (size_t k = 0; k < lines.size(); k++) {
    const std::string& physical = lines[k];
    // Tested before everything else, so that a section header inside a comment has no effect. The
    // comment ends with a line that starts with two backslashes, and that line is dropped as well.
    if (block_comment) {
      if (physical.compare(0, 2, "\\\\") == 0) block_comment = false;
      continue;
    }
    // Only a "//" at the very start of the physical line opens a comment; behind blanks it does
    // not.
    if (physical.compare(0, 2, "//") == 0) {
      block_comment = true;
      continue;
    }
    // Used just for the tests here. The Outliner gets the physical line, as it must expand the
    // tabs before it cleans.
    std::string cleaned = clean_line(physical);
    if (cleaned.empty()) continue;
    if (is_section_header(cleaned)) {
      outliner.finish();
      // Decided anew at each header, so the section may come more than once.
      own_section = find_section(lib, cleaned) == kOwnSection;
      continue;
    }
    if (own_section) outliner.statement(static_cast<long>(k), physical);
  }
  outliner.finish();
  return outline;
}

// The last column that starts at or before the position, 0 if it lies before the first. With
// starts at 1, 10 and 20, position 12 gives 2; a gap behind a field counts to that field.
long column_at(const Library& lib, long position) {
  long column = 0;
  for (long k = 1; k <= kLastColumn && lib.COLS.holds(k); k++)
    if (position >= lib.COLS[k]) column = k;
  return column;
}

// The pointer leads into the outline and holds only as long as its names are unchanged; null when
// the column holds no recorded name.
const NameUse* name_use_at(const SourceOutline& outline, long line, long column) {
  for (const NameUse& use : outline.names)
    if (use.line == line && use.column == column) return &use;
  return nullptr;
}

}  // namespace tolk
