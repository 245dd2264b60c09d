/*
 * Builds the JSON answers of a language server for one open document: diagnostics, hover,
 * definition, references, symbols, completion and formatting. A request's position goes through
 * place_of, which turns the editor's line and character into a compiler position, a column and the
 * outline statement of that line. Ranges travel the other way, through column_range and
 * range_json, back to editor characters. Name questions are answered from the outline's list of
 * name uses, and the compiled tables add resolved cells and numbers. The document is only read,
 * and its library pointer must be tested before the range helpers or the outline are used.
 */
#include "lsp/answers.h"

#include <sstream>

#include "common/look_ups.h"
#include "core/clause_kinds.h"
#include "core/library_rows.h"
#include "core/symbols.h"
#include "format/source_format.h"
#include "library/library_file.h"
#include "library/text_helpers.h"
#include "lsp/line_places.h"
#include "platform/memory_files.h"

namespace tolk {

using nlohmann::json;

namespace {

// The protocol's kinds of completion items and symbols used here.
enum CompletionKind { kCompletionKeyword = 14, kCompletionValue = 12, kCompletionEnum = 20,
                      kCompletionVariable = 6, kCompletionReference = 18 };
enum SymbolKind { kSymbolConstant = 14, kSymbolStruct = 23, kSymbolEvent = 24 };

// What each column holds, as the guide's column table says.
const char* const kColumnHolds[kLastColumn + 1] = {
    "",
    "the owner (a house)",
    "the keyword",
    "a name: trigger, team type, event, action, mission step, object type, or a waypoint number",
    "the argument, or the name of the statement's place",
    "the base of the place: cell number, cell name, `@position` or `^`",
    "rows down from the base (-127 to 127; negative = up)",
    "columns right of the base (-127 to 127; negative = left)",
    "strength, recruit priority, rows of an area",
    "direction, maximum, columns of an area",
    "infantry sub-cell, sellable, initial number",
    "order, or flag letters",
};

// What column k holds in a statement of each keyword (the guide's table of
// statements and of placed objects); "" where the statement uses the column
// as every statement does, or not at all.
struct KeywordColumns {
  // One of the kKw constants, compared with OutlineStatement::keyword; keyword_columns finds the
  // row by it, so the order of the rows is free.
  long keyword;
  const char* statement;
  // Indexed by the column number itself, so entry 0 is only filler. Most rows stop at column 10;
  // the language fills the rest with null pointers, and hover then falls back to kColumnHolds just
  // as it does for an empty text.
  const char* columns[kLastColumn + 1];
};
const KeywordColumns kKeywordColumns[] = {
    {kKwTrigger, "trigger header",
     {"", "the trigger house", "", "the trigger's name", "flags: `R` semi-persistent, `F` persistent, `O` once",
      "flags", "flags", "flags", "flags", "flags", "flags"}},
    {kKwEvent, "first event (a second `EVENT`: linked)",
     {"", "the house", "", "the event", "the event's argument", "", "", "", "", "", ""}},
    {kKwAnd, "second event: both must happen",
     {"", "the house", "", "the event", "the event's argument", "", "", "", "", "", ""}},
    {kKwOr, "second event: either one",
     {"", "the house", "", "the event", "the event's argument", "", "", "", "", "", ""}},
    {kKwAction, "action",
     {"", "the house", "", "the action", "the action's argument, or the name of its place",
      "the place's base", "the place's rows down", "the place's columns right", "", "", ""}},
    {kKwTeam, "team type header",
     {"", "the team's owner", "", "the team type's name", "the name of the origin",
      "the origin's base", "the origin's rows down", "the origin's columns right",
      "recruit priority 0 to 15 (empty: 7)", "maximum 0 to 15 (empty: 0)",
      "initial number (empty: 0)",
      "flags: `R` reinforcable, `S` prebuilt, `A` autocreate, `D` suicide, `E` roundabout"}},
    {kKwMember, "team member",
     {"", "", "", "the member's object type", "how many (1 to 31, empty: 1)", "", "", "", "", "", ""}},
    {kKwStep, "team mission step",
     {"", "", "", "the mission step", "the step's argument, or the name of its place",
      "the place's base", "the place's rows down", "the place's columns right", "", "", ""}},
    {kKwItem, "placed object",
     {"", "the owner", "", "the object type", "the name of its place", "the place's base",
      "the place's rows down", "the place's columns right", "strength in % (empty: 100)",
      "direction (empty: `N`)", "structures: `1` sellable; infantry: sub-cell 0 to 4",
      "structures: `R` rebuild, `+` placed and listed, `-` listed; others: the order"}},
    {kKwCell, "waypoint, named cell, cell trigger area",
     {"", "", "", "the waypoint number", "the cell's name", "the place's base",
      "the place's rows down", "the place's columns right", "rows of the area",
      "columns of the area", "", "`F`: every cell of the area"}},
};

// The result points into the static table and stays valid. A keyword without a row gives nullptr,
// as does the negative keyword of an unrecognised statement, so callers test it before use.
const KeywordColumns* keyword_columns(long keyword) {
  for (const KeywordColumns& entry : kKeywordColumns)
    if (entry.keyword == keyword) return &entry;
  return nullptr;
}

// What the argument of each kind of event, action and step is.
std::string event_argument(long kind) {
  switch (kind) {
    case 0: case 11: return "nothing";
    case kEventKindOwner: return "an owner (empty: the line's own owner)";
    case kEventKindMinutes: return "minutes";
    case kEventKindStructure: return "a structure type";
    case kEventKindUnit: return "a vehicle type";
    case kEventKindInfantry: return "an infantry type";
    case kEventKindAircraft: return "an aircraft type";
    case kEventKindTeamType: return "a team type name";
    case kEventKindGlobal: return "a global name";
    default: return "a number";
  }
}

// Kinds are counted separately for events, actions and steps, so the caller must choose among the
// three functions by the statement's keyword; a kind passed to the wrong one would still give a
// plausible text.
std::string action_argument(long kind) {
  switch (kind) {
    case 0: return "nothing";
    case kActionKindOwner: return "an owner (empty: the line's own owner)";
    case kActionKindTeamType: return "a team type name";
    case kActionKindPlace: return "a location (columns 5 to 7)";
    case kActionKindTrigger: return "a trigger name";
    case kActionKindMinutes: return "minutes";
    case kActionKindGlobal: return "a global name";
    case kActionKindWeapon: return "a special weapon";
    case kActionKindPlaceAndTeam: return "a place and a team type";
    case kActionKindSmallNumber: return "a number from 1 to 127";
    case kActionKindTarget: return "a target kind";
    default: return "a number";
  }
}

std::string step_argument(long kind) {
  switch (kind) {
    case kStepKindNothing: return "nothing";
    case kStepKindOwner: return "an owner";
    case kStepKindPlace: return "a location (columns 5 to 7)";
    case kStepKindFormation: return "a formation";
    case kStepKindCell: return "a location (columns 5 to 7): its cell";
    case kStepKindMinutes: return "minutes";
    case kStepKindLoopMarker: return "nothing (loop marker: the steps after it repeat)";
    case kStepKindOrder: return "an order";
    case kStepKindGlobal: return "a global name";
    case kStepKindTarget: return "a target kind";
    default: return "a number";
  }
}

std::string category_name(float category) {
  // The fraction is cut off first, then the hundreds digit decides: 250 gives 2, infantry, while
  // 99.5 gives 0 and so no category. Values of 600 and up or below 100 also end in the default.
  switch (static_cast<long>(category) / 100) {
    case 1: return "structure";
    case 2: return "infantry";
    case 3: return "vehicle";
    case 4: return "aircraft";
    case 5: return "vessel";
    default: return "no category";
  }
}

// Where the request's position stands: the document's line and the
// compiler's position and column on it.
struct Place {
  // Counted from 0, as in the protocol; -1 says that there is no library or that the line lies
  // outside the document.
  long line = -1;
  long position = 0;
  // Callers take a value below 1 as standing in no column.
  long column = 0;
  // Points into the document's outline and is not owned; it is null when the line holds no
  // statement, even if line itself is valid.
  const OutlineStatement* statement = nullptr;
};

// A request without a numeric line or character throws here, because at() and get() run before any
// test. When the library is missing or the line is out of range, the default Place comes back, and
// its null statement is what most callers test.
Place place_of(const OpenDocument& doc, const json& position) {
  Place place;
  long line = position.at("line").get<long>();
  long character = position.at("character").get<long>();
  if (!doc.compile.lib || line < 0 || line >= static_cast<long>(doc.lines.size())) return place;
  place.line = line;
  // The outline's table may be shorter than the document, so a line past its end counts as no
  // statement instead of being read out of bounds.
  long index = line < static_cast<long>(doc.outline().statement_of_line.size())
                   ? doc.outline().statement_of_line[line] : -1;
  if (index >= 0) place.statement = &doc.outline().statements[index];
  // Whether the line is a statement decides how its tabs are counted; range_json passes the
  // matching answer from expands() on the way back, so the two conversions have to agree.
  place.position = compiler_position(*doc.compile.lib, doc.lines[line], index >= 0, character);
  place.column = column_at(*doc.compile.lib, place.position);
  return place;
}

// Whether the compiler expands the tabs of the document's line: a statement
// line of "[TOLK]" that holds one (the outline is asked only then).
bool expands(const OpenDocument& doc, long line) {
  // Only the upper end is tested, so the line must not be negative.
  if (line >= static_cast<long>(doc.lines.size()) ||
      doc.lines[line].find('\t') == std::string::npos)
    return false;
  const SourceOutline& outline = doc.outline();
  return line < static_cast<long>(outline.statement_of_line.size()) &&
         outline.statement_of_line[line] >= 0;
}

json position_json(long line, long character) {
  return json{{"line", line}, {"character", character}};
}

// The range of compiler positions `first` to `first + width` on `line`.
json range_json(const OpenDocument& doc, long line, long first, long width) {
  // Needs a library and a line inside the document. The end is exclusive, as the protocol wants:
  // first 5 with width 3 covers positions 5 to 7 and ends at the character of position 8.
  const Library& lib = *doc.compile.lib;
  const std::string& text = doc.lines[line];
  bool tabs = expands(doc, line);
  return json{{"start", position_json(line, editor_character(lib, text, tabs, first))},
              {"end", position_json(line, editor_character(lib, text, tabs, first + width))}};
}

// The range of the text of column `column` of a statement line (the whole
// column when it is blank).
json column_range(const OpenDocument& doc, long line, long column) {
  const Library& lib = *doc.compile.lib;
  // The line must hold a statement, since the index is used as it is. Callers meet this by passing
  // lines taken from statements, name uses or groups of the outline.
  long index = doc.outline().statement_of_line[line];
  const std::string& expanded = doc.outline().statements[index].expanded;
  size_t from = 0, length = 0;
  // The span is measured in the expanded text, where the columns stand at their fixed positions;
  // the raw line may still hold tabs, and range_json converts back to it.
  column_span(expanded, lib.COLS[column], lib.COLW[column], from, length);
  if (length == 0) return range_json(doc, line, lib.COLS[column], lib.COLW[column]);
  // The span counts from 0 and compiler positions from 1, hence the added one: from 12 with length
  // 5 becomes positions 13 to 17.
  return range_json(doc, line, static_cast<long>(from) + 1, static_cast<long>(length));
}

json location_json(const OpenDocument& doc, long line, long column) {
  return json{{"uri", doc.uri}, {"range", column_range(doc, line, column)}};
}

// The entries of the cell table of `name`, the cells they resolve to.
std::vector<long> cells_named(const NameTables& names, const std::string& name) {
  std::vector<long> entries;
  // Rows count from 1 up to and including NCELL, and the walk also ends at the first row the table
  // does not hold. A name can own several entries, so all matches are collected in row order.
  for (long k = 1; k <= names.NCELL && names.CNAM.holds(k); k++)
    if (names.CNAM[k] == name) entries.push_back(k);
  return entries;
}

// The waypoint of cell `cell`; -1 when none stands for it.
long waypoint_of(const NameTables& names, float cell) {
  // The lowest matching waypoint wins when several stand on one cell. Negative entries are passed
  // over, so they match nothing even if the cell sought is negative as well.
  for (long w = 0; w <= names.WP.upper(); w++)
    if (names.WP[w] >= 0 && names.WP[w] == cell) return w;
  return -1;
}

// Searches rows 0 to last, with last included, and returns the first match or -1. Row 0 counts as
// a real row here, unlike in cells_named, so callers must test for a negative result and not for
// zero.
long index_in(const Table<std::string>& names, long last, const std::string& name) {
  for (long k = 0; k <= last && names.holds(k); k++)
    if (names[k] == name) return k;
  return -1;
}

std::string lines_list(const std::vector<long>& lines) {
  std::string text;
  // Stored lines count from 0 and readers count from 1, so each number is raised by one: 2, 4 and
  // 7 become "3, 5 and 8". A line that uses the name twice appears twice.
  for (size_t k = 0; k < lines.size(); k++) {
    if (k > 0) text += k + 1 == lines.size() ? " and " : ", ";
    text += std::to_string(lines[k] + 1);
  }
  return text;
}

// What the hover tells of a name of the source.
std::string name_meaning(const OpenDocument& doc, NameKind kind, const std::string& name) {
  // Joins two sources: the compiled tables tell what the name resolved to, and the outline tells
  // where it stands. A name missing from the tables, for instance after a failed compile, still
  // gets its list of lines.
  const NameTables& names = doc.compile.names;
  std::vector<long> defined, used;
  // Kind and name are compared together, because the same text may name both a cell and a trigger.
  for (const NameUse& use : doc.outline().names)
    if (use.kind == kind && use.name == name) (use.definition ? defined : used).push_back(use.line);
  std::string text;
  switch (kind) {
    case NameKind::kCell: {
      text = "named cell `" + name + "`";
      std::vector<long> entries = cells_named(names, name);
      if (!entries.empty()) {
        // Only the first entry of the name is shown, even if the table holds more.
        float cell = names.CRES[entries.front()];
        if (cell >= 0) {
          // Cells are numbered row by row from 0, so division gives the row and the remainder the
          // column: a cell of twice kMapColumns plus 5 is row 2, column 5.
          long number = static_cast<long>(cell);
          text += ": cell " + std::to_string(number) + " (row " +
                  std::to_string(number / kMapColumns) + ", column " +
                  std::to_string(number % kMapColumns) + ")";
          long waypoint = waypoint_of(names, cell);
          text += waypoint >= 0 ? ", waypoint " + std::to_string(waypoint) : ", no waypoint";
        } else {
          text += ": not resolved to a cell";
        }
      }
      break;
    }
    case NameKind::kTrigger: {
      text = "trigger `" + name + "`";
      long number = index_in(names.TNAM, names.NTRIG, name);
      // The test is for 0 and up because the first trigger has number 0.
      if (number >= 0) text += ": trigger " + std::to_string(number) + " (" +
                               symbol_key(kTriggerLetter, number) + ")";
      // Only placed objects, cell lines and team headers count as carriers; other statements whose
      // trigger field holds the same name are passed over.
      long carried = 0;
      for (const OutlineStatement& s : doc.outline().statements)
        if (s.trigger == name && (s.keyword == kKwItem || s.keyword == kKwCell ||
                                  s.keyword == kKwTeam))
          carried++;
      if (carried > 0)
        text += "; carried by " + std::to_string(carried) + " object, area or team line(s)";
      break;
    }
    case NameKind::kTeamType: {
      text = "team type `" + name + "`";
      long number = index_in(names.TTNAM, names.NTT, name);
      if (number >= 0) text += ": team type " + std::to_string(number) + " (" +
                               symbol_key(kTeamTypeLetter, number) + ")";
      break;
    }
    case NameKind::kGlobal: {
      text = "global `" + name + "`";
      for (long k = 1; k <= names.NGLOB && names.GNAM.holds(k); k++)
        if (names.GNAM[k] == name) text += ": global " + std::to_string(k);
      break;
    }
  }
  auto at_lines = [](const std::vector<long>& lines) {
    return (lines.size() == 1 ? "line " : "lines ") + lines_list(lines);
  };
  if (!defined.empty()) text += "\n\ndefined at " + at_lines(defined);
  // The definitions are not in this list, so a name that is defined but not referred to gets both
  // its definition line and "used nowhere".
  if (!used.empty()) text += "\n\nused at " + at_lines(used);
  else text += "\n\nused nowhere";
  return text;
}

// What the hover tells of the value in a column.
std::string value_meaning(const OpenDocument& doc, const OutlineStatement& s, long column) {
  // Tries the explanations from the most specific to the most general, and returns an empty string
  // when none fits; hover then shows only the description of the column.
  const Library& lib = *doc.compile.lib;
  const std::string& value = s.columns[column];
  // Names of the source come first: they can stand in several columns, and the library lookups
  // further down would not know them. This also lets the code below rely on a value that is not
  // empty.
  const NameUse* use = name_use_at(doc.outline(), s.line, column);
  if (use) return name_meaning(doc, use->kind, use->name);
  if (value.empty()) return std::string();
  long row = -1;
  // Column 1 is an owner in any statement, while column 4 is one only if the clause's kind says
  // so. The keyword has to be tested with the kind, because events, actions and steps each have
  // their own kind numbers.
  bool is_owner = column == 1 ||
                  (column == 4 && s.kind == kEventKindOwner &&
                   (s.keyword == kKwEvent || s.keyword == kKwAnd || s.keyword == kKwOr)) ||
                  (column == 4 && s.keyword == kKwAction && s.kind == kActionKindOwner) ||
                  (column == 4 && s.keyword == kKwStep && s.kind == kStepKindOwner);
  // A "^" is not looked up as a house; it passes the later tests and ends with no meaning.
  if (is_owner && value != "^") {
    row = first_row(lib.HNAM, value, 0, kLastOwnerRow);
    if (row < 0) return "`" + value + "`: no house of the library";
    return "house " + std::to_string(row) + ": `" + lib.HTXT[row] + "` in the mission file";
  }
  if (column == 2) {
    // An unknown keyword is negative and must be turned away before it can index lib.KW.
    if (s.keyword < 0) return "`" + value + "`: no keyword";
    const KeywordColumns* entry = keyword_columns(s.keyword);
    return "`" + lib.KW[s.keyword] + "`: " + (entry ? entry->statement : "statement");
  }
  if (column == 3) {
    // A negative clause means that the text matched no row, and each branch tests it before using
    // it as an index. The reply then names the argument that column 4 expects for this kind.
    switch (s.keyword) {
      case kKwEvent: case kKwAnd: case kKwOr:
        if (s.clause < 0) return "`" + value + "`: no event of the library";
        return "event " + std::to_string(s.clause) + " `" + lib.ENAM[s.clause] +
               "`: its argument (column 4) is " + event_argument(s.kind);
      case kKwAction:
        if (s.clause < 0) return "`" + value + "`: no action of the library";
        return "action " + std::to_string(s.clause) + " `" + lib.ANAM[s.clause] +
               "`: its argument is " + action_argument(s.kind);
      case kKwStep:
        if (s.clause < 0) return "`" + value + "`: no mission step of the library";
        return "mission step " + std::to_string(s.clause) + " `" + lib.TMNAM[s.clause] +
               "`: its argument is " + step_argument(s.kind);
      // The braces are needed: without them the jump to a later label would cross the
      // initialisation of found, which the language forbids.
      case kKwItem: case kKwMember: {
        auto found = lib.object_type_rows.find(value);
        if (found == lib.object_type_rows.end()) return "`" + value + "`: no object type of the library";
        long type = found->second;
        std::string text = "object type `" + lib.TYNAM[type] + "` (the game's name)";
        if (!lib.TYNAM2[type].empty()) text += ", also `" + lib.TYNAM2[type] + "`";
        return text + ": " + category_name(lib.TYCAT[type]);
      }
      case kKwCell:
        return "waypoint " + value;
      default:
        return std::string();
    }
  }
  if (column == 4 && s.kind >= 0) {
    bool event = s.keyword == kKwEvent || s.keyword == kKwAnd || s.keyword == kKwOr;
    bool types = event && (s.kind == kEventKindStructure || s.kind == kEventKindInfantry ||
                           s.kind == kEventKindUnit || s.kind == kEventKindAircraft);
    // A type the library does not know gives no message here, unlike in column 3; the code goes on
    // and ends with an empty meaning.
    if (types) {
      auto found = lib.object_type_rows.find(value);
      if (found != lib.object_type_rows.end())
        return "object type `" + lib.TYNAM[found->second] + "`: " +
               category_name(lib.TYCAT[found->second]);
    }
    if ((s.keyword == kKwStep && s.kind == kStepKindOrder)) {
      row = first_row(lib.MNAM, value, 0, kLastOrderRow);
      if (row >= 0) return "order " + std::to_string(row) + ": `" + lib.MTXT[row] + "` in the mission file";
    }
  }
  if (column == 5) {
    if (value == "^") return "the place of the statement before";
    // Reading the first character is fine because empty values have already returned.
    if (value[0] == '@') return "the named position `" + value.substr(1) + "` of the map frame";
    char* end = nullptr;
    long cell = std::strtol(value.c_str(), &end, 10);
    // The number counts only if strtol consumed the whole text: "120" is taken as a cell, while
    // "12a" stops at the letter and gets no meaning.
    if (end && *end == '\0')
      return "cell " + std::to_string(cell) + " (row " + std::to_string(cell / kMapColumns) +
             ", column " + std::to_string(cell % kMapColumns) + ")";
  }
  // For some objects this column holds flag letters instead of an order; a text that matches no
  // order row simply adds nothing to the hover.
  if (column == 11 && s.keyword == kKwItem) {
    row = first_row(lib.MNAM, value, 0, kLastOrderRow);
    if (row >= 0) return "order " + std::to_string(row) + ": `" + lib.MTXT[row] + "` in the mission file";
  }
  if (column == 9 && s.keyword == kKwItem) {
    row = first_row(lib.DNAM, value, 0, kLastDirectionRow);
    if (row >= 0) return "direction " + std::to_string(row);
  }
  return std::string();
}

// The completion items of the names of a table's rows.
void add_items(json& items, const Table<std::string>& names, long first, long last, int kind,
               const std::string& detail) {
  // Both ends are included, and the walk stops at the first row the table does not hold. Blank
  // rows inside the range are skipped, so they do not show up as empty suggestions.
  for (long k = first; k <= last && names.holds(k); k++)
    if (!names[k].empty())
      items.push_back(json{{"label", names[k]}, {"kind", kind}, {"detail", detail}});
}

void add_source_names(json& items, const SourceOutline& outline, NameKind kind,
                      const std::string& detail) {
  // The outline holds one entry for each use, so names already offered are remembered to suggest
  // each once, in the order of first appearance. Uses count as well as definitions, so a name not
  // yet defined is offered too.
  std::vector<std::string> seen;
  for (const NameUse& use : outline.names) {
    if (use.kind != kind) continue;
    bool known = false;
    for (const std::string& name : seen) known = known || name == use.name;
    if (known) continue;
    seen.push_back(use.name);
    items.push_back(json{{"label", use.name}, {"kind", kCompletionReference}, {"detail", detail}});
  }
}

// The object types of `categories` (bits of CategoryBit).
void add_object_types(json& items, const Library& lib, long categories) {
  for (long k = 0; k <= kLastObjectTypeRow && lib.TYNAM.holds(k); k++) {
    // A type is offered when its category bit is among the requested ones; for kStructureBit |
    // kInfantryBit a vehicle gives 0 and is skipped.
    if (lib.TYNAM[k].empty() || (type_category_bit(lib, k) & categories) == 0) continue;
    std::string detail = category_name(lib.TYCAT[k]);
    items.push_back(json{{"label", lib.TYNAM[k]}, {"kind", kCompletionValue}, {"detail", detail}});
    // The second name becomes an item of its own, and its detail ends with the first name, so that
    // the two can be recognised as one type.
    if (!lib.TYNAM2[k].empty())
      items.push_back(json{{"label", lib.TYNAM2[k]}, {"kind", kCompletionValue},
                           {"detail", detail + " " + lib.TYNAM[k]}});
  }
}

// The completion of column 4 of a clause or step by its argument kind.
void argument_items(json& items, const OpenDocument& doc, const OutlineStatement& s) {
  const Library& lib = *doc.compile.lib;
  const SourceOutline& outline = doc.outline();
  bool event = s.keyword == kKwEvent || s.keyword == kKwAnd || s.keyword == kKwOr;
  // Each event kind returns from this switch, so the cell names at the end are not offered for
  // events, which have no place. The switches for actions and steps use break for their other
  // kinds and do reach that list.
  if (event) {
    switch (s.kind) {
      case kEventKindOwner: add_items(items, lib.HNAM, 0, kLastOwnerRow, kCompletionEnum, "house"); return;
      case kEventKindStructure: add_object_types(items, lib, kStructureBit); return;
      case kEventKindInfantry: add_object_types(items, lib, kInfantryBit); return;
      case kEventKindTeamType: add_source_names(items, outline, NameKind::kTeamType, "team type"); return;
      case kEventKindGlobal: add_source_names(items, outline, NameKind::kGlobal, "global"); return;
      default: return;
    }
  }
  if (s.keyword == kKwAction) {
    switch (s.kind) {
      case kActionKindOwner: add_items(items, lib.HNAM, 0, kLastOwnerRow, kCompletionEnum, "house"); return;
      case kActionKindTeamType: add_source_names(items, outline, NameKind::kTeamType, "team type"); return;
      case kActionKindTrigger: add_source_names(items, outline, NameKind::kTrigger, "trigger"); return;
      case kActionKindGlobal: add_source_names(items, outline, NameKind::kGlobal, "global"); return;
      case kActionKindWeapon: add_items(items, lib.L10NAM, 0, kLastSpecialWeaponRow, kCompletionEnum, "special weapon"); return;
      case kActionKindTarget: add_items(items, lib.L11NAM, kFirstTargetKindRow, kLastTargetKindRow, kCompletionEnum, "target kind"); return;
      default: break;
    }
  }
  if (s.keyword == kKwStep) {
    switch (s.kind) {
      case kStepKindOwner: add_items(items, lib.HNAM, 0, kLastOwnerRow, kCompletionEnum, "house"); return;
      // Formations and target kinds share the table L11NAM; the row limits alone keep the two
      // lists apart, so they must be passed with care.
      case kStepKindFormation: add_items(items, lib.L11NAM, 0, kLastFormationRow, kCompletionEnum, "formation"); return;
      case kStepKindOrder: add_items(items, lib.MNAM, 0, kLastOrderRow, kCompletionEnum, "order"); return;
      case kStepKindGlobal: add_source_names(items, outline, NameKind::kGlobal, "global"); return;
      case kStepKindTarget: add_items(items, lib.L11NAM, kFirstTargetKindRow, kLastTargetKindRow, kCompletionEnum, "target kind"); return;
      default: break;
    }
  }
  // Elsewhere column 4 names a place: the source's cells.
  add_source_names(items, outline, NameKind::kCell, "named cell");
}

}  // namespace

// Collects up to three sorts of entries: the missing library, the compiler's diagnostics and a
// fatal message. The list is sent even when empty, which is how a client learns that earlier
// diagnostics are gone.
json publish_diagnostics(const OpenDocument& doc) {
  json list = json::array();
  const DocumentCompile& compile = doc.compile;
  // An empty range at the very start of the document, used where no better place is known.
  json first_line = json{{"start", position_json(0, 0)}, {"end", position_json(0, 0)}};
  // Built without the conversion helpers, because it also serves when there is no library, and
  // they would dereference the null pointer.
  auto whole_first_line = [&] {
    if (doc.lines.empty()) return first_line;
    return json{{"start", position_json(0, 0)},
                {"end", position_json(0, static_cast<long>(doc.lines[0].size()))}};
  };
  if (!compile.lib) {
    json missing = {{"range", whole_first_line()}, {"severity", 1}, {"source", "tolk"},
                    {"message", compile.no_library}};
    json related = json::array();
    for (const std::string& note : compile.no_library_notes)
      related.push_back(json{{"location", {{"uri", doc.uri}, {"range", first_line}}},
                             {"message", note}});
    if (!related.empty()) missing["relatedInformation"] = related;
    list.push_back(missing);
  } else {
    const Library& lib = *compile.lib;
    for (size_t k = 0; k < compile.diagnostics.size(); k++) {
      const Diagnostic& d = compile.diagnostics[k];
      long line = d.source_line > 0 ? d.source_line - 1 : 0;
      json range = first_line;
      // A line past the end of the document keeps the empty range at the start, so the message
      // still appears.
      if (line < static_cast<long>(doc.lines.size())) {
        bool tabs = expands(doc, line);
        const std::string& text = doc.lines[line];
        long first = d.position > 0 ? d.position : 1;
        // Without a position the whole line is marked: a text of 20 characters gets first 1 and
        // width 20, ending just after its last character.
        long width = d.position > 0 ? d.width : static_cast<long>(text.size());
        range = json{{"start", position_json(line, editor_character(lib, text, tabs, first))},
                     {"end", position_json(line, editor_character(lib, text, tabs, first + width))}};
      }
      // In the protocol severity 1 is an error and 2 a warning. The messages run parallel to the
      // diagnostics by index but may be fewer, in which case the diagnostic's own text is used.
      json item = {{"range", range},
                   {"severity", d.severity == Severity::kWarning ? 2 : 1},
                   {"code", d.message},
                   {"source", "tolk"},
                   {"message", k < compile.messages.size() ? compile.messages[k] : d.text}};
      if (!d.notes.empty()) {
        json related = json::array();
        // The protocol demands a location for related information, and a note has none of its own,
        // so it borrows the range of its diagnostic.
        for (const std::string& note : d.notes)
          related.push_back(json{{"location", {{"uri", doc.uri}, {"range", range}}},
                                 {"message", note}});
        item["relatedInformation"] = related;
      }
      list.push_back(item);
    }
  }
  if (!compile.fatal.empty())
    list.push_back(json{{"range", whole_first_line()}, {"severity", 1}, {"source", "tolk"},
                        {"message", compile.fatal}});
  // The version tells the client which state of the text these diagnostics belong to.
  return json{{"uri", doc.uri}, {"version", doc.version}, {"diagnostics", list}};
}

// Returning nullptr yields the JSON null, the protocol's answer for nothing to show. A found
// statement also proves that the library is there, since place_of fills it in only after testing
// the pointer.
json hover(const OpenDocument& doc, const json& position) {
  Place place = place_of(doc, position);
  if (!place.statement || place.column < 1) return nullptr;
  const Library& lib = *doc.compile.lib;
  const OutlineStatement& s = *place.statement;
  // Such a line does not follow the column layout, so it is answered before any column is
  // described, and without a range.
  if (s.pasted) return json{{"contents", {{"kind", "markdown"},
                                          {"value", "a pasted object line of the game's own form: "
                                                    "compiled as an `ITEM` statement"}}}};
  long k = place.column;
  // The last position is included in the text: a column starting at 9 with width 8 reads
  // "positions 9-16".
  std::string text = "**column " + std::to_string(k) + "** (positions " +
                     std::to_string(lib.COLS[k]) + "-" +
                     std::to_string(lib.COLS[k] + lib.COLW[k] - 1) + "): ";
  const KeywordColumns* entry = keyword_columns(s.keyword);
  // (A column that an entry leaves out holds nullptr.)
  std::string holds = entry && entry->columns[k] ? entry->columns[k] : "";
  text += holds.empty() ? kColumnHolds[k] : holds;
  std::string meaning = value_meaning(doc, s, k);
  if (!meaning.empty()) text += "\n\n" + meaning;
  return json{{"contents", {{"kind", "markdown"}, {"value", text}}},
              {"range", column_range(doc, s.line, k)}};
}

// The answer is null when the position is on no name, but an empty list when the name is used and
// defined nowhere. If it has several definitions, all are returned.
json definition(const OpenDocument& doc, const json& position) {
  Place place = place_of(doc, position);
  if (!place.statement) return nullptr;
  const NameUse* use = name_use_at(doc.outline(), place.line, place.column);
  if (!use) return nullptr;
  json locations = json::array();
  for (const NameUse& other : doc.outline().names)
    if (other.kind == use->kind && other.name == use->name && other.definition)
      locations.push_back(location_json(doc, other.line, other.column));
  return locations;
}

// Works like definition, but collects the uses; the definitions join them only when the client
// asks for the declaration. The place under the cursor is in the list too.
json references(const OpenDocument& doc, const json& position, bool include_declaration) {
  Place place = place_of(doc, position);
  if (!place.statement) return nullptr;
  const NameUse* use = name_use_at(doc.outline(), place.line, place.column);
  if (!use) return nullptr;
  json locations = json::array();
  for (const NameUse& other : doc.outline().names)
    if (other.kind == use->kind && other.name == use->name &&
        (include_declaration || !other.definition))
      locations.push_back(location_json(doc, other.line, other.column));
  return locations;
}

json document_symbols(const OpenDocument& doc) {
  json symbols = json::array();
  // The ranges below need the library, so without one the list stays empty.
  if (!doc.compile.lib) return symbols;
  // The groups and the named cells, in the order of their lines.
  struct Entry { long line; json symbol; };
  std::vector<Entry> entries;
  for (const OutlineGroup& group : doc.outline().groups) {
    long end_line = group.last_line;
    // The range runs from the start of the header line to the end of the group's last line. The
    // protocol wants selectionRange to lie inside it, which holds because column 3 is on the
    // header line.
    json range = {{"start", position_json(group.first_line, 0)},
                  {"end", position_json(end_line, static_cast<long>(doc.lines[end_line].size()))}};
    bool trigger = group.kind == NameKind::kTrigger;
    entries.push_back({group.first_line,
                       json{{"name", group.name},
                            {"detail", trigger ? "trigger" : "team type"},
                            {"kind", trigger ? kSymbolEvent : kSymbolStruct},
                            {"range", range},
                            {"selectionRange", column_range(doc, group.first_line, 3)}}});
  }
  for (const NameUse& use : doc.outline().names) {
    if (use.kind != NameKind::kCell || !use.definition) continue;
    json range = column_range(doc, use.line, use.column);
    entries.push_back({use.line, json{{"name", use.name}, {"detail", "named cell"},
                                      {"kind", kSymbolConstant}, {"range", range},
                                      {"selectionRange", range}}});
  }
  // The sort must be stable: a group and a cell on the same line keep the order in which they were
  // added, groups first.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.line < b.line; });
  // The symbols are moved out, so entries must not be read after this loop.
  for (Entry& entry : entries) symbols.push_back(std::move(entry.symbol));
  return symbols;
}

// Unlike hover, this also answers on a line that holds no statement, because suggestions are
// wanted while the line is still being typed.
json completion(const OpenDocument& doc, const json& position) {
  json items = json::array();
  if (!doc.compile.lib) return items;
  const Library& lib = *doc.compile.lib;
  Place place = place_of(doc, position);
  // Tests the line and not the statement: -1 means outside the document, whereas a null statement
  // is handled below.
  if (place.line < 0) return items;
  // A line that is no statement yet (a new line of [TOLK]) reads as one.
  OutlineStatement fresh;
  const OutlineStatement* s = place.statement;
  if (!s) {
    fresh.line = place.line;
    s = &fresh;
  }
  // A position in no column counts as column 1, so the houses are offered there.
  long column = place.column < 1 ? 1 : place.column;
  switch (column) {
    case 1:
      add_items(items, lib.HNAM, 0, kLastOwnerRow, kCompletionEnum, "house");
      break;
    case 2:
      add_items(items, lib.KW, kFirstKeyword, kLastKeyword, kCompletionKeyword, "keyword");
      break;
    case 3:
      // What column 3 may hold depends on the keyword already typed in column 2. Headers and cell
      // lines get no suggestions, since their column 3 is a new name or a number.
      switch (s->keyword) {
        case kKwEvent: case kKwAnd: case kKwOr:
          add_items(items, lib.ENAM, 0, kLastEventRow, kCompletionEnum, "event");
          break;
        case kKwAction:
          add_items(items, lib.ANAM, 0, kLastActionRow, kCompletionEnum, "action");
          break;
        case kKwStep:
          add_items(items, lib.TMNAM, 0, kLastTeamMissionRow, kCompletionEnum, "mission step");
          break;
        case kKwItem:
          add_object_types(items, lib, kStructureBit | kInfantryBit | kUnitBit | kShipBit);
          break;
        case kKwMember:
          // Team members may be aircraft but not structures, the reverse of placed objects above.
          add_object_types(items, lib, kInfantryBit | kUnitBit | kAircraftBit | kShipBit);
          break;
        default:
          break;
      }
      break;
    case 4:
      argument_items(items, doc, *s);
      break;
    case 5:
      add_source_names(items, doc.outline(), NameKind::kCell, "named cell");
      break;
    case 9:
      if (s->keyword == kKwItem)
        add_items(items, lib.DNAM, 0, kLastDirectionRow, kCompletionEnum, "direction");
      break;
    case 11:
      if (s->keyword == kKwItem) add_items(items, lib.MNAM, 0, kLastOrderRow, kCompletionEnum, "order");
      break;
    default:
      break;
  }
  return items;
}

json formatting(const OpenDocument& doc) {
  json edits = json::array();
  if (!doc.compile.lib) return edits;
  // The formatter needs a context with files and a console. It gets an empty file set and string
  // streams, so what it prints stays in screen and does not mix with the server's own output.
  MemoryFiles none;
  std::ostringstream screen;
  std::istringstream no_answers;
  // The console is built on the two streams and the context on the console; declared in this
  // order, they are destroyed in reverse, so none outlives what it was built on.
  std::unique_ptr<Console> console = make_console(screen, no_answers, false);
  Context ctx(*console, none);
  use_library(ctx, doc.compile.lib);
  std::string formatted = format_text(ctx, doc.text, FormatOptions{});
  // Text that is already formatted gives no edit, which keeps the client from marking the document
  // as changed.
  if (formatted == doc.text) return edits;
  long last_line = static_cast<long>(doc.lines.size());
  edits.push_back(json{{"range", {{"start", position_json(0, 0)},
                                  {"end", position_json(last_line + 1, 0)}}},
                       {"newText", formatted}});
  return edits;
}

}  // namespace tolk
