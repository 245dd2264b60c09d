/*
 * Turns the numbers of a mission into the words that source statements hold, and records in an
 * ImportUnit what those words refer to. The value functions check a number first; one that passes
 * yields its text, and triggers, team types and globals are also noted in the unit, while one that
 * fails becomes a problem of the unit. The lookups read a shared ImportState, so its names, counts
 * and waypoints must be filled before they are called. Finished statements go through
 * add_statement, which checks their widths.
 */
#include "import/import_unit.h"

#include "core/context.h"
#include "import/library_words.h"
#include "library/number_text.h"
#include "statements/clause_arguments.h"

namespace tolk {

namespace {

// The text that the compiler writes for `text` multiplied by `factor`.
std::string compiled_number(const std::string& text, double factor) {
  // The product is formed in floating point and written as text, so callers compare texts to learn
  // whether a number survives the trip.
  return numtxt_double(text_value(text) * factor);
}

}  // namespace

// Only records the problem: the caller runs on, so one unit can gather several, and the kept flag
// is not touched here.
void add_problem(ImportUnit& unit, long line, WarningKind kind, const std::string& detail) {
  unit.problems.push_back(Warning{line, warning_text(kind, detail)});
}

void add_note(ImportUnit& unit, long line, WarningKind kind, const std::string& detail) {
  unit.notes.push_back(Warning{line, warning_text(kind, detail)});
}

void add_statement(const ImportState& state, ImportUnit& unit, long line,
                   const Statement& statement) {
  // Column 0 means that everything fits. A result above kLastColumn is no index into the columns
  // but stands for the span, hence the test before indexing.
  long column = misfit_column(state.ctx, statement);
  if (column != 0) {
    const std::string& text = column <= kLastColumn ? statement.columns[static_cast<size_t>(column)]
                                                    : statement.span;
    add_problem(unit, line, WarningKind::kTooLong, text);
    return;
  }
  unit.statements.push_back(statement);
}

std::string house_value(ImportState& state, ImportUnit& unit, long line, long house) {
  std::string word = owner_word(state.ctx, house);
  if (word.empty()) add_problem(unit, line, WarningKind::kUnknownHouse, std::to_string(house));
  return word;
}

std::string trigger_value(ImportState& state, ImportUnit& unit, long line, long index) {
  // Valid numbers run from 0 to trigger_count - 1. The name list must hold at least that many
  // entries, since it is indexed without a further check.
  if (index < 0 || index >= state.trigger_count) {
    add_problem(unit, line, WarningKind::kUnknownTrigger, std::to_string(index));
    return std::string();
  }
  unit.triggers.insert(index);
  return state.names.triggers[static_cast<size_t>(index)];
}

std::string team_value(ImportState& state, ImportUnit& unit, long line, long index) {
  if (index < 0 || index >= state.team_count) {
    add_problem(unit, line, WarningKind::kUnknownTeamType, std::to_string(index));
    return std::string();
  }
  unit.teams.insert(index);
  return state.names.teams[static_cast<size_t>(index)];
}

std::string global_value(ImportState& state, ImportUnit& unit, long line, long number,
                         bool collected) {
  if (!collected) {
    add_problem(unit, line, WarningKind::kOutsideKind, std::to_string(number));
    return std::string();
  }
  // A list rather than a set, so the order of naming and any repeats are kept.
  unit.globals.push_back(number);
  return state.names.global(number, line);
}

std::string text_remark(ImportState& state, long number) {
  auto text = state.texts.find(number);
  // The test for a missing text must come first, as the later ones read the entry found. A refused
  // text is not marked as given.
  if (text == state.texts.end() || !state.ctx.reader.TXT.holds(number) ||
      text->second.find('`') != std::string::npos || state.texts_given.count(number))
    return std::string();
  state.texts_given.insert(number);
  return "`" + text->second + "`";
}

std::string place_value(ImportState& state, ImportUnit& unit, long line, long number) {
  auto found = state.waypoints.find(number);
  if (found == state.waypoints.end()) {
    add_problem(unit, line, WarningKind::kUnknownWaypoint, std::to_string(number));
    return std::string();
  }
  // A place takes the first waypoint that stands for its cell.
  for (const auto& [other, cell] : state.waypoints) {
    // The map runs in rising numbers, so only earlier waypoints are compared. With 3 and 7 both at
    // cell 500, 7 meets 3 and is refused, while 3 stops at itself and gets its name.
    if (other >= number) break;
    if (cell == found->second) {
      add_problem(unit, line, WarningKind::kSharedWaypoint, std::to_string(number));
      return std::string();
    }
  }
  return state.names.places[number];
}

std::string cell_value(ImportUnit& unit, long line, long cell) {
  if (cell < 0) {
    add_problem(unit, line, WarningKind::kBadCell, std::to_string(cell));
    return std::string();
  }
  return std::to_string(cell);
}

std::string count_value(ImportUnit& unit, long line, long value) {
  std::string text = std::to_string(value);
  if (value < 0 || compiled_number(text, 1) != text) {
    add_problem(unit, line, WarningKind::kOutsideKind, text);
    return std::string();
  }
  return text;
}

std::string minutes_value(ImportUnit& unit, long line, long tenths) {
  std::string wanted = std::to_string(tenths);
  // Must precede the division: -5 would leave a remainder of -5 and give the text "0.-5".
  if (tenths < 0) {
    add_problem(unit, line, WarningKind::kOutsideKind, wanted);
    return std::string();
  }
  std::string text = std::to_string(tenths / 10);
  if (tenths % 10 != 0) text += "." + std::to_string(tenths % 10);
  // 25 tenths become "2.5" and 30 become "3". A fraction such as 0.7 has no exact binary form, so
  // the product is checked instead of assumed.
  if (compiled_number(text, kTenthsPerMinute) != wanted) {
    add_problem(unit, line, WarningKind::kOutsideKind, wanted);
    return std::string();
  }
  return text;
}

std::string bounded_value(ImportUnit& unit, long line, long value, long low, long high) {
  if (value < low || value > high) {
    add_problem(unit, line, WarningKind::kOutOfRange, std::to_string(value));
    return std::string();
  }
  return std::to_string(value);
}

}  // namespace tolk
