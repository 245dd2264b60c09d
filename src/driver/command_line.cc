#include "driver/command_line.h"

#include <iostream>
#include <memory>
#include <sstream>

#include "core/context.h"
#include "core/message_guide.h"
#include "driver/batch_run.h"
#include "driver/compiler_run.h"
#include "driver/format_command.h"
#include "driver/import_trial.h"
#include "driver/library_search.h"
#include "driver/lsp_command.h"
#include "driver/map_command.h"
#include "driver/new_command.h"
#include "driver/options.h"
#include "import/mission_import.h"
#include "library/library_file.h"
#include "platform/failure.h"
#include "platform/disk_files.h"
#include "platform/folders.h"

namespace tolk {

namespace {

// The run at the screen, with the library found by the search (TOLK.LIB of
// the current folder when none is found, so that the run shows its
// missing-library message).
int interactive(const ProgramPlace& place, std::istream& in, std::ostream& out) {
  std::unique_ptr<Console> console = make_console(out, in, place.terminal);
  DiskFiles files(".");
  Context ctx(*console, files);
  std::string found =
      find_library(files, library_places(std::string(), place.installed_library));
  if (!found.empty()) ctx.run.library_file = found;
  return run_compiler(ctx);
}

int batch(const Options& options, const ProgramPlace& place, std::ostream& out,
          std::ostream& err) {
  PrivateFolder work;
  if (work.path().empty()) {
    err << "tolk: error: " << work.error() << "\n";
    return kRunAborted;
  }
  BatchSettings settings;
  settings.missions = options.missions;
  settings.check = options.check;
  settings.library_places = library_places(options.library, place.installed_library);
  settings.work_folder = work.path();
  settings.format = options.diagnostics_format == Options::kJson    ? DiagnosticsFormat::kJson
                    : options.diagnostics_format == Options::kSarif ? DiagnosticsFormat::kSarif
                                                                    : DiagnosticsFormat::kText;
  settings.color = settings.format == DiagnosticsFormat::kText &&
                   (options.color == Options::kColorAlways ||
                    (options.color == Options::kColorAuto && place.error_terminal &&
                     !place.no_color));
  DiskFiles files(".");
  return run_batch(settings, files, out, err);
}

// Runs `command` (a call with the context) with the library found as for a
// batch run loaded into a context on the files of the current folder; a
// missing library ends with its message and a failure of the files with
// the fatal line of a batch run (status 2).
template <class Command>
int with_library(const Options& options, const ProgramPlace& place, std::ostream& out,
                 std::ostream& err, Command command) {
  DiskFiles files(".");
  std::vector<std::string> places = library_places(options.library, place.installed_library);
  std::string library = find_library(files, places);
  std::istringstream no_answers;
  std::unique_ptr<Console> console = make_console(out, no_answers, false);
  Context ctx(*console, files);
  try {
    if (!library.empty()) {
      ctx.run.library_file = library;
    }
    if (library.empty() || !load_library(ctx)) {
      err << "ERROR: File TOLK.LIB missing - unable to continue\n"
          << searched_line(places) << "\n";
      return kRunAborted;
    }
    return command(ctx);
  } catch (const FatalError& failure) {
    err << fatal_line(failure.path, failure) << "\n";
    return kRunAborted;
  }
}

// tolk import: the library found as for a batch run, then the import.
int import(const Options& options, const ProgramPlace& place, std::ostream& out,
           std::ostream& err) {
  return with_library(options, place, out, err, [&](Context& ctx) {
    ImportSettings settings;
    settings.mission = options.missions.front();
    settings.out_folder = options.out_folder;
    settings.force = options.force;
    settings.listing = options.listing;
    settings.texts = options.texts;
    settings.trial = compile_trial(ctx.files, ctx.run.library_file);
    return run_import(ctx, settings, err);
  });
}

// tolk fmt: the sources formatted under the library.
int format(const Options& options, const ProgramPlace& place, std::ostream& out,
           std::ostream& err) {
  return with_library(options, place, out, err, [&](Context& ctx) {
    FormatSettings settings;
    settings.sources = options.missions;
    settings.check = options.check;
    settings.ruler = options.ruler;
    return run_format(ctx, settings, out, err);
  });
}

// tolk new: the starting mission under the library.
int new_mission(const Options& options, const ProgramPlace& place, std::ostream& out,
                std::ostream& err) {
  return with_library(options, place, out, err, [&](Context& ctx) {
    NewSettings settings;
    settings.name = options.missions.front();
    settings.out_folder = options.out_folder;
    settings.force = options.force;
    return run_new(ctx, settings, out, err);
  });
}

// tolk explain N: what message N means, from the guide's table.
int explain(const std::string& number, std::ostream& out, std::ostream& err) {
  long n = -1;
  bool digits = !number.empty() && number.size() <= 4 &&
                number.find_first_not_of("0123456789") == std::string::npos;
  if (digits) n = std::stol(number);
  const MessageGuide* entry = digits ? message_guide(n) : nullptr;
  if (!entry) {
    err << "tolk: explain: no message '" << number << "' (the messages are 1 to 61 and 90)\n";
    return kRunAborted;
  }
  out << explain_text(*entry);
  return 0;
}

}  // namespace

int run_command_line(const std::vector<std::string>& args,
                     const ProgramPlace& place, std::istream& in,
                     std::ostream& out, std::ostream& err) {
  Options options = parse_options(args);
  switch (options.action) {
    case Options::kInteractive:
      return interactive(place, in, out);
    case Options::kHelp:
      out << command_help_text(options.command);
      return 0;
    case Options::kVersion:
      out << version_line() << "\n";
      return 0;
    case Options::kUsageError:
      err << "tolk: " << options.error << "\n"
          << (options.usage ? options.usage : kUsageLine) << "\n"
          << try_help_line(options) << "\n";
      return kRunAborted;
    case Options::kExplain:
      return explain(options.missions.front(), out, err);
    case Options::kMap: {
      DiskFiles files(".");
      MapExtras extras;
      extras.png = options.png;
      extras.scale = options.scale;
      extras.libraries = library_places(options.library, place.installed_library);
#ifdef TOLK_PNG_PROGRAM
      // The PNG writer stands beside the program (in the build folder, and
      // where it is installed).
      if (!place.program_folder.empty())
        extras.png_program = place.program_folder + "/" TOLK_PNG_PROGRAM;
#endif
      return run_map(options.missions.front(), options.output, extras, files, out, err);
    }
    case Options::kImport:
      return import(options, place, out, err);
    case Options::kFormat:
      return format(options, place, out, err);
    case Options::kNew:
      return new_mission(options, place, out, err);
    case Options::kLsp: {
      DiskFiles files(".");
      return run_lsp(files, options.library, place.installed_library, in, out);
    }
    case Options::kBatch:
      break;
  }
  return batch(options, place, out, err);
}

}  // namespace tolk
