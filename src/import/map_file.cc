#include "import/map_file.h"

#include "core/context.h"
#include "core/sections.h"
#include "import/mission_reader.h"
#include "library/text_helpers.h"

namespace tolk {

namespace {

const long kMapSectionRows[] = {kMapSection, kMapPackSection, kTerrainSection, kOverlayPackSection};

}  // namespace

std::vector<std::string> map_file_lines(const Context& ctx, const Mission& mission,
                                        const std::string& title) {
  std::vector<std::string> lines{"; " + title};
  for (long row : kMapSectionRows) {
    const GameIniSection* section = mission.section(ctx, row);
    if (!section) continue;
    lines.push_back("");
    lines.push_back(ctx.lib->SNAM[row]);
    // Blank and comment lines are the map import's to skip; the game reads
    // every other line trimmed, so its own line stays as it is.
    for (const std::string& raw : section->lines) {
      std::string text = trim(raw);
      if (text.empty() || text[0] == ';') continue;
      // A line that begins with "[" (no header to the game, which finds no
      // "]" in it) begins with a blank, which the game trims, as a line
      // passed through does in the source.
      lines.push_back(text[0] == '[' ? " " + text : text);
    }
  }
  return lines;
}

}  // namespace tolk
