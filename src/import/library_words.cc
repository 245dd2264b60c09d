#include "import/library_words.h"

#include "common/look_ups.h"
#include "core/context.h"
#include "library/number_text.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The compiler's look-ups report at a column; an import runs outside the
// second pass, so nothing is reported.
constexpr long kNoColumn = 0;

using LookUp = long (*)(Context&, const std::string&, long);

// `table`(row) when the look-up finds that row for it.
std::string checked(Context& ctx, const Table<std::string>& table, long row,
                    LookUp look_up) {
  if (!table.holds(row) || table[row].empty()) return std::string();
  return look_up(ctx, table[row], kNoColumn) == row ? table[row] : std::string();
}

long owner_row(Context& ctx, const std::string& name, long column) {
  return find_owner(ctx, name, column).row;
}

long order_row(Context& ctx, const std::string& name, long column) {
  return find_order(ctx, name, column).row;
}

long type_row(Context& ctx, const std::string& name, long) {
  return search_object_type(ctx, name);
}

bool same_letters(const std::string& a, const std::string& b) {
  return to_upper(a) == to_upper(b);
}

// The category bit of row `row` of table 15 (0 outside the categories).
long category_bit(const Context& ctx, long row) { return type_category_bit(*ctx.lib, row); }

// The word for row `row` of table 15: its second name, else its game name,
// whichever the look-up finds.
std::string type_word(Context& ctx, long row) {
  std::string word = checked(ctx, ctx.lib->TYNAM2, row, type_row);
  return word.empty() ? checked(ctx, ctx.lib->TYNAM, row, type_row) : word;
}

}  // namespace

std::string owner_word(Context& ctx, long row) {
  if (row < 0 || row > kLastOwnerRow) return std::string();
  return checked(ctx, ctx.lib->HNAM, row, owner_row);
}

long house_of_text(Context& ctx, const std::string& text) {
  for (long row = 0; row <= kLastOwnerRow && row <= ctx.lib->HTXT.upper(); row++)
    if (!ctx.lib->HTXT[row].empty() && same_letters(ctx.lib->HTXT[row], text))
      return owner_word(ctx, row).empty() ? -1 : row;
  return -1;
}

std::string order_word_of_text(Context& ctx, const std::string& text) {
  for (long row = 0; row <= kLastOrderRow && row <= ctx.lib->MTXT.upper(); row++)
    if (!ctx.lib->MTXT[row].empty() && same_letters(ctx.lib->MTXT[row], text))
      return order_word(ctx, row);
  return std::string();
}

std::string order_word(Context& ctx, long row) {
  if (row < 0 || row > kLastOrderRow) return std::string();
  return checked(ctx, ctx.lib->MNAM, row, order_row);
}

std::string type_word_of_text(Context& ctx, const std::string& text, long categories) {
  for (long row = 0; row <= kLastObjectTypeRow; row++)
    if (!ctx.lib->TYNAM[row].empty() && same_letters(ctx.lib->TYNAM[row], text) &&
        (category_bit(ctx, row) & categories) != 0)
      return type_word(ctx, row);
  return std::string();
}

std::string type_word_of_number(Context& ctx, long number, long categories) {
  if (number < 0) return std::string();
  for (long row = 0; row <= kLastObjectTypeRow; row++)
    if (row % 100 == number && (category_bit(ctx, row) & categories) != 0)
      return type_word(ctx, row);
  return std::string();
}

std::string type_game_name(Context& ctx, const std::string& word) {
  return ctx.lib->TYNAM[search_object_type(ctx, word)];
}

std::string event_word(Context& ctx, long row) {
  if (row < 0 || row > kLastEventRow) return std::string();
  return checked(ctx, ctx.lib->ENAM, row, find_event);
}

std::string action_word(Context& ctx, long row) {
  if (row < 0 || row > kLastActionRow) return std::string();
  return checked(ctx, ctx.lib->ANAM, row, find_action);
}

std::string mission_word(Context& ctx, long row) {
  if (row < 0 || row > kLastTeamMissionRow) return std::string();
  return checked(ctx, ctx.lib->TMNAM, row, find_team_mission);
}

std::string weapon_word(Context& ctx, long row) {
  if (row < 0 || row > kLastSpecialWeaponRow) return std::string();
  return checked(ctx, ctx.lib->L8NAM, row, find_special_weapon);
}

std::string target_word(Context& ctx, long row) {
  if (row < kFirstTargetKindRow || row > kLastTargetKindRow) return std::string();
  return checked(ctx, ctx.lib->L10NAM, row, find_target_kind);
}

std::string formation_word(Context& ctx, long row) {
  if (row < 0 || row > kLastFormationRow) return std::string();
  return checked(ctx, ctx.lib->L11NAM, row, find_formation);
}

std::string direction_word(Context& ctx, long row) {
  if (row < 0 || row > kLastDirectionRow) return std::string();
  return checked(ctx, ctx.lib->DNAM, row, find_direction);
}

long mission_row_of_kind(Context& ctx, long kind) {
  for (long row = 0; row <= kLastTeamMissionRow && row <= ctx.lib->TMKND.upper(); row++)
    if (ctx.lib->TMKND[row] == kind && !mission_word(ctx, row).empty()) return row;
  return -1;
}

}  // namespace tolk
