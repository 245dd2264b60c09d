#include "import/places.h"

#include "library/game_numbers.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "import/mission_reader.h"
#include "library/game_table.h"

namespace tolk {

namespace {

// The cell of a waypoint that is not set.
constexpr long kNotSet = -1;

ImportUnit dropped_line(const MissionLine& line, WarningKind kind, const std::string& detail,
                        bool problem) {
  ImportUnit unit;
  unit.line = line.line;
  unit.original.push_back(line.raw);
  if (problem) add_problem(unit, line.line, kind, detail);
  else add_note(unit, line.line, kind, detail);
  unit.kept = !problem;
  return unit;
}

}  // namespace

std::map<long, MissionLine> read_waypoints(const Context& ctx, const std::vector<MissionLine>& lines,
                                           std::vector<ImportUnit>& dropped) {
  std::map<long, MissionLine> set;
  std::map<long, bool> seen;
  for (const MissionLine& line : lines) {
    // The game reads a waypoint's key as a plain decimal number only.
    if (!plain_number(line.key)) {
      dropped.push_back(dropped_line(line, WarningKind::kIgnoredLine, line.key, false));
      continue;
    }
    long number = game_atoi(line.key);
    if (seen[number]) {
      dropped.push_back(dropped_line(line, WarningKind::kIgnoredLine, line.key, false));
      continue;
    }
    seen[number] = true;
    long cell = game_atoi(line.values.empty() ? "" : line.values[0]);
    if (cell == kNotSet) continue;
    if (number < 0 || number > ctx.names.WP.upper())
      dropped.push_back(dropped_line(line, WarningKind::kWaypointNumber, line.key, true));
    // A waypoint of the compiler's table beyond the game's (row
    // kGameWaypoints of table 17: 101 and 102 beyond 100): the game never
    // reads its line, and the compiler refuses to set it.
    else if (game_row(ctx, kGameWaypoints) &&
             !in_game_range(ctx, kGameWaypoints, static_cast<double>(number)))
      dropped.push_back(dropped_line(line, WarningKind::kIgnoredLine, line.key, false));
    else if (cell < 0)
      dropped.push_back(dropped_line(line, WarningKind::kBadCell, std::to_string(cell), true));
    else
      set[number] = line;
  }
  return set;
}

ImportUnit import_waypoint(ImportState& state, long number, const MissionLine& line) {
  ImportUnit unit;
  unit.line = line.line;
  unit.original.push_back(line.raw);
  Statement s;
  s.columns[2] = state.ctx.lib->KW[kKwCell];
  s.columns[3] = std::to_string(number);
  s.columns[4] = state.names.places[number];
  s.columns[5] = std::to_string(state.waypoints[number]);
  add_statement(state, unit, line.line, s);
  return unit;
}

}  // namespace tolk
