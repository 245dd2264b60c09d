#include "source/game_notes.h"

#include "core/clause_kinds.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "library/game_ini.h"
#include "library/game_table.h"
#include "common/keyword_match.h"
#include "common/look_ups.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The first row from 0 to `last` of `names` that equals `name`; -1 when none.
long row_of(const Table<std::string>& names, const std::string& name, long last) {
  for (long i = 0; i <= last && i <= names.upper(); i++)
    if (names[i] == name) return i;
  return -1;
}

// The number of the global of column 4 among the stored ones; 0 when none.
long global_number(const Context& ctx) {
  long stored = ctx.names.NGLOB < ctx.names.GNAM.upper() ? ctx.names.NGLOB : ctx.names.GNAM.upper();
  for (long i = 1; i <= stored; i++)
    if (ctx.names.GNAM[i] == ctx.statement.FLD[4]) return i;
  return 0;
}

void note_global(Context& ctx, int use) {
  long g = global_number(ctx);
  if (g > 0 && ctx.game.global_use.holds(g)) ctx.game.global_use[g] |= use;
}

void note_event(Context& ctx) {
  long row = row_of(ctx.lib->ENAM, ctx.statement.FLD[3], kLastEventRow);
  if (row < 0) return;
  GameCheckState& game = ctx.game;
  if (game.current_trigger >= 0 && !game_row(ctx, kGameAttachedEvent + row))
    game.self_watching.insert(game.current_trigger);
  if (ctx.lib->EKND[row] == kEventKindTeamType) game.team_refs.insert(ctx.statement.FLD[4]);
  if (row == kEventGlobalSet || row == kEventGlobalClear) note_global(ctx, kGlobalTested);
}

void note_action(Context& ctx) {
  long row = row_of(ctx.lib->ANAM, ctx.statement.FLD[3], kLastActionRow);
  if (row < 0) return;
  const Table<std::string>& FLD = ctx.statement.FLD;
  GameCheckState& game = ctx.game;
  long kind = ctx.lib->AKND[row];
  if (kind == kActionKindTeamType) game.team_refs.insert(FLD[4]);
  if (kind == kActionKindPlaceAndTeam)
    game.team_refs.insert(FLD[8] + FLD[9] + FLD[10] + FLD[11]);
  if (kind == kActionKindTrigger) game.trigger_refs.insert(FLD[4]);
  if (row == kActionSetGlobal) note_global(ctx, kGlobalSet);
  if (row == kActionClearGlobal) note_global(ctx, kGlobalCleared);
}

}  // namespace

void note_header(Context& ctx, const std::string& line) {
  if (!game_checks_on(ctx)) return;
  std::string name;
  ctx.game.in_basic = game_section_name(line, name) && name == kGameBasicSection;
  if (ctx.game.in_basic) ctx.game.basic_seen = true;
}

void note_passed_line(Context& ctx, const std::string& line) {
  if (!game_checks_on(ctx) || !ctx.game.in_basic) return;
  GameEntry entry = game_entry(line);
  if (entry.is_entry && entry.key == kGameFormatKey) ctx.game.basic_format_seen = true;
}

void note_statement(Context& ctx, long last_trigger, const KeywordMatch& kw) {
  if (!game_checks_on(ctx)) return;
  GameCheckState& game = ctx.game;
  // A header makes the trigger it numbers current, or none (as TRIGSYM).
  if (kw.is(kKwTrigger)) game.current_trigger = ctx.names.NTRIG > last_trigger ? ctx.names.NTRIG : -1;
  if (kw.is(kKwEvent) || kw.is(kKwAnd) || kw.is(kKwOr)) note_event(ctx);
  if (kw.is(kKwAction)) note_action(ctx);
  if (kw.is(kKwStep) && same_text(ctx.statement.FLD[3], ctx.lib->TMNAM[kTeamMissionSetGlobal]))
    note_global(ctx, kGlobalSet);
  // Objects, team members and cells after a header carry its trigger.
  bool carries = kw.is(kKwItem) || kw.is(kKwTeam) || kw.is(kKwCell);
  // The statements after a header carry the same trigger: it is put in
  // once, not once for each of them.
  if (carries && game.current_trigger >= 0 && game.current_trigger != game.last_attached) {
    game.attached.insert(game.current_trigger);
    game.last_attached = game.current_trigger;
  }
}

}  // namespace tolk
