// The library's tables read backwards: for a number or a text of the
// mission file, the word that a statement writes so that the compiler's own
// look-up finds that very row. Every answer is checked against the look-up
// itself (an earlier row with the same word would win), so a word given
// here always compiles into the number it stands for. Empty when the library
// has no such word.
#pragma once

#include <string>

namespace tolk {

struct Context;

// The owner name of house `row` (table 7).
std::string owner_word(Context& ctx, long row);
// The house whose game spelling is `text`, in any letter case (the game
// compares house names so); -1 when none has an owner name.
long house_of_text(Context& ctx, const std::string& text);
// The order name whose game spelling is `text`, in any letter case.
std::string order_word_of_text(Context& ctx, const std::string& text);
// The order name of order number `row` (table 9).
std::string order_word(Context& ctx, long row);
// The name of the object type whose game name is `text` (any letter case)
// and whose category is among `categories` (CategoryBit).
std::string type_word_of_text(Context& ctx, const std::string& text, long categories);
// The name of the object type of `categories` whose number within its class
// is `number` (its row modulo 100).
std::string type_word_of_number(Context& ctx, long number, long categories);
// The game name (TYNAM) of the type that `word` names.
std::string type_game_name(Context& ctx, const std::string& word);
// The names of event, action and team mission rows (tables 12, 13, 14).
std::string event_word(Context& ctx, long row);
std::string action_word(Context& ctx, long row);
std::string mission_word(Context& ctx, long row);
// The names of special weapons, target kinds, formations (tables 8, 10, 11)
// and the sixteen directions (table 6, rows 0 to 15).
std::string weapon_word(Context& ctx, long row);
std::string target_word(Context& ctx, long row);
std::string formation_word(Context& ctx, long row);
std::string direction_word(Context& ctx, long row);
// The first row of table 14 of `kind` whose name the look-up finds; -1 when
// there is none.
long mission_row_of_kind(Context& ctx, long kind);

}  // namespace tolk
