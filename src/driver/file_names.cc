#include "driver/file_names.h"

#include "core/context.h"
#include "platform/paths.h"

namespace tolk {

namespace {

// The five names for the folder `dir` (used as it is: "" or ending in a
// separator)
// and the name `name`, whose extension (from its first ".") is replaced.
RunFiles names_in(const std::string& dir, const std::string& name) {
  std::string base = dir + name.substr(0, name.find('.'));
  return {base + ".INI", base + ".MPR", base + ".DEF", base + ".XRF",
          dir + "TUTORIAL.INI"};
}

void set_file_names(Context& ctx, const RunFiles& names) {
  ctx.run.mission_file = names.mission;
  ctx.run.map_file = names.map;
  ctx.run.source_file = names.source;
  ctx.run.listing_file = names.listing;
  ctx.run.tutorial_file = names.tutorial;
}

}  // namespace

RunFiles derive_file_names(const std::string& folder, const std::string& name) {
  return names_in(folder.empty() ? std::string("/") : with_separator(folder), name);
}

void derive_file_names(Context& ctx) {
  set_file_names(ctx, derive_file_names(ctx.run.FOLDER, ctx.run.MNAME));
}

RunFiles mission_file_names(const std::string& path) {
  size_t start = name_start(path);
  return names_in(path.substr(0, start), path.substr(start));
}

void name_mission(Context& ctx, const std::string& path) {
  size_t start = name_start(path);
  ctx.run.FOLDER = path.substr(0, start);
  ctx.run.MNAME = path.substr(start);
  set_file_names(ctx, mission_file_names(path));
}

}  // namespace tolk
