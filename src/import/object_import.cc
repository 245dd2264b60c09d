/*
 * Turns the object lines and the base list of a mission into statements. For an object, the
 * section selects a `Layout` that tells where each value stands, and the values are then
 * translated column by column; base list entries are matched to the numbers that Count asks for. A
 * value that cannot be expressed is reported on the unit and its column stays blank, but the
 * statement is still added. Only a line with too few values gives no statement.
 */
#include "import/object_import.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "library/game_numbers.h"
#include "common/look_ups.h"
#include "core/shared_rules.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/sections.h"
#include "import/clause_kinds.h"
#include "import/library_words.h"
#include "import/mission_reader.h"
#include "library/number_text.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The strength scale and the facings: core/shared_rules.h.
constexpr long kMostDecimals = 2;

// The trigger of an object that has none.
inline const char kNoTrigger[] = "NONE";

// The letters of column 11 of a structure: R rebuild, - listed in the base
// list only.
inline const char kRebuildLetter[] = "R";
inline const char kListedOnly[] = "-";

// The highest sub-cell of infantry.
constexpr long kLastSubCell = 4;

// Where the values of each object section stand (from 0), -1 where the
// section has none; and how many values the game requires.
struct Layout {
  long section;
  long categories;
  // Positions in the split values, which do not include the line's key.
  long facing, sub_cell, order, trigger, sellable, rebuild;
  // Has to exceed every position that is read without `field`: the four common ones and the
  // sub-cell.
  size_t required;
};
// Infantry has its facing at 6 and its trigger at 7 but requires only 6 values, so both may be
// absent and take their defaults.
const Layout kLayouts[] = {
    {kStructureSection, kStructureBit, 4, -1, -1, 5, 6, 7, 5},
    {kInfantrySection, kInfantryBit, 6, 4, 5, 7, -1, -1, 6},
    {kUnitSection, kUnitBit, 4, -1, 5, 6, -1, -1, 5},
    {kShipSection, kShipBit, 4, -1, 5, 6, -1, -1, 5},
};
constexpr size_t kHouse = 0, kType = 1, kStrength = 2, kCell = 3;

const Layout& layout_of(long section) {
  // A section that is not in the table is read with the structure layout.
  for (const Layout& layout : kLayouts)
    if (layout.section == section) return layout;
  return kLayouts[0];
}

// Value `at` of `fields`, or `fallback` where the line ends before it.
std::string field(const std::vector<std::string>& fields, long at,
                  const std::string& fallback = std::string()) {
  if (at < 0 || at >= static_cast<long>(fields.size())) return fallback;
  return fields[static_cast<size_t>(at)];
}

std::string fixed_text(double value, long decimals) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", static_cast<int>(decimals), value);
  return buffer;
}

}  // namespace

long nearest_direction(long facing) {
  // The game keeps a facing in a byte.
  long step = ((facing % kFacingSteps) + kFacingSteps) % kFacingSteps;
  // Half a step is added to round to the nearest direction, and the last remainder wraps the top
  // around: with 16 directions of 16 steps, 250 gives 258 / 16 = 16, which becomes 0.
  return (step + kFacingStep / 2) / kFacingStep % kDirections;
}

std::string strength_percentage(const Context& ctx, long strength) {
  // Fewer decimals are tried first, so the shortest text that works wins. At a scale of 2.56,
  // strength 1 has no whole percentage (0 reads back as 0, 1 as 3) and becomes 0.4, as 0.4 * 2.56
  // + 0.5 = 1.524.
  for (long decimals = 0; decimals <= kMostDecimals; decimals++) {
    double unit = std::pow(10.0, static_cast<double>(-decimals));
    double guess = std::round(static_cast<double>(strength) / 2.56 / unit);
    for (double step : {0.0, -1.0, 1.0}) {
      double value = (guess + step) * unit;
      if (value < 0 || value > kHighestPercentage) continue;
      std::string text = fixed_text(value, decimals);
      // Text wider than column 8 is passed over.
      if (static_cast<long>(text.size()) > ctx.lib->COLW[8]) continue;
      // The test reads the finished text back, so rounding done while formatting is included in
      // it.
      if (whole_part(text_value(text) * kStrengthScale + 0.5) == strength) return text;
    }
  }
  return std::string();
}

ImportUnit import_object(ImportState& state, long section, const MissionLine& object,
                         const std::vector<MissionLine>& triggers) {
  Context& ctx = state.ctx;
  const Layout& layout = layout_of(section);
  const std::vector<std::string>& f = object.values;
  ImportUnit unit;
  unit.line = object.line;
  unit.original.push_back(object.raw);
  long line = object.line;
  // This return must stay ahead of the direct reads of `f` below, which do not test the length.
  if (f.size() < layout.required) {
    add_problem(unit, line, WarningKind::kBadLine, std::to_string(f.size()));
    return unit;
  }
  Statement s;
  long house = house_of_text(ctx, f[kHouse]);
  if (house < 0) add_problem(unit, line, WarningKind::kUnknownHouse, f[kHouse]);
  else s.columns[1] = owner_word(ctx, house);
  s.columns[2] = ctx.lib->KW[kKwItem];
  s.columns[3] = type_word_of_text(ctx, f[kType], layout.categories);
  if (s.columns[3].empty()) add_problem(unit, line, WarningKind::kUnknownType, f[kType]);

  long strength = game_atoi(f[kStrength]);
  // A strength outside 0 to 256 and one that no percentage reproduces both end as an empty column,
  // so one report serves for both.
  s.columns[8] = strength < 0 || strength > 256 ? std::string()
                                                : strength_percentage(ctx, strength);
  if (s.columns[8].empty())
    add_problem(unit, line, WarningKind::kStrength, std::to_string(strength));

  long cell = game_atoi(f[kCell]);
  // Cell -1 leaves column 5 blank without a report.
  if (cell != -1) s.columns[5] = cell_value(unit, line, cell);

  long facing = game_atoi(field(f, layout.facing, "0"));
  long direction = nearest_direction(facing);
  s.columns[9] = direction_word(ctx, direction);
  // A direction without a word is a problem; a facing between two directions is only a note. With
  // steps of 16, facing 20 goes to direction 1 and is noted as written as 16.
  if (s.columns[9].empty())
    add_problem(unit, line, WarningKind::kFacing, std::to_string(facing));
  else if (direction * kFacingStep != facing)
    add_note(unit, line, WarningKind::kFacing,
             std::to_string(facing) + " is written as " +
                 std::to_string(direction * kFacingStep) + ", " + s.columns[9]);

  // Columns 10 and 11 have two uses: sub-cell and order for mobile objects, the sellable value and
  // rebuild letter for structures. No layout sets both uses of a column.
  if (layout.sub_cell >= 0)
    s.columns[10] = bounded_value(unit, line, game_atoi(f[static_cast<size_t>(layout.sub_cell)]),
                                  0, kLastSubCell);
  if (layout.order >= 0) {
    std::string order = field(f, layout.order);
    // A line that ends before its order is reported as incomplete, apart from an order that the
    // library does not know.
    if (order.empty()) {
      add_problem(unit, line, WarningKind::kMissingPart, "order");
    } else {
      s.columns[11] = order_word_of_text(ctx, order);
      if (s.columns[11].empty()) add_problem(unit, line, WarningKind::kUnknownOrder, order);
    }
  }
  if (layout.sellable >= 0) {
    s.columns[10] = std::to_string(game_atoi(field(f, layout.sellable, "0")));
    long rebuild = game_atoi(field(f, layout.rebuild, "0"));
    if (rebuild == 1) s.columns[11] = kRebuildLetter;
    else if (rebuild != 0) add_problem(unit, line, WarningKind::kOutsideKind, std::to_string(rebuild));
  }

  // A line that ends before its trigger counts as having none.
  std::string trigger = field(f, layout.trigger, kNoTrigger);
  if (to_upper(trigger) != kNoTrigger) {
    // An index into `triggers`, so it holds only while that list keeps its order; an unknown name
    // leaves -1 here and nothing in the set.
    unit.carries = trigger_of_name(triggers, trigger);
    if (unit.carries < 0) add_problem(unit, line, WarningKind::kUnknownTrigger, trigger);
    else unit.triggers.insert(unit.carries);
  }
  add_statement(state, unit, line, s);
  return unit;
}

namespace {

// The key of entry `number` of the base list: three digits at least.
std::string base_entry_key(long number) {
  // 7 becomes "007", while 1234 keeps its four digits.
  std::string key = std::to_string(number);
  return key.size() < 3 ? std::string(3 - key.size(), '0') + key : key;
}

}  // namespace

ImportUnit import_base_list(ImportState& state, const std::vector<MissionLine>& lines,
                            long header) {
  Context& ctx = state.ctx;
  ImportUnit unit;
  unit.line = header;
  const MissionLine* player = nullptr;
  const MissionLine* count = nullptr;
  for (const MissionLine& line : lines) {
    unit.original.push_back(line.raw);
    // Only the first Player and the first Count are taken; a repeated one ends up among the
    // ignored lines.
    if (line.key == "Player" && !player) player = &line;
    if (line.key == "Count" && !count) count = &line;
  }
  long entries = count ? game_atoi(count->values.empty() ? "" : count->values[0]) : 0;
  // With no entries asked for, a missing Player is no problem and the other lines are merely noted
  // as ignored.
  if (lines.empty() || entries <= 0) {
    for (const MissionLine& line : lines)
      if (&line != player && &line != count)
        add_note(unit, line.line, WarningKind::kIgnoredLine, line.key);
    return unit;
  }
  // Stays empty when the house is unknown, which is reported once here and not again for each
  // entry.
  std::string owner;
  if (!player) {
    add_problem(unit, header, WarningKind::kMissingPart, "Player");
  } else {
    long house = house_of_text(ctx, player->values.empty() ? "" : player->values[0]);
    if (house < 0) add_problem(unit, player->line, WarningKind::kUnknownHouse, player->raw);
    else owner = owner_word(ctx, house);
  }
  std::vector<bool> used(lines.size(), false);
  // The entries that the count asks for, found among the lines (the first
  // line of each key), and the missing ones told a run at a time: a count
  // far beyond the lines (the game reads it as atoi does) costs one warning
  // and no loop over every number it names.
  std::map<long, size_t> found;
  for (size_t k = 0; k < lines.size(); k++) {
    const std::string& key = lines[k].key;
    // Digits only, and nine at most, keep `std::stol` from throwing even where long has 32 bits.
    if (key.empty() || key.size() > 9 || key.find_first_not_of("0123456789") != std::string::npos)
      continue;
    long number = std::stol(key);
    // The key must be spelled as the base list spells it: "007" is entry 7, "7" and "0007" are
    // not. A repeated key keeps its first line.
    if (number < entries && base_entry_key(number) == key) found.emplace(number, k);
  }
  long next = 0;
  // `to` is not part of the run. With Count 6 and entries 001 and 002, the calls report 000, then
  // nothing for the empty run from 2 to 2, then 003 to 005.
  auto tell_missing = [&](long from, long to) {
    if (from >= to) return;
    std::string text = to - from == 1 ? "has no entry " + base_entry_key(from)
                                      : "has no entries " + base_entry_key(from) + " to " +
                                            base_entry_key(to - 1);
    add_problem(unit, count->line, WarningKind::kBaseList, text);
  };
  // The map is ordered by number, so statements follow the entry numbers whatever the order of the
  // lines.
  for (const auto& [number, index] : found) {
    tell_missing(next, number);
    next = number + 1;
    // Marked before the length test, so that a line with too few values is not also noted as
    // ignored.
    used[index] = true;
    const MissionLine& entry = lines[index];
    if (entry.values.size() < 2) {
      add_problem(unit, entry.line, WarningKind::kBadLine, std::to_string(entry.values.size()));
      continue;
    }
    Statement s;
    s.columns[1] = owner;
    s.columns[2] = ctx.lib->KW[kKwItem];
    s.columns[3] = type_word_of_text(ctx, entry.values[0], kStructureBit);
    if (s.columns[3].empty())
      add_problem(unit, entry.line, WarningKind::kUnknownType, entry.values[0]);
    long cell = game_atoi(entry.values[1]);
    if (cell != -1) s.columns[5] = cell_value(unit, entry.line, cell);
    s.columns[11] = kListedOnly;
    add_statement(state, unit, entry.line, s);
  }
  tell_missing(next, entries);
  // What remains are keys that are not entry numbers, numbers at or beyond the count, and repeats.
  for (size_t k = 0; k < lines.size(); k++)
    if (!used[k] && &lines[k] != player && &lines[k] != count)
      add_note(unit, lines[k].line, WarningKind::kIgnoredLine, lines[k].key);
  return unit;
}

}  // namespace tolk
