// Names that the game reads by their spelling and that TOLK's library does
// not list: the theaters of "[Map]", the movies of "[Basic]", the keys of
// "[Basic]" and of a house section as the game spells them (the game finds
// keys by their exact bytes), and the object sections that a source writes
// in the game's form. The game's checks compare with them.
#pragma once

#include <string>

namespace tolk {

// Whether `name` is a theater of the game (TEMPERATE, SNOW, INTERIOR), in
// any case; the game takes TEMPERATE for every other name.
bool game_theater(const std::string& name);

// Whether `key` of "[Basic]" names a movie (Intro, Brief, Win, Win2, Win3,
// Win4, Lose, Action), spelled as the game spells it.
bool game_movie_key(const std::string& key);

// Whether `name` is a movie of the game or "<none>", in any case; the game
// plays nothing for another name.
bool game_movie(const std::string& name);

// The game's spelling of `key` when it is a key of "[Basic]" (or, with
// `house`, of a house section) in another case ("player" for "Player"); an
// empty text when `key` is spelled as the game spells it or is none of
// those keys.
std::string game_key_spelling(const std::string& key, bool house);

// Whether the section `name` is, in another case, one that the game reads
// and TOLK's library does not name ("Aircraft" for "AIRCRAFT", "smudge"
// for "SMUDGE"): the game ignores it.
bool game_section_miscased(const std::string& name);

}  // namespace tolk
