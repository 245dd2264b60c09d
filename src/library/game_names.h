// Names that the game reads by their spelling and that TOLK's library does
// not list: the theaters of "[Map]", the movies of "[Basic]", and the keys
// of "[Basic]" and of a house section as the game spells them (the game
// finds keys by their exact bytes). The game's checks compare with them.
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

}  // namespace tolk
