/*
 * Finds the word for a table row or a game spelling, and gives it only when the search for that
 * word leads back to the same row. Functions that take a row test it against the limits of its
 * kind and pass it to `checked`; object types go through `checked_type`, which uses their own
 * search. Look-ups by game text find the row first, ignoring letter case, then ask for that row's
 * word.
 */
#include "import/library_words.h"

#include "common/look_ups.h"
#include "core/context.h"
#include "library/number_text.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

// The row that the compiler's look-up finds for `table`(row), searched as
// that look-up searches: rows `first` to `last`.
struct Range {
  long first, last;
};

// `table`(row) when the look-up finds that row for it.
std::string checked(const Table<std::string>& table, long row, Range range) {
  if (!table.holds(row) || table[row].empty()) return std::string();
  // With the same word in rows 2 and 5 the search stops at 2, so row 2 gets its word and row 5 an
  // empty string.
  return first_row(table, table[row], range.first, range.last) == row ? table[row]
                                                                       : std::string();
}

// `table`(row) when the object type look-up finds that row for it.
std::string checked_type(const Context& ctx, const Table<std::string>& table, long row) {
  if (!table.holds(row) || table[row].empty()) return std::string();
  SourceStatement statement;
  return search_object_type(*ctx.lib, statement, table[row]) == row ? table[row]
                                                                    : std::string();
}

bool same_letters(const std::string& a, const std::string& b) {
  return to_upper(a) == to_upper(b);
}

// The category bit of row `row` of table 15 (0 outside the categories).
long category_bit(const Context& ctx, long row) { return type_category_bit(*ctx.lib, row); }

// The word for row `row` of table 15: its second name, else its game name,
// whichever the look-up finds.
std::string type_word(Context& ctx, long row) {
  // Empty here can also mean that TYNAM2 has a word which leads to another row; the fallback
  // covers both cases.
  std::string word = checked_type(ctx, ctx.lib->TYNAM2, row);
  return word.empty() ? checked_type(ctx, ctx.lib->TYNAM, row) : word;
}

}  // namespace

std::string owner_word(Context& ctx, long row) {
  if (row < 0 || row > kLastOwnerRow) return std::string();
  return checked(ctx.lib->HNAM, row, {0, kLastOwnerRow});
}

long house_of_text(Context& ctx, const std::string& text) {
  // The first row with this spelling decides: when its owner name fails the check the answer is
  // -1, and later rows are not tried.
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
  return checked(ctx.lib->MNAM, row, {0, kLastOrderRow});
}

std::string type_word_of_text(Context& ctx, const std::string& text, long categories) {
  // The category is part of the match, so a row with the same spelling in another category is
  // passed over and the search goes on.
  for (long row = 0; row <= kLastObjectTypeRow; row++)
    if (!ctx.lib->TYNAM[row].empty() && same_letters(ctx.lib->TYNAM[row], text) &&
        (category_bit(ctx, row) & categories) != 0)
      return type_word(ctx, row);
  return std::string();
}

std::string type_word_of_number(Context& ctx, long number, long categories) {
  if (number < 0) return std::string();
  // Number 7 tries rows 7, 107, 207 and so on, and the first in a wanted category decides; a
  // number above 99 matches no row.
  for (long row = 0; row <= kLastObjectTypeRow; row++)
    if (row % 100 == number && (category_bit(ctx, row) & categories) != 0)
      return type_word(ctx, row);
  return std::string();
}

std::string type_game_name(Context& ctx, const std::string& word) {
  SourceStatement statement;
  // The row found is used as an index directly, so `word` has to be one the look-up knows, such as
  // a non-empty answer of `type_word`.
  return ctx.lib->TYNAM[search_object_type(*ctx.lib, statement, word)];
}

std::string event_word(Context& ctx, long row) {
  if (row < 0 || row > kLastEventRow) return std::string();
  return checked(ctx.lib->ENAM, row, {0, kLastEventRow});
}

std::string action_word(Context& ctx, long row) {
  if (row < 0 || row > kLastActionRow) return std::string();
  return checked(ctx.lib->ANAM, row, {0, kLastActionRow});
}

std::string mission_word(Context& ctx, long row) {
  if (row < 0 || row > kLastTeamMissionRow) return std::string();
  return checked(ctx.lib->TMNAM, row, {0, kLastTeamMissionRow});
}

std::string weapon_word(Context& ctx, long row) {
  if (row < 0 || row > kLastSpecialWeaponRow) return std::string();
  return checked(ctx.lib->L8NAM, row, {0, kLastSpecialWeaponRow});
}

std::string target_word(Context& ctx, long row) {
  if (row < kFirstTargetKindRow || row > kLastTargetKindRow) return std::string();
  // The search starts at the first target kind, so a lower row with the same word cannot win.
  return checked(ctx.lib->L10NAM, row, {kFirstTargetKindRow, kLastTargetKindRow});
}

std::string formation_word(Context& ctx, long row) {
  if (row < 0 || row > kLastFormationRow) return std::string();
  return checked(ctx.lib->L11NAM, row, {0, kLastFormationRow});
}

std::string direction_word(Context& ctx, long row) {
  if (row < 0 || row > kLastDirectionRow) return std::string();
  return checked(ctx.lib->DNAM, row, {0, kLastDirectionRow});
}

long mission_row_of_kind(Context& ctx, long kind) {
  // A row of this kind whose name is empty or leads to another row is skipped, and a later row can
  // still answer.
  for (long row = 0; row <= kLastTeamMissionRow && row <= ctx.lib->TMKND.upper(); row++)
    if (ctx.lib->TMKND[row] == kind && !mission_word(ctx, row).empty()) return row;
  return -1;
}

}  // namespace tolk
