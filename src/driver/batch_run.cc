#include "driver/batch_run.h"

#include <algorithm>
#include <exception>
#include <ostream>
#include <sstream>

#include "core/context.h"
#include "driver/compiler_run.h"
#include "driver/diagnostic_lines.h"
#include "driver/fatal_report.h"
#include "driver/file_names.h"
#include "driver/library_search.h"
#include "library/library_file.h"
#include "platform/failure.h"

namespace tolk {

namespace {

// The missing-library message, the line naming the places searched and the
// system's reason for each place that holds a library it cannot read.
void report_missing_library(std::ostream& err, Files& files,
                            const std::vector<std::string>& places) {
  err << "ERROR: File TOLK.LIB missing - unable to continue\n"
      << searched_line(places) << "\n";
  for (const std::string& place : places) {
    std::string reason = files.unreadable_reason(place);
    if (!reason.empty()) err << reason << "\n";
  }
  err << std::flush;
}

// The lines of the file `path` as it stands (none when it cannot be read):
// the lines that the diagnostics show.
std::vector<std::string> source_lines(Files& files, const std::string& path) {
  std::vector<std::string> lines;
  try {
    std::unique_ptr<TextReader> file = files.open_read(path);
    std::string line;
    while (file->has_line()) {
      file->read_line(line);
      lines.push_back(line);
    }
  } catch (...) {
    lines.clear();
  }
  return lines;
}

// One mission of a batch run.
// The library of a batch run, read once for all its missions: the library,
// or the failure that ended its reading (each mission ends through it as
// it would have reading the library itself).
struct SharedLibrary {
  std::shared_ptr<const Library> library;
  std::exception_ptr failure;
};

class BatchRun : public RunMode {
 public:
  BatchRun(const BatchSettings& settings, const SharedLibrary& library,
           const std::string& mission, DiagnosticWriter& writer, std::ostream& err)
      : settings_(settings), library_(library), mission_(mission), writer_(writer), err_(err) {}

  std::shared_ptr<const Library> library(Context&) override {
    if (library_.failure) std::rethrow_exception(library_.failure);
    return library_.library;
  }
  void begin(Context&) override {}
  void library_missing(Context& ctx) override {
    report_missing_library(err_, ctx.files, settings_.library_places);
  }
  // A batch run's work folder is its own: no other run waits there.
  void waiting(Context& ctx) override {
    err_ << "tolk: waiting for another run in " << ctx.run.work_folder << "\n" << std::flush;
  }
  void choose_mission(Context& ctx) override { find_mission(ctx, mission_); }
  bool needs_source_first() const override { return true; }
  void progress(Context&, const char*) override {}
  bool check_only() const override { return settings_.check; }
  void finish(Context& ctx) override {
    // The source is rewritten unless the run only checks.
    err_ << writer_.mission(ctx.diag.list, ctx.run.source_file,
                            source_lines(ctx.files, ctx.run.source_file), !settings_.check)
         << std::flush;
    final_report(ctx, !settings_.check);
  }
  void abort(Context& ctx, const FatalError& failure) noexcept override {
    try {
      // The source was left as it was: its own lines are named.
      err_ << writer_.mission(ctx.diag.list, ctx.run.source_file,
                              source_lines(ctx.files, ctx.run.source_file), false)
           << writer_.fatal(fatal_line(failure.path, failure)) << std::flush;
    } catch (...) {
    }
    remove_work_files(ctx);
  }

 private:
  const BatchSettings& settings_;
  const SharedLibrary& library_;
  const std::string& mission_;
  DiagnosticWriter& writer_;
  std::ostream& err_;
};

int compile_mission(const BatchSettings& settings, const std::string& library_file,
                    const SharedLibrary& library, const std::string& mission,
                    DiagnosticWriter& writer, Files& files, std::ostream& out,
                    std::ostream& err) {
  std::istringstream no_answers;
  std::unique_ptr<Console> console = make_console(out, no_answers, false);
  Context ctx(*console, files);
  ctx.run.library_file = library_file;
  ctx.run.work_folder = settings.work_folder;
  BatchRun mode(settings, library, mission, writer, err);
  return run_compiler(ctx, mode);
}

SharedLibrary read_shared_library(Files& files, const std::string& path) {
  SharedLibrary shared;
  try {
    shared.library = read_library(files, path);
  } catch (...) {
    shared.failure = std::current_exception();
  }
  return shared;
}

}  // namespace

int run_batch(const BatchSettings& settings, Files& files, std::ostream& out,
              std::ostream& err) {
  std::string library = find_library(files, settings.library_places);
  if (library.empty()) {
    report_missing_library(err, files, settings.library_places);
    return kRunAborted;
  }
  SharedLibrary shared = read_shared_library(files, library);
  DiagnosticWriter writer(settings.format, settings.color);
  int status = kNoErrors;
  for (const std::string& mission : settings.missions)
    status = std::max(status, compile_mission(settings, library, shared, mission, writer,
                                              files, out, err));
  err << writer.end() << std::flush;
  return status;
}

std::string fatal_line(const std::string& curfile, const FatalError& failure) {
  std::string line = "tolk: error: ";
  if (!curfile.empty()) line += curfile + ": ";
  std::string name = failure_name(failure.number);
  std::string number = "failure " + std::to_string(failure.number);
  line += name.empty() ? number : name + " (" + number + ")";
  if (!failure.detail.empty()) line += ": " + failure.detail;
  return line;
}

}  // namespace tolk
