#include "driver/file_names.h"

#include "core/context.h"
#include "platform/files.h"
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

namespace {

// `name` when it exists, else the one file that matches it regardless of
// case, else `name`.
std::string found_ignoring_case(Files& files, const std::string& name) {
  if (files.exists(name)) return name;
  std::vector<std::string> found = files.find_ignoring_case(name);
  return found.size() == 1 ? found.front() : name;
}

bool has_lower_case(const std::string& text) {
  for (char c : text)
    if (c >= 'a' && c <= 'z') return true;
  return false;
}

}  // namespace

void find_mission(Context& ctx, const std::string& path) {
  name_mission(ctx, path);
  std::string source = found_ignoring_case(ctx.files, ctx.run.source_file);
  if (source != ctx.run.source_file) {
    size_t start = name_start(source);
    std::string leaf = source.substr(start);
    size_t dot = leaf.find('.');
    std::string base = source.substr(0, start) + leaf.substr(0, dot);
    bool lower = dot != std::string::npos && has_lower_case(leaf.substr(dot + 1));
    ctx.run.MNAME = leaf;
    ctx.run.mission_file = base + (lower ? ".ini" : ".INI");
    ctx.run.map_file = base + (lower ? ".mpr" : ".MPR");
    ctx.run.listing_file = base + (lower ? ".xrf" : ".XRF");
    ctx.run.source_file = source;
  }
  ctx.run.map_file = found_ignoring_case(ctx.files, ctx.run.map_file);
  ctx.run.tutorial_file = found_ignoring_case(ctx.files, ctx.run.tutorial_file);
  // The source is named before the map: a run without its source fails on it.
  if (!ctx.files.exists(ctx.run.source_file)) {
    ctx.run.CURFILE = ctx.run.source_file;
    ctx.files.open_read(ctx.run.source_file);
  }
}

}  // namespace tolk
