#include "statements/team_step.h"

#include <iterator>

#include "common/cell_references.h"
#include "common/field_checks.h"
#include "common/game_rules.h"
#include "common/look_ups.h"
#include "core/clause_kinds.h"
#include "core/context.h"
#include "library/number_text.h"
#include "statements/team_type.h"

namespace tolk {

namespace {

// The step's value: its prefix and `argument`.
void put_step(Context& ctx, TeamGroup& team, long slot, const std::string& argument) {
  put_team_value(ctx, team, slot, team.step_prefix + argument);
}

// Kind 0: no argument.
void no_argument(Context& ctx, TeamGroup& team, long slot) { put_step(ctx, team, slot, "0"); }

// Kind 1: column 4 an owner (its row in table 7); empty: the statement's own.
void owner_argument(Context& ctx, TeamGroup& team, long slot) {
  const std::string& column4 = ctx.statement.FLD[4];
  if (column4.empty()) {
    put_step(ctx, team, slot, ctx.statement.C1IDX);
    return;
  }
  put_step(ctx, team, slot, whole_text(find_owner(*ctx.lib, ctx.statement, column4, 4, ctx.diag).row));
}

// Kind 2: the location (required), as the waypoint of its cell.
void waypoint_argument(Context& ctx, TeamGroup& team, long slot) {
  check_place(ctx);
  resolve_location(ctx);
  waypoint_for_cell(ctx);
  put_step(ctx, team, slot, ctx.statement.WPNO);
}

// Kind 3: column 4 a formation (its row in table 11).
void formation_argument(Context& ctx, TeamGroup& team, long slot) {
  put_step(ctx, team, slot, whole_text(find_formation(*ctx.lib, ctx.statement, ctx.statement.FLD[4], 4, ctx.diag)));
}

// Kind 4: the location (required), as its cell number.
void cell_argument(Context& ctx, TeamGroup& team, long slot) {
  check_place(ctx);
  resolve_location(ctx);
  put_step(ctx, team, slot, ctx.statement.CELL);
}

// Kind 5: column 4 in minutes, written in tenths through NUMTXT (so a
// negative number loses its minus sign).
void minutes_argument(Context& ctx, TeamGroup& team, long slot) {
  put_step(ctx, team, slot, numtxt_double(text_value(ctx.statement.FLD[4]) * 10));
}

// Kind 6: the loop marker takes no slot; the next step is where the list
// repeats from.
void loop_marker(Context&, TeamGroup& team, long) {
  team.LOOPTO = team.STEPS - 1;
  team.STEPS--;
}

// Kind 7: column 4 an order, as its number (the row in table 9), not its
// text.
void order_argument(Context& ctx, TeamGroup& team, long slot) {
  put_step(ctx, team, slot, whole_text(find_order(*ctx.lib, ctx.statement, ctx.statement.FLD[4], 4, ctx.diag).row));
}

// Kind 8: column 4 a global (never reported: an absent name writes the row
// the last look-up left).
void global_argument(Context& ctx, TeamGroup& team, long slot) {
  long number = find_global(ctx.names, ctx.statement, ctx.statement.FLD[4]);
  check_global(ctx, number);
  put_step(ctx, team, slot, whole_text(number));
}

// Kind 9: column 4 a target kind (its row in table 10).
void target_argument(Context& ctx, TeamGroup& team, long slot) {
  put_step(ctx, team, slot, whole_text(find_target_kind(*ctx.lib, ctx.statement, ctx.statement.FLD[4], 4, ctx.diag)));
}

using StepKind = void (*)(Context&, TeamGroup&, long);

// The handlers by kind number.
const StepKind kStepKinds[] = {
    no_argument,        // 0
    owner_argument,     // 1
    waypoint_argument,  // 2
    formation_argument, // 3
    cell_argument,      // 4
    minutes_argument,   // 5
    loop_marker,        // 6
    order_argument,     // 7
    global_argument,    // 8
    target_argument,    // 9
};
static_assert(std::size(kStepKinds) == kStepKindTarget + 1, "a handler for every step kind");

}  // namespace

void compile_step_kind(Context& ctx, TeamGroup& team, long kind, long slot) {
  if (kind < 0 || kind >= static_cast<long>(std::size(kStepKinds))) return;
  kStepKinds[kind](ctx, team, slot);
}

}  // namespace tolk
