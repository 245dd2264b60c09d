#include "library/map_checks.h"

#include <cstdint>
#include <map>

#include "core/context.h"
#include "core/library_rows.h"
#include "core/messages.h"
#include "core/sections.h"
#include "library/game_ini.h"
#include "library/game_names.h"
#include "library/game_numbers.h"
#include "library/game_table.h"
#include "library/number_text.h"

namespace tolk {

namespace {

// The keys of "[Map]" that the game reads, exactly so spelled.
const char kTheaterKey[] = "Theater";
const char* const kMapKeys[] = {"X", "Y", "Width", "Height", kTheaterKey};

// A key of "[Map]" that equals one of the game's keys but for its case.
bool misspelled_map_key(const std::string& key) {
  for (const char* game_key : kMapKeys)
    if (key != game_key && equal_ignoring_case(key, game_key)) return true;
  return false;
}

}  // namespace

void MapChecks::find(long message, long number, const std::string& suffix) {
  ctx_.game.map_findings.push_back({message, number, suffix});
}

void MapChecks::header(long section, long number) {
  section_ = section;
  if (section == kMapSection) map_header_line_ = number;
}

void MapChecks::line(const std::string& text, long number) {
  if (!game_checks_on(ctx_) || section_ < 0) return;
  if (game_row(ctx_, kGameLineLength) &&
      !in_game_range(ctx_, kGameLineLength, static_cast<double>(text.size())))
    find(kMsgGameLineTooLong, number);
  GameEntry& entry = ctx_.game.entry;
  game_entry(text, entry);
  if (!entry.is_entry) return;
  if (section_ == kMapSection && misspelled_map_key(entry.key))
    find(kMsgGameKeySpelling, number);
  if (section_ == kMapSection && entry.key == kTheaterKey && !game_theater(entry.value))
    find(kMsgGameTheater, number);
  // The map's sections are read by the game like every section: one key
  // each (the store keeps them apart from the source's by their rows).
  KeyIndex& keys = ctx_.game.keys[section_];
  if (const std::string* known = keys.insert(game_name_index(entry.key), entry.key))
    find(*known == entry.key ? kMsgGameKeyTwice : kMsgGameKeyHidden, number);
  if (section_ == kTerrainSection && game_row(ctx_, kGameTerrain) &&
      !in_game_range(ctx_, kGameTerrain, static_cast<double>(terrain_lines_++)))
    find(kMsgGameTooMany, number, game_range_text(ctx_, kGameTerrain));
  if (section_ == kTerrainSection)
    terrain_.push_back({entry.value, game_atoi(entry.key), number});
}

void MapChecks::finish() {
  const Context& c = ctx_;
  // The game reads a terrain object's key as its cell (atoi); one outside
  // the frame stands where no player sees it.
  if (game_checks_on(c) && c.frame.MAPW > 0 && c.frame.MAPH > 0) {
    for (const TerrainLine& terrain : terrain_) {
      long column = terrain.cell % kMapColumns, row = terrain.cell / kMapColumns;
      bool inside = terrain.cell >= 0 && column >= c.frame.MAPX && column <= c.frame.MAPX + c.frame.MAPW - 1 &&
                    row >= c.frame.MAPY && row <= c.frame.MAPY + c.frame.MAPH - 1;
      if (!inside)
        ctx_.game.map_findings.push_back({kMsgWarnOutsideFrame, terrain.line,
                                          ": " + terrain.name + " at " + whole_text(terrain.cell),
                                          Severity::kWarning});
    }
  }
  if (!game_row(c, kGameFrame) || c.frame.MAPW <= 0 || c.frame.MAPH <= 0) return;
  bool inside = in_game_range(c, kGameFrame, c.frame.MAPX) && in_game_range(c, kGameFrame, c.frame.MAPY) &&
                in_game_range(c, kGameFrame, c.frame.MAPX + c.frame.MAPW - 1) &&
                in_game_range(c, kGameFrame, c.frame.MAPY + c.frame.MAPH - 1);
  if (!inside) find(kMsgGameFrameBorder, map_header_line_, game_range_text(c, kGameFrame));
}

}  // namespace tolk
