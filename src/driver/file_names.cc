#include "driver/file_names.h"

#include "core/context.h"
#include "core/mission_names.h"
#include "output/file_guard.h"
#include "platform/failure.h"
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
          dir + kTextsFileMission + ".INI"};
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

void refuse_unsafe_mission(Context& ctx, bool check_only) {
  std::string name = mission_name(ctx.run.MNAME);
  if (is_texts_file_mission(name)) {
    fail(kBadFileName,
         "the mission " + name + " would replace the texts file " + ctx.run.tutorial_file +
             ": give the mission another name",
         ctx.run.mission_file);
  }
  if (check_only) return;
  // The files replaced at the end of the run, and every file it reads.
  const std::string* written[] = {&ctx.run.mission_file, &ctx.run.listing_file, &ctx.run.source_file,
                                  &ctx.run.tutorial_file};
  std::vector<std::string> all = {ctx.run.mission_file, ctx.run.listing_file, ctx.run.source_file,
                                  ctx.run.tutorial_file, ctx.run.map_file, ctx.run.library_file};
  for (const std::string* file : written) {
    // The mission file and the listing are made anew: a folder in their
    // place would stop the run only once the source is rewritten.
    bool made_anew = file == &ctx.run.mission_file || file == &ctx.run.listing_file;
    refuse_special_file(ctx.files, *file, made_anew);
    std::vector<std::string> others;
    for (const std::string& other : all)
      if (other != *file) others.push_back(other);
    refuse_same_file(ctx.files, *file, others);
  }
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
}

}  // namespace tolk
