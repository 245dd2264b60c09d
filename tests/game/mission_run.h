// A whole run of the compiler on the in-memory file system: a mission SCEN
// in the folder "m" with its map and, when given, its TUTORIAL.INI,
// compiled with a library of the caller's choice, as a designer runs it.
#pragma once

#include <optional>
#include <string>

namespace tolk {
namespace testing {

// The shipped library lib/TOLK.LIB.
std::string shipped_library();

// The shipped library with smaller shares of the record store for the
// sections that test missions barely fill (row 0, [CellTriggers],
// [MapPack], [Base], [OverlayPack]): every table that the compiler reads by
// name, and table 17, as shipped, so that many missions compile quickly.
std::string quick_shipped_library();

// `library` cut after its sixteenth "***": the same library without its
// table 17 of the game's checks.
std::string without_game_checks(const std::string& library);

// `library` with the line of index `index` of table `table` replaced by
// `line` (the first line of the table that starts with "index=").
std::string with_library_line(const std::string& library, int table,
                              long index, const std::string& line);

struct MissionRun {
  // Compiles `source` with `map` (and `tutorial` as m/TUTORIAL.INI when
  // given) under `library`.
  MissionRun(const std::string& library, const std::string& source,
             const std::string& map,
             const std::optional<std::string>& tutorial = std::nullopt);

  // Whether the run ended with "No errors.".
  bool no_errors() const;

  int status = 0;
  long errors = 0;
  long warnings = 0;
  std::string transcript;
  std::string new_source;  // m/SCEN.DEF after the run
  std::string mission;     // m/SCEN.INI, empty when the run deleted it
  std::string listing;     // m/SCEN.XRF
  std::string texts;       // m/TUTORIAL.INI after the run
};

}  // namespace testing
}  // namespace tolk
