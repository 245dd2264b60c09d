#include "driver/import_trial.h"

#include <memory>
#include <sstream>

#include "core/context.h"
#include "driver/batch_run.h"
#include "driver/compiler_run.h"
#include "platform/memory_files.h"

namespace tolk {

namespace {

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The section and the fix of a fatal line of the compile: a frame off the
// map names the map's line; a full section names the section and the count
// to raise (record_store.cc), which is its fix.
CompileRefusal refusal_of(const std::string& line, const std::string& map) {
  CompileRefusal refusal{line, std::string(), std::string()};
  const std::string kFull = "Section [";
  size_t full = line.find(kFull);
  if (line.find(map + " line ") != std::string::npos) {
    refusal.section = "Map";
    refusal.fix = "X and Width, Y and Height of [Map] must keep the frame within the "
                  "game's 128 by 128 cells";
  } else if (full != std::string::npos) {
    size_t start = full + kFull.size();
    size_t end = line.find(']', start);
    if (end != std::string::npos) refusal.section = line.substr(start, end - start);
  }
  return refusal;
}

}  // namespace

CompileTrial compile_trial(Files& files, const std::string& library_file) {
  return [&files, library_file](const std::string& name, const ImportResult& result) {
    MemoryFiles trial;
    trial.stop_log();
    // Under its own name, which the compile's messages name.
    trial.put(library_file, files.read_whole(library_file));
    trial.put(name + ".DEF", joined(result.source));
    trial.put(name + ".MPR", joined(result.map));
    BatchSettings settings;
    settings.missions = {name};
    settings.check = true;
    settings.library_places = {library_file};
    settings.work_folder = "work/";
    std::ostringstream out, err;
    if (run_batch(settings, trial, out, err) != kRunAborted) return CompileRefusal{};
    std::istringstream lines(err.str());
    const std::string kFatal = "tolk: error: ";
    std::string fatal;
    for (std::string line; std::getline(lines, line);)
      if (line.rfind(kFatal, 0) == 0) fatal = line.substr(kFatal.size());
    return refusal_of(fatal, name + ".MPR");
  };
}

}  // namespace tolk
