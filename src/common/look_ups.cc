#include "common/look_ups.h"

#include <algorithm>

#include "common/diagnostics.h"
#include "core/context.h"
#include "core/messages.h"
#include "library/number_text.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The first entry from `first` to `last` of `keys` that equals `name`
// exactly becomes ctx.statement.HIT. Entries beyond the table are never searched.
bool search(Context& ctx, const Table<std::string>& keys,
            const std::string& name, long first, long last) {
  last = std::min(last, keys.upper());
  if (first > last) return false;
  // The entries first to last are within the table: checked once.
  const std::string* entries = &keys[first];
  for (long i = first; i <= last; i++) {
    if (same_text(entries[i - first], name)) {
      ctx.statement.HIT = i;
      return true;
    }
  }
  return false;
}

// The model of every look-up: search, and report `message` at `column` when
// the word is absent.
long look_up(Context& ctx, const Table<std::string>& keys,
             const std::string& name, long column, long first, long last,
             long message) {
  if (!search(ctx, keys, name, first, last)) report_at(ctx, column, message);
  return ctx.statement.HIT;
}

// A look-up that also gives the display text of the entry found.
bool translate(Context& ctx, const Table<std::string>& keys,
               const Table<std::string>& display, const std::string& name,
               long last, Translation& result) {
  bool found = search(ctx, keys, name, 0, last);
  result = {ctx.statement.HIT, found ? display[ctx.statement.HIT] : name, found};
  return found;
}

// The first row of table 15 whose second or first name is `name` becomes
// ctx.statement.HIT, which is 0 when none is.
// (The library's index of the two names holds the answer of a search of
// rows 0 to kLastObjectTypeRow in order.)
bool scan_object_types(Context& ctx, const std::string& name) {
  const std::unordered_map<std::string, long>& rows = ctx.lib->object_type_rows;
  auto found = rows.find(name);
  ctx.statement.HIT = found == rows.end() ? 0 : found->second;
  return found != rows.end();
}

}  // namespace

long search_object_type(Context& ctx, const std::string& name) {
  scan_object_types(ctx, name);
  return ctx.statement.HIT;
}

long type_category_bit(const Library& lib, long row) {
  long digit = whole_part(lib.TYCAT[row] / 100.0);
  return digit >= 1 && digit <= 5 ? 1L << (digit - 1) : 0;
}

long find_object_type(Context& ctx, const std::string& name, long column,
                      long categories) {
  if (!scan_object_types(ctx, name)) {
    report_at(ctx, column, kMsgUnknownObjectType);
    return ctx.statement.HIT;
  }
  if ((type_category_bit(*ctx.lib, ctx.statement.HIT) & categories) == 0) report_at(ctx, column, kMsgWrongObjectType);
  return ctx.statement.HIT;
}

long find_direction(Context& ctx, const std::string& name, long column) {
  ctx.statement.HIT = 0;
  return look_up(ctx, ctx.lib->DNAM, name, column, 0, kLastDirectionRow,
                 kMsgUnknownDirection);
}

namespace {

// The first entry of `name` in `names` from 0 to `last` (never beyond the
// table), -1 when none: the index of those entries, made again when `last`
// is not the count it was made for.
long first_named(const Table<std::string>& names, long last,
                 std::unordered_map<std::string, long>& rows, long& rows_count,
                 const std::string& name) {
  if (rows_count != last) {
    rows.clear();
    long end = std::min(last, names.upper());
    // The first entry of a name stays: a later one is not put in.
    for (long i = 0; i <= end; i++) rows.emplace(names[i], i);
    rows_count = last;
  }
  auto found = rows.find(name);
  return found == rows.end() ? -1 : found->second;
}

// HIT := `row` (-1: none), reported at `column` when there is none.
long found_or_told(Context& ctx, long row, long column, long message) {
  ctx.statement.HIT = row;
  if (row < 0) report_at(ctx, column, message);
  return ctx.statement.HIT;
}

}  // namespace

long first_trigger_named(Context& ctx, const std::string& name) {
  NameTables& names = ctx.names;
  return first_named(names.TNAM, names.NTRIG, names.trigger_rows, names.trigger_rows_count, name);
}

long first_team_type_named(Context& ctx, const std::string& name) {
  NameTables& names = ctx.names;
  return first_named(names.TTNAM, names.NTT, names.team_type_rows, names.team_type_rows_count,
                     name);
}

long find_trigger(Context& ctx, const std::string& name, long column) {
  return found_or_told(ctx, first_trigger_named(ctx, name), column, kMsgUnknownTrigger);
}

long find_team_type(Context& ctx, const std::string& name, long column) {
  return found_or_told(ctx, first_team_type_named(ctx, name), column, kMsgUnknownTeamType);
}

Translation find_order(Context& ctx, const std::string& name, long column) {
  Translation result;
  if (!translate(ctx, ctx.lib->MNAM, ctx.lib->MTXT, name, kLastOrderRow, result))
    report_at(ctx, column, kMsgUnknownOrder);
  return result;
}

// The report follows the source column as read, not the word: a column left
// blank (filled from the line before or from a default) is never unknown.
Translation find_owner(Context& ctx, const std::string& name, long column) {
  Translation result;
  if (translate(ctx, ctx.lib->HNAM, ctx.lib->HTXT, name, kLastOwnerRow, result))
    return result;
  size_t from = 0, length = 0;
  column_span(ctx.statement.line, ctx.lib->COLS[column], ctx.lib->COLW[column], from, length);
  if (length > 0) report_at(ctx, column, kMsgUnknownOwner);
  return result;
}

long find_team_mission(Context& ctx, const std::string& name, long column) {
  return look_up(ctx, ctx.lib->TMNAM, name, column, 0, kLastTeamMissionRow,
                 kMsgUnknownTeamMission);
}

long find_target_kind(Context& ctx, const std::string& name, long column) {
  return look_up(ctx, ctx.lib->L10NAM, name, column, kFirstTargetKindRow,
                 kLastTargetKindRow, kMsgUnknownTargetKind);
}

long find_formation(Context& ctx, const std::string& name, long column) {
  return look_up(ctx, ctx.lib->L11NAM, name, column, 0, kLastFormationRow,
                 kMsgUnknownFormation);
}

long find_special_weapon(Context& ctx, const std::string& name, long column) {
  return look_up(ctx, ctx.lib->L8NAM, name, column, 0, kLastSpecialWeaponRow,
                 kMsgUnknownSpecialWeapon);
}

long find_event(Context& ctx, const std::string& name, long column) {
  return look_up(ctx, ctx.lib->ENAM, name, column, 0, kLastEventRow,
                 kMsgUnknownEvent);
}

long find_action(Context& ctx, const std::string& name, long column) {
  return look_up(ctx, ctx.lib->ANAM, name, column, 0, kLastActionRow,
                 kMsgUnknownAction);
}

long find_global(Context& ctx, const std::string& name) {
  search(ctx, ctx.names.GNAM, name, 1, ctx.names.NGLOB);
  return ctx.statement.HIT;
}

}  // namespace tolk
