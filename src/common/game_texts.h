// The texts that the game will find for an action that shows one: those of
// the section "[Tutorial]" of the folder's TUTORIAL.INI, which the game reads
// when it starts, and the source's own texts, which the run merges into
// that file.
#pragma once

namespace tolk {

struct Context;

// Reads the numbers of the texts of "[Tutorial]" in the folder's
// TUTORIAL.INI as the game reads them (keys in plain decimal without
// leading zeros, a text after the "="), and which of their lines are longer
// than row kGameLineLength; nothing when the file cannot be opened (a file
// that is there but cannot be read leaves the reason in
// ctx.game.tutorial_unreadable). A failure names the file.
void read_tutorial_texts(Context& ctx);

// Text `n` as TUTORIAL.INI gives it (the source giving none to take its
// place): message 29 at `column`, with the file's name and line, when its
// line is longer than the game reads.
void check_tutorial_line(Context& ctx, long n, long column);

// Whether the game finds text `n`: TUTORIAL.INI holds "[Tutorial]" and
// either the section or the source gives text n.
bool game_has_text(const Context& ctx, long n);

}  // namespace tolk
