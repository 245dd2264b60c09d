#include "driver/lsp_command.h"

#include <new>
#include <sstream>
#include <stdexcept>

#include "driver/batch_run.h"
#include "driver/diagnostic_lines.h"
#include "driver/file_names.h"
#include "driver/library_search.h"
#include "driver/options.h"
#include "driver/stages.h"
#include "library/library_file.h"
#include "library/record_store.h"
#include "lsp/server.h"
#include "platform/failure.h"
#include "platform/memory_files.h"
#include "platform/paths.h"

namespace tolk {

namespace {

// Copies the files of the disk that match `name` regardless of case into
// `memory`, under their own names; a file that cannot be read is left out
// (the compile then reports it missing, as a run would find it).
void copy_matching(Files& disk, MemoryFiles& memory, const std::string& name) {
  for (const std::string& found : disk.find_ignoring_case(name)) {
    try {
      memory.put(found, disk.read_whole(found));
    } catch (...) {
    }
  }
}

// The mission's name: the source's path without its extension.
std::string without_extension(const std::string& path) {
  size_t start = name_start(path);
  size_t dot = path.find('.', start);
  return dot == std::string::npos ? path : path.substr(0, dot);
}

}  // namespace

DocumentCompile MemoryCompiler::compile(const std::string& path, const std::string& text) {
  DocumentCompile result;
  std::string folder = path.substr(0, name_start(path));
  // The library: the search of the command line from the document's folder.
  std::vector<std::string> places = library_places(given_, installed_);
  if (given_.empty()) places.front() = folder + places.front();
  std::string found = find_library(disk_, places);
  if (found.empty()) {
    result.no_library = "ERROR: File TOLK.LIB missing - unable to continue";
    result.no_library_notes.push_back(searched_line(places));
    return result;
  }
  std::shared_ptr<const Library>& library = libraries_[found];
  if (!library) {
    try {
      library = read_library(disk_, found);
    } catch (const FatalError& failure) {
      libraries_.erase(found);
      result.no_library = fatal_line(failure.path, failure);
      return result;
    }
  }
  result.lib = library;

  // The document's text, its map and TUTORIAL.INI in memory.
  MemoryFiles memory;
  memory.stop_log();
  memory.put(path, text);
  std::string mission = without_extension(path);
  copy_matching(disk_, memory, mission + ".MPR");
  copy_matching(disk_, memory, folder + "TUTORIAL.INI");

  std::ostringstream screen;
  std::istringstream no_answers;
  std::unique_ptr<Console> console = make_console(screen, no_answers, false);
  Context ctx(*console, memory);
  ctx.run.library_file = found;
  ctx.run.work_folder = "(memory)/";
  try {
    use_library(ctx, library);
    prepare_record_store(ctx);
    find_mission(ctx, path);
    StagePlan plan;
    plan.last = Stage::kFinalLines;
    run_stages(ctx, plan);
  } catch (const FatalError& failure) {
    result.fatal = fatal_line(failure.path, failure);
  } catch (const std::bad_alloc&) {
    result.fatal = fatal_line(std::string(), FatalError{kOutOfMemory, std::string(), std::string()});
  } catch (const std::length_error&) {
    result.fatal = fatal_line(std::string(), FatalError{kOutOfMemory, std::string(), std::string()});
  }
  result.diagnostics = std::move(ctx.diag.list);
  for (const Diagnostic& d : result.diagnostics) result.messages.push_back(command_line_message(d));
  result.names = std::move(ctx.names);
  return result;
}

int run_lsp(Files& disk, const std::string& given, const std::string& installed,
            std::istream& in, std::ostream& out) {
  MemoryCompiler compiler(disk, given, installed);
  ServerInfo info;
  info.version = TOLK_VERSION;
  return serve(compiler, info, in, out);
}

}  // namespace tolk
