#include "statements/trigger_header.h"

#include "common/diagnostics.h"
#include "common/field_checks.h"
#include "common/game_rules.h"
#include "common/look_ups.h"
#include "library/game_table.h"
#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "statements/trigger_line.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The letters of the flag columns: R semi-persistent, F persistent, O once
// (the default, which changes nothing).
constexpr char kFlagLetters[] = " RFO";
constexpr long kFirstFlagColumn = 4;

// The flag codes of position 1.
constexpr char kOnce[] = "0";
constexpr char kSemiPersistent[] = "1";
constexpr char kPersistent[] = "2";

// A header opens a trigger only when an EVENT or an action follows it.
bool opens_trigger(const Library& lib, const Context& ctx) {
  return same_text(ctx.statement.NEXTKW, lib.KW[kKwEvent]) ||
         same_text(ctx.statement.NEXTKW, lib.KW[kKwAction]);
}

// Message 18 when a trigger opened earlier in this pass has the name of
// column 3; an empty name is never a duplicate. Only the names that the
// trigger table holds are compared.
void test_duplicate(Context& ctx, const TriggerGroup& trigger) {
  const std::string& name = ctx.statement.FLD[3];
  if (name.empty()) return;
  long first = first_trigger_named(ctx.names, name);
  if (first >= 0 && first <= trigger.TRIGNO) report_at(ctx, 3, kMsgDuplicateTrigger);
}

// Checks the letters of columns 4 to 11 (message 14 per column) and gives
// the flag code that the letters found make; F wins over R.
std::string flag_code(Context& ctx) {
  std::string letters;
  for (long k = kFirstFlagColumn; k <= kLastColumn; k++) {
    check_chars(ctx, k, kFlagLetters);
    letters += ctx.statement.FLD[k];
  }
  if (letters.find('F') != std::string::npos) return kPersistent;
  if (letters.find('R') != std::string::npos) return kSemiPersistent;
  return kOnce;
}

// A trigger that springs for nothing: it watches no map, house or game
// state by itself, nothing carries it and no action names it (what the
// first pass saw); not told when a statement went unread (its keyword
// unknown), which might have named it.
void warn_when_unused(Context& ctx, const TriggerGroup& trigger) {
  const GameCheckState& game = ctx.game;
  if (!game_checks_on(ctx) || game.unread_statement ||
      game.self_watching.count(trigger.TRIGNO) > 0 ||
      game.attached.count(trigger.TRIGNO) > 0)
    return;
  const std::string& name = ctx.statement.FLD[3];
  if (!name.empty() && game.trigger_refs.count(name) > 0) return;
  report_warning_at(ctx, 3, kMsgWarnTriggerUnused);
}

}  // namespace

// Column 1 the trigger house, column 3 the trigger's name, columns 4 to 11
// flag letters.
void compile_trigger_header(const Library& lib, Context& ctx, TriggerGroup& trigger) {
  if (!opens_trigger(lib, ctx)) {
    trigger.current.set(kNoTrigger);
    return;
  }
  test_duplicate(ctx, trigger);
  // The first pass counted this trigger unless its table was full; the
  // numbers of both passes run in step, so a trigger it refused finds no
  // number left.
  bool counted = trigger.TRIGNO < ctx.names.NTRIG;
  if (counted) trigger.TRIGNO++;
  trigger.event_slot = kFirstEventSlot - kEventSlotSize;
  trigger.action_slot = kFirstActionSlot - kActionSlotSize;
  std::string flags = flag_code(ctx);

  trigger.open = counted;
  if (!counted) {
    trigger.current.set(kNoTrigger);
    return;
  }
  check_game_count(ctx, 3, static_cast<double>(trigger.TRIGNO), kGameTriggers);
  check_house_column(ctx);
  warn_when_unused(ctx, trigger);
  trigger.current.set(trigger.TRIGNO);
  open_trigger_line(ctx, trigger.TRIGNO);
  ctx.store.OUTV[kFlagValue] = flags;
  ctx.store.OUTV[kHouseValue] = ctx.statement.C1IDX;
}

}  // namespace tolk
