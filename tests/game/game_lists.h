// The game's own lists, in the game's order (their numbers), for the
// checker of the game's reading rules and the mission generator.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace tolk {
namespace testing {

// Cuts the text at white space, so a run of blanks makes no empty word and a text of blanks alone
// gives an empty list. A word cannot hold a blank itself, which is why the order list writes one
// as "_". The words keep their order, since the position of a word serves as its number.
inline std::vector<std::string> game_words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> list;
  for (std::string w; in >> w;) list.push_back(w);
  return list;
}

// Houses 0 to 19.
inline const std::vector<std::string>& game_houses() {
  // Built on the first call and shared by later calls through the reference, as in the functions
  // below. Spain is 0 and Multi8 is 19, the range the reader allows for a house number; a name put
  // in the middle would shift the numbers after it.
  static const std::vector<std::string> list = game_words(
      "Spain Greece USSR England Ukraine Germany France Turkey GoodGuy BadGuy "
      "Neutral Special Multi1 Multi2 Multi3 Multi4 Multi5 Multi6 Multi7 Multi8");
  return list;
}

// Orders 0 to 22 ("_" stands for the blank of "Area Guard").
inline const std::vector<std::string>& game_orders() {
  // listed() in the reader turns the "_" into a blank, so a mission matches with "Area Guard" and
  // not with "Area_Guard".
  static const std::vector<std::string> list = game_words(
      "Sleep Attack Move QMove Retreat Guard Sticky Enter Capture Harvest "
      "Area_Guard Return Stop Ambush Hunt Unload Sabotage Construction Selling "
      "Repair Rescue Missile Harmless");
  return list;
}

// ATEK is 0, TSLA 31 and LAR2 86. The reader repeats such ends as plain numbers (86 for event 19,
// 31 for event 32), so a change of length here needs a change there.
inline const std::vector<std::string>& game_structures() {
  static const std::vector<std::string> list = game_words(
      "ATEK IRON WEAP PDOX PBOX HBOX DOME GAP GUN AGUN FTUR FACT PROC SILO "
      "HPAD SAM AFLD POWR APWR STEK HOSP BARR TENT KENN FIX BIO MISS SYRD "
      "SPEN MSLO FCOM TSLA WEAF FACF SYRF SPEF DOMF SBAG CYCL BRIK BARB WOOD "
      "FENC MINV MINP V01 V02 V03 V04 V05 V06 V07 V08 V09 V10 V11 V12 V13 "
      "V14 V15 V16 V17 V18 V19 V20 V21 V22 V23 V24 V25 V26 V27 V28 V29 V30 "
      "V31 V32 V33 V34 V35 V36 V37 BARL BRL3 QUEE LAR1 LAR2");
  return list;
}

// The walls among the structures: 37 to 42.
inline const std::vector<std::string>& game_walls() {
  static const std::vector<std::string> list = game_words("SBAG CYCL BRIK BARB WOOD FENC");
  return list;
}

// There is no E5, so E6 is number 4 and MECH, the last, is 25, the upper bound of event 21.
inline const std::vector<std::string>& game_infantry() {
  static const std::vector<std::string> list = game_words(
      "E1 E2 E3 E4 E6 E7 SPY THF MEDI GNRL DOG C1 C2 C3 C4 C5 C6 C7 C8 C9 "
      "C10 EINSTEIN DELPHI CHAN SHOK MECH");
  return list;
}

// 4TNK is 0 and STNK 21, the range of event 20.
inline const std::vector<std::string>& game_vehicles() {
  static const std::vector<std::string> list = game_words(
      "4TNK 3TNK 2TNK 1TNK APC MNLY JEEP HARV ARTY MRJ MGG MCV V2RL TRUK "
      "ANT1 ANT2 ANT3 CTNK TTNK QTNK DTRK STNK");
  return list;
}

// TRAN is 0 and HIND 6, the range of event 22.
inline const std::vector<std::string>& game_aircraft() {
  static const std::vector<std::string> list = game_words("TRAN BADR U2 MIG YAK HELI HIND");
  return list;
}

inline const std::vector<std::string>& game_vessels() {
  static const std::vector<std::string> list = game_words("SS DD CA LST PT MSUB CARR");
  return list;
}

// The reader looks up names here, not numbers. T04 and T09 are absent, so a mission that places
// one of them is reported.
inline const std::vector<std::string>& game_terrain() {
  static const std::vector<std::string> list = game_words(
      "T01 T02 T03 T05 T06 T07 T08 T10 T11 T12 T13 T14 T15 T16 T17 TC01 TC02 "
      "TC03 TC04 TC05 ICE01 ICE02 ICE03 ICE04 ICE05 BOXES01 BOXES02 BOXES03 "
      "BOXES04 BOXES05 BOXES06 BOXES07 BOXES08 BOXES09 MINE");
  return list;
}

// Theaters 0 to 2 (the game takes TEMPERATE for any other name).
inline const std::vector<std::string>& game_theaters() {
  static const std::vector<std::string> list = game_words("TEMPERATE SNOW INTERIOR");
  return list;
}

// Movies 0 to 100 by name (101 to 123 of the re-release have no name here).
inline const std::vector<std::string>& game_movies() {
  // TAKE_OFF and MCV_LAND hold a real underscore, so these names must be compared as written and
  // not through listed().
  static const std::vector<std::string> list = game_words(
      "AAGUN MIG SFROZEN AIRFIELD BATTLE BMAP BOMBRUN DPTHCHRG GRVESTNE MONTPASS "
      "MTNKFACT CRONTEST OILDRUM ALLIEND RADRRAID SHIPYARD SHORBOMB SITDUCK SLNTSRVC "
      "SNOWBASE EXECUTE REDINTRO NUKESTOK V2ROCKET SEARCH BINOC ELEVATOR FROZEN MCV "
      "SHIPSINK SOVMCV TRINITY ALLYMORF APCESCPE BRDGTILT CRONFAIL STRAFE DESTROYR "
      "DOUBLE FLARE SNSTRAFE LANDING ONTHPRWL OVERRUN SNOWBOMB SOVCEMET TAKE_OFF TESLA "
      "SOVIET8 SPOTTER ALLY1 ALLY2 ALLY4 SOVFINAL ASSESS SOVIET10 DUD MCV_LAND MCVBRDGE "
      "PERISCOP SHORBOM1 SHORBOM2 SOVBATL SOVTSTAR AFTRMATH SOVIET11 MASASSLT ENGLISH "
      "SOVIET1 SOVIET2 SOVIET3 SOVIET4 SOVIET5 SOVIET6 SOVIET7 PROLOG AVERTED COUNTDWN "
      "MOVINGIN ALLY10 ALLY12 ALLY5 ALLY6 ALLY8 TANYA1 TANYA2 ALLY10B ALLY11 ALLY14 ALLY9 "
      "SPY TOOFAR SOVIET12 SOVIET13 SOVIET9 BEACHEAD SOVIET14 SIZZLE SIZZLE2 ANTEND "
      "ANTINTRO");
  return list;
}

// The keys of [Basic] that name a movie, and every key of [Basic].
inline const std::vector<std::string>& game_movie_keys() {
  static const std::vector<std::string> list =
      game_words("Intro Brief Win Win2 Win3 Win4 Lose Action");
  return list;
}
// Holds the eight movie keys too. A movie key added to the other list alone would not be reported
// when written in the wrong case.
inline const std::vector<std::string>& game_basic_keys() {
  static const std::vector<std::string> list = game_words(
      "Name Intro Brief Win Win2 Win3 Win4 Lose Action Player NewINIFormat ToCarryOver "
      "ToInherit TimerInherit EndOfGame CivEvac NoSpyPlane SkipScore OneTimeOnly "
      "SkipMapSelect TruckCrate FillSilos Theme CarryOverMoney CarryOverCap Percent "
      "Official");
  return list;
}

// The keys of a house section.
inline const std::vector<std::string>& game_house_keys() {
  static const std::vector<std::string> list = game_words(
      "Credits Edge Allies TechLevel IQ MaxBuilding MaxUnit MaxInfantry MaxVessel "
      "PlayerControl");
  return list;
}

}  // namespace testing
}  // namespace tolk
