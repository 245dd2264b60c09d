#include "library/game_names.h"

#include "library/game_ini.h"

namespace tolk {

namespace {

// The game's theaters, in the order of their numbers 0 to 2.
const char* const kTheaters[] = {"TEMPERATE", "SNOW", "INTERIOR"};

// The keys of "[Basic]" that name a movie.
const char* const kMovieKeys[] = {"Intro", "Brief", "Win",  "Win2",
                                  "Win3",  "Win4",  "Lose", "Action"};

// The movies 0 to 100 in the order of their numbers (those of the
// re-release from 101 on have no name that TOLK knows).
const char* const kMovies[] = {
    "AAGUN",    "MIG",      "SFROZEN",  "AIRFIELD", "BATTLE",   "BMAP",     "BOMBRUN",
    "DPTHCHRG", "GRVESTNE", "MONTPASS", "MTNKFACT", "CRONTEST", "OILDRUM",  "ALLIEND",
    "RADRRAID", "SHIPYARD", "SHORBOMB", "SITDUCK",  "SLNTSRVC", "SNOWBASE", "EXECUTE",
    "REDINTRO", "NUKESTOK", "V2ROCKET", "SEARCH",   "BINOC",    "ELEVATOR", "FROZEN",
    "MCV",      "SHIPSINK", "SOVMCV",   "TRINITY",  "ALLYMORF", "APCESCPE", "BRDGTILT",
    "CRONFAIL", "STRAFE",   "DESTROYR", "DOUBLE",   "FLARE",    "SNSTRAFE", "LANDING",
    "ONTHPRWL", "OVERRUN",  "SNOWBOMB", "SOVCEMET", "TAKE_OFF", "TESLA",    "SOVIET8",
    "SPOTTER",  "ALLY1",    "ALLY2",    "ALLY4",    "SOVFINAL", "ASSESS",   "SOVIET10",
    "DUD",      "MCV_LAND", "MCVBRDGE", "PERISCOP", "SHORBOM1", "SHORBOM2", "SOVBATL",
    "SOVTSTAR", "AFTRMATH", "SOVIET11", "MASASSLT", "ENGLISH",  "SOVIET1",  "SOVIET2",
    "SOVIET3",  "SOVIET4",  "SOVIET5",  "SOVIET6",  "SOVIET7",  "PROLOG",   "AVERTED",
    "COUNTDWN", "MOVINGIN", "ALLY10",   "ALLY12",   "ALLY5",    "ALLY6",    "ALLY8",
    "TANYA1",   "TANYA2",   "ALLY10B",  "ALLY11",   "ALLY14",   "ALLY9",    "SPY",
    "TOOFAR",   "SOVIET12", "SOVIET13", "SOVIET9",  "BEACHEAD", "SOVIET14", "SIZZLE",
    "SIZZLE2",  "ANTEND",   "ANTINTRO"};

// The name of no movie.
const char kNoMovie[] = "<none>";

// The keys the game reads in "[Basic]" and in a house section.
const char* const kBasicKeys[] = {
    "Name",          "Intro",     "Brief",      "Win",          "Win2",
    "Win3",          "Win4",      "Lose",       "Action",       "Player",
    "NewINIFormat",  "ToCarryOver", "ToInherit", "TimerInherit", "EndOfGame",
    "CivEvac",       "NoSpyPlane", "SkipScore", "OneTimeOnly",  "SkipMapSelect",
    "TruckCrate",    "FillSilos", "Theme",      "CarryOverMoney", "CarryOverCap",
    "Percent",       "Official"};
const char* const kHouseKeys[] = {"Credits",     "Edge",       "Allies",  "TechLevel",
                                  "IQ",          "MaxBuilding", "MaxUnit", "MaxInfantry",
                                  "MaxVessel",   "PlayerControl"};

// The sections of objects that a source gives in the game's own form (the
// library names the others). "[OVERLAY]" is left out: the game reads a
// section named exactly "Overlay" too.
const char* const kObjectSections[] = {"AIRCRAFT", "SMUDGE"};

template <size_t N>
bool listed_in_any_case(const char* const (&list)[N], const std::string& name) {
  for (const char* entry : list)
    if (equal_ignoring_case(name, entry)) return true;
  return false;
}

template <size_t N>
std::string spelling_in(const char* const (&list)[N], const std::string& key) {
  for (const char* entry : list)
    if (key != entry && equal_ignoring_case(key, entry)) return entry;
  return std::string();
}

}  // namespace

bool game_theater(const std::string& name) { return listed_in_any_case(kTheaters, name); }

bool game_section_miscased(const std::string& name) {
  return !spelling_in(kObjectSections, name).empty();
}

bool game_movie_key(const std::string& key) {
  for (const char* entry : kMovieKeys)
    if (key == entry) return true;
  return false;
}

bool game_movie(const std::string& name) {
  return equal_ignoring_case(name, kNoMovie) || listed_in_any_case(kMovies, name);
}

std::string game_key_spelling(const std::string& key, bool house) {
  return house ? spelling_in(kHouseKeys, key) : spelling_in(kBasicKeys, key);
}

}  // namespace tolk
