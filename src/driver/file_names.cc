#include "driver/file_names.h"

#include "core/context.h"

namespace tolk {

RunFiles derive_file_names(const std::string& folder, const std::string& name) {
  std::string dir = folder;
  if (dir.empty() || dir.back() != '/') dir += '/';
  std::string base = dir + name.substr(0, name.find('.'));
  return {base + ".INI", base + ".MPR", base + ".DEF", base + ".XRF",
          dir + "TUTORIAL.INI"};
}

void derive_file_names(Context& ctx) {
  RunFiles names = derive_file_names(ctx.FOLDER, ctx.MNAME);
  ctx.mission_file = names.mission;
  ctx.map_file = names.map;
  ctx.source_file = names.source;
  ctx.listing_file = names.listing;
  ctx.tutorial_file = names.tutorial;
}

}  // namespace tolk
