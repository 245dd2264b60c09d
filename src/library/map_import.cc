#include "library/map_import.h"

#include "core/context.h"
#include "core/sections.h"
#include "library/line_splitter.h"
#include "library/map_checks.h"
#include "library/number_text.h"
#include "library/record_store.h"
#include "library/text_helpers.h"
#include "platform/failure.h"

namespace tolk {

namespace {

// The record-store section of a map header; -1 for every other header (its
// lines are dropped). Case matters.
long map_section(const std::string& header) {
  if (header == "[Map]") return kMapSection;
  if (header == "[MapPack]") return kMapPackSection;
  if (header == "[TERRAIN]") return kTerrainSection;
  if (header == "[OverlayPack]") return kOverlayPackSection;
  return -1;
}

// A key of "[Map]" that gives the frame: its value becomes MAPX, MAPY, MAPW
// or MAPH. Keys are case-sensitive. Gives whether the line was one of them.
bool take_frame_value(Context& ctx) {
  float value = to_single(text_value(ctx.split_fields[1]));
  const std::string& key = ctx.split_fields[0];
  if (key == "X") ctx.frame.MAPX = value;
  else if (key == "Y") ctx.frame.MAPY = value;
  else if (key == "Width") ctx.frame.MAPW = value;
  else if (key == "Height") ctx.frame.MAPH = value;
  else return false;
  return true;
}

std::string frame_text(float value) { return trim(standard_text_single(value)); }

// The first cell `first` and the extent `size` of the frame along one side
// lie on the map's `cells` cells. (The named positions compute their cells
// from the frame: a frame off the map would give cells that are none.) The
// message names the value that is off the map, or both when only their sum
// is.
void check_side(Context& ctx, float first, float size, const char* first_key,
                const char* size_key, long cells, const char* side, long line) {
  auto on_map = [&](float value) { return value >= 0 && value <= static_cast<float>(cells); };
  if (on_map(first) && on_map(size) && first + size <= static_cast<float>(cells)) return;
  std::string first_value = std::string(first_key) + "=" + frame_text(first);
  std::string size_value = std::string(size_key) + "=" + frame_text(size);
  std::string named = !on_map(first) ? first_value
                      : !on_map(size) ? size_value
                                      : first_value + ", " + size_value;
  // The report names the map, not the record store that is open meanwhile.
  fail(kOverflow, ctx.run.map_file + " line " + std::to_string(line) + ": the frame " + named +
                      " does not fit in the " + std::to_string(cells) + " " + side +
                      " of the map");
}

}  // namespace

void import_map(Context& ctx) {
  long section = -1;
  std::unique_ptr<TextReader> map = ctx.files.open_read(ctx.run.map_file);
  MapChecks checks(ctx);
  long number = 0;
  // Each line is read into the same string and trimmed in place.
  std::string line;
  while (map->has_line()) {
    map->read_line(line);
    line.resize(length_without_trailing_blanks(line.data(), line.size()));
    number++;
    // The first character after the leading blanks: none, or a comment.
    size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos || line[first] == ';') continue;
    // A header as the game reads one: "[" first and a "]" after it. A line
    // that only begins with "[" is no entry to the game, which goes on in
    // the section: so does the map import.
    if (line[0] == '[' && line.find(']') != std::string::npos) {
      // The header itself is not filed: the store writes SNAM(s) instead.
      section = map_section(line);
      checks.header(section, number);
      if (section >= 0) continue;
    }
    if (section < 0) continue;
    store_line(ctx, section, line);
    checks.line(line, number);
    if (section == kMapSection) {
      split_key_line(ctx, line);
      if (take_frame_value(ctx)) {
        check_side(ctx, ctx.frame.MAPX, ctx.frame.MAPW, "X", "Width", kMapColumns, "columns", number);
        check_side(ctx, ctx.frame.MAPY, ctx.frame.MAPH, "Y", "Height", kMapRows, "rows", number);
      }
    }
  }
  checks.finish();
}

}  // namespace tolk
