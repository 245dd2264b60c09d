#include "driver/file_names.h"

#include "core/context.h"

namespace tolk {

namespace {

// The five names for the folder `dir` (used as it is: "" or ending in "/")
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
  std::string dir = folder;
  if (dir.empty() || dir.back() != '/') dir += '/';
  return names_in(dir, name);
}

void derive_file_names(Context& ctx) {
  set_file_names(ctx, derive_file_names(ctx.run.FOLDER, ctx.run.MNAME));
}

RunFiles mission_file_names(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  return names_in(path.substr(0, name_start), path.substr(name_start));
}

void name_mission(Context& ctx, const std::string& path) {
  size_t slash = path.rfind('/');
  size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  ctx.run.FOLDER = path.substr(0, name_start);
  ctx.run.MNAME = path.substr(name_start);
  set_file_names(ctx, mission_file_names(path));
}

}  // namespace tolk
