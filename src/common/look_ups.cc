#include "common/look_ups.h"

#include <algorithm>

#include "common/diagnostics.h"
#include "common/near_names.h"
#include "core/context.h"
#include "core/messages.h"
#include "library/number_text.h"
#include "library/text_helpers.h"

namespace tolk {

long first_row(const Table<std::string>& keys, const std::string& name, long first, long last) {
  last = std::min(last, keys.upper());
  if (first > last) return -1;
  // The entries first to last are within the table: checked once.
  const std::string* entries = &keys[first];
  for (long i = first; i <= last; i++)
    if (same_text(entries[i - first], name)) return i;
  return -1;
}

std::vector<std::string> near_names_of(const Table<std::string>& keys, const std::string& name,
                                       long first, long last) {
  NearNames near(name);
  for (long i = std::max(first, 0L); i <= std::min(last, keys.upper()); i++) near.offer(keys[i]);
  return near.nearest();
}

void report_unknown(const Library& lib, const SourceStatement& statement,
                    Diagnostics& diagnostics, long column, long message,
                    const std::vector<std::string>& near) {
  if (!reports(lib, diagnostics, message)) return;
  Diagnostic diagnostic = diagnostic_at(lib, statement, column, message);
  std::string note = did_you_mean(near);
  if (!note.empty()) diagnostic.notes.push_back(note);
  if (near.size() == 1) diagnostic.fix = near.front();
  report(lib, diagnostics, std::move(diagnostic));
}

namespace {

// The first entry from `first` to `last` of `keys` that equals `name`
// exactly becomes the statement's HIT. Entries beyond the table are never
// searched.
bool search(SourceStatement& statement, const Table<std::string>& keys,
            const std::string& name, long first, long last) {
  long row = first_row(keys, name, first, last);
  if (row < 0) return false;
  statement.HIT = row;
  return true;
}

// The model of every look-up: search, and report `message` at `column` with
// the nearest names of the range when the word is absent.
long look_up(const Library& lib, SourceStatement& statement, Diagnostics& diagnostics,
             const Table<std::string>& keys, const std::string& name, long column,
             long first, long last, long message) {
  if (!search(statement, keys, name, first, last) && reports(lib, diagnostics, message))
    report_unknown(lib, statement, diagnostics, column, message,
                   near_names_of(keys, name, first, last));
  return statement.HIT;
}

// A look-up that also gives the display text of the entry found.
bool translate(SourceStatement& statement, const Table<std::string>& keys,
               const Table<std::string>& display, const std::string& name,
               long last, Translation& result) {
  bool found = search(statement, keys, name, 0, last);
  result = {statement.HIT, found ? display[statement.HIT] : name, found};
  return found;
}

// The first row of table 15 whose second or first name is `name` becomes
// the statement's HIT, which is 0 when none is.
// (The library's index of the two names holds the answer of a search of
// rows 0 to kLastObjectTypeRow in order.)
bool scan_object_types(const Library& lib, SourceStatement& statement, const std::string& name) {
  const std::unordered_map<std::string, long>& rows = lib.object_type_rows;
  auto found = rows.find(name);
  statement.HIT = found == rows.end() ? 0 : found->second;
  return found != rows.end();
}

// The names of table 15 nearest to `name`: its second names and its game
// names, row by row.
std::vector<std::string> near_object_types(const Library& lib, const std::string& name) {
  NearNames near(name);
  long last = std::min({kLastObjectTypeRow, lib.TYNAM.upper(), lib.TYNAM2.upper()});
  for (long row = 0; row <= last; row++) {
    near.offer(lib.TYNAM2[row]);
    near.offer(lib.TYNAM[row]);
  }
  return near.nearest();
}

}  // namespace

long search_object_type(const Library& lib, SourceStatement& statement, const std::string& name) {
  scan_object_types(lib, statement, name);
  return statement.HIT;
}

long type_category_bit(const Library& lib, long row) {
  long digit = whole_part(lib.TYCAT[row] / 100.0);
  return digit >= 1 && digit <= 5 ? 1L << (digit - 1) : 0;
}

long find_object_type(const Library& lib, SourceStatement& statement, const std::string& name,
                      long column, long categories, Diagnostics& diagnostics) {
  if (!scan_object_types(lib, statement, name)) {
    if (reports(lib, diagnostics, kMsgUnknownObjectType))
      report_unknown(lib, statement, diagnostics, column, kMsgUnknownObjectType,
                     near_object_types(lib, name));
    return statement.HIT;
  }
  if ((type_category_bit(lib, statement.HIT) & categories) == 0)
    report_at(lib, statement, diagnostics, column, kMsgWrongObjectType);
  return statement.HIT;
}

long find_direction(const Library& lib, SourceStatement& statement, const std::string& name,
                    long column, Diagnostics& diagnostics) {
  statement.HIT = 0;
  return look_up(lib, statement, diagnostics, lib.DNAM, name, column, 0, kLastDirectionRow,
                 kMsgUnknownDirection);
}

namespace {

// The first entry of `name` in `names` from 0 to `last` (never beyond the
// table), -1 when none: from the index `rows` when it was made for `last`
// entries (index_names), else by a search of the table.
long first_named(const Table<std::string>& names, long last,
                 const std::unordered_map<std::string, long>& rows, long rows_count,
                 const std::string& name) {
  if (rows_count != last) return first_row(names, name, 0, last);
  auto found = rows.find(name);
  return found == rows.end() ? -1 : found->second;
}

// The index of entries 0 to `last` of `names`: each name's first entry.
void index_first_rows(const Table<std::string>& names, long last,
                      std::unordered_map<std::string, long>& rows) {
  rows.clear();
  long end = std::min(last, names.upper());
  // The first entry of a name stays: a later one is not put in.
  for (long i = 0; i <= end; i++) rows.emplace(names[i], i);
}

// HIT := `row` (-1: none); message `message` at `column` with the nearest
// names of `keys` (0 to `last`) when there is none.
long found_or_told(const Library& lib, SourceStatement& statement, Diagnostics& diagnostics,
                   long row, const Table<std::string>& keys, const std::string& name,
                   long last, long column, long message) {
  statement.HIT = row;
  if (row < 0 && reports(lib, diagnostics, message))
    report_unknown(lib, statement, diagnostics, column, message,
                   near_names_of(keys, name, 0, last));
  return statement.HIT;
}

}  // namespace

void index_names(NameTables& names) {
  index_first_rows(names.TNAM, names.NTRIG, names.trigger_rows);
  names.trigger_rows_count = names.NTRIG;
  index_first_rows(names.TTNAM, names.NTT, names.team_type_rows);
  names.team_type_rows_count = names.NTT;
}

long first_trigger_named(const NameTables& names, const std::string& name) {
  return first_named(names.TNAM, names.NTRIG, names.trigger_rows, names.trigger_rows_count, name);
}

long first_team_type_named(const NameTables& names, const std::string& name) {
  return first_named(names.TTNAM, names.NTT, names.team_type_rows, names.team_type_rows_count,
                     name);
}

long find_trigger(const Library& lib, const NameTables& names, SourceStatement& statement,
                  const std::string& name, long column, Diagnostics& diagnostics) {
  return found_or_told(lib, statement, diagnostics, first_trigger_named(names, name), names.TNAM,
                       name, names.NTRIG, column, kMsgUnknownTrigger);
}

long find_team_type(const Library& lib, const NameTables& names, SourceStatement& statement,
                    const std::string& name, long column, Diagnostics& diagnostics) {
  return found_or_told(lib, statement, diagnostics, first_team_type_named(names, name),
                       names.TTNAM, name, names.NTT, column, kMsgUnknownTeamType);
}

Translation find_order(const Library& lib, SourceStatement& statement, const std::string& name,
                       long column, Diagnostics& diagnostics) {
  Translation result;
  if (!translate(statement, lib.MNAM, lib.MTXT, name, kLastOrderRow, result) &&
      reports(lib, diagnostics, kMsgUnknownOrder))
    report_unknown(lib, statement, diagnostics, column, kMsgUnknownOrder,
                   near_names_of(lib.MNAM, name, 0, kLastOrderRow));
  return result;
}

// The report follows the source column as read, not the word: a column left
// blank (filled from the line before or from a default) is never unknown.
Translation find_owner(const Library& lib, SourceStatement& statement, const std::string& name,
                       long column, Diagnostics& diagnostics) {
  Translation result;
  if (translate(statement, lib.HNAM, lib.HTXT, name, kLastOwnerRow, result)) return result;
  if (!reports(lib, diagnostics, kMsgUnknownOwner)) return result;
  size_t from = 0, length = 0;
  column_span(statement.line, lib.COLS[column], lib.COLW[column], from, length);
  if (length > 0)
    report_unknown(lib, statement, diagnostics, column, kMsgUnknownOwner,
                   near_names_of(lib.HNAM, name, 0, kLastOwnerRow));
  return result;
}

long find_team_mission(const Library& lib, SourceStatement& statement, const std::string& name,
                       long column, Diagnostics& diagnostics) {
  return look_up(lib, statement, diagnostics, lib.TMNAM, name, column, 0, kLastTeamMissionRow,
                 kMsgUnknownTeamMission);
}

long find_target_kind(const Library& lib, SourceStatement& statement, const std::string& name,
                      long column, Diagnostics& diagnostics) {
  return look_up(lib, statement, diagnostics, lib.L10NAM, name, column, kFirstTargetKindRow,
                 kLastTargetKindRow, kMsgUnknownTargetKind);
}

long find_formation(const Library& lib, SourceStatement& statement, const std::string& name,
                    long column, Diagnostics& diagnostics) {
  return look_up(lib, statement, diagnostics, lib.L11NAM, name, column, 0, kLastFormationRow,
                 kMsgUnknownFormation);
}

long find_special_weapon(const Library& lib, SourceStatement& statement,
                         const std::string& name, long column, Diagnostics& diagnostics) {
  return look_up(lib, statement, diagnostics, lib.L8NAM, name, column, 0,
                 kLastSpecialWeaponRow, kMsgUnknownSpecialWeapon);
}

long find_event(const Library& lib, SourceStatement& statement, const std::string& name,
                long column, Diagnostics& diagnostics) {
  return look_up(lib, statement, diagnostics, lib.ENAM, name, column, 0, kLastEventRow,
                 kMsgUnknownEvent);
}

long find_action(const Library& lib, SourceStatement& statement, const std::string& name,
                 long column, Diagnostics& diagnostics) {
  return look_up(lib, statement, diagnostics, lib.ANAM, name, column, 0, kLastActionRow,
                 kMsgUnknownAction);
}

long find_global(const NameTables& names, SourceStatement& statement, const std::string& name) {
  search(statement, names.GNAM, name, 1, names.NGLOB);
  return statement.HIT;
}

}  // namespace tolk
