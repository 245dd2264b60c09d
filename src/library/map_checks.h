// The game's checks of the map file, made while it is imported: keys of
// "[Map]" in another case than the game reads, a theater that the game does
// not know, a key given twice in a map section, a line longer than the game
// reads, more terrain objects than the game holds, a frame without its
// border and a terrain object outside the frame (a warning naming the
// object and its cell). The findings are kept in
// ctx.game.map_findings with the map file's line, for the second pass to
// report; nothing is checked when the library has no table 17.
#pragma once

#include <string>
#include <vector>

namespace tolk {

struct Context;

// Tracks the map checks of one import.
class MapChecks {
 public:
  explicit MapChecks(Context& ctx) : ctx_(ctx) {}

  // The header of map section `section` (a row of table 2, -1 for a section
  // that is not imported) at line `number` of the map file.
  void header(long section, long number);

  // A line filed into the current section, at line `number`.
  void line(const std::string& text, long number);

  // After the last line: the frame of "[Map]".
  void finish();

 private:
  void find(long message, long number, const std::string& suffix = std::string());

  // A line of [TERRAIN]: its object, cell and line, checked against the
  // frame when the whole map is read ([Map] may come after it).
  struct TerrainLine {
    std::string name;
    long cell;
    long line;
  };

  Context& ctx_;
  std::vector<TerrainLine> terrain_;
  long section_ = -1;
  long map_header_line_ = 0;
  long terrain_lines_ = 0;
};

}  // namespace tolk
