#include "driver/new_command.h"

#include <memory>
#include <ostream>

#include "core/context.h"
#include "core/mission_names.h"
#include "driver/batch_run.h"
#include "driver/file_names.h"
#include "format/starting_mission.h"
#include "output/file_guard.h"
#include "platform/failure.h"
#include "platform/paths.h"

namespace tolk {

namespace {

constexpr int kNewFailed = 2;

// `folder` ending in a separator (empty for the current folder).
std::string folder_prefix(const std::string& folder) {
  return folder.empty() ? folder : with_separator(folder);
}

// The mission's name: the file name of `path` up to its first "." (the
// compiler's rule).
std::string base_name(const std::string& path) { return mission_name(path); }

// The file `name` with `lines`: written beside its place, then renamed
// into it; a failure removes what was written beside it.
void write_file(Context& ctx, const std::string& name, const std::vector<std::string>& lines) {
  std::string unfinished = beside(name);
  bool created = false;
  try {
    std::unique_ptr<TextWriter> file = ctx.files.create_new(unfinished);
    created = true;
    for (const std::string& line : lines) file->write_line(line);
    file->close();
    ctx.files.replace(unfinished, name);
  } catch (...) {
    if (created) ctx.files.remove_quietly(unfinished);
    throw;
  }
}

}  // namespace

int run_new(Context& ctx, const NewSettings& settings, std::ostream& out, std::ostream& err) {
  std::string path = folder_prefix(settings.out_folder) + settings.name;
  std::string name = base_name(path);
  if (name.empty()) {
    err << "tolk: error: " << settings.name << ": names no mission\n";
    return kNewFailed;
  }
  RunFiles files = mission_file_names(path);
  if (is_texts_file_mission(name)) {
    err << "tolk: error: " << settings.name << ": the mission " << name
        << " would replace the texts file " << files.tutorial
        << ": give the mission another name\n";
    return kNewFailed;
  }
  if (!settings.force) {
    for (const std::string& existing : {files.source, files.map}) {
      if (!ctx.files.exists(existing)) continue;
      err << "tolk: error: " << existing << " exists (--force replaces it)\n";
      return kNewFailed;
    }
  }
  StartingMission mission = starting_mission(ctx, name);
  bool texts = !ctx.files.exists(files.tutorial);
  try {
    // Never over the library or the folder's texts, --force or not.
    for (const std::string& written : {files.source, files.map}) {
      refuse_special_file(ctx.files, written);
      refuse_same_file(ctx.files, written, {ctx.run.library_file, files.tutorial});
    }
    write_file(ctx, files.source, mission.source);
    write_file(ctx, files.map, mission.map);
    if (texts) write_file(ctx, files.tutorial, mission.texts);
  } catch (const FatalError& failure) {
    err << fatal_line(failure.path, failure) << "\n";
    return kNewFailed;
  }
  out << "Mission " << name << " written: " << files.source << ", " << files.map
      << (texts ? ", " + files.tutorial : std::string()) << ".\n"
      << "Compile it with: tolk " << path.substr(0, name_start(path)) + name << "\n";
  return 0;
}

}  // namespace tolk
