#include "driver/compiler_run.h"

#include <new>
#include <stdexcept>

#include "core/context.h"
#include "driver/fatal_report.h"
#include "driver/file_names.h"
#include "driver/last_dat.h"
#include "platform/failure.h"
#include "library/library_file.h"
#include "driver/stages.h"
#include "library/record_store.h"
#include "output/listing.h"
#include "output/mission_file.h"
#include "output/texts_file.h"

namespace tolk {

namespace {

const char kOwnershipNotice[] = "(C) The TOLK developers";

// Row 8 while another run holds the current folder.
const char kWaitingText[] =
    "Another run is using the work files of this folder: waiting for it to end...";

void show_banner(Console& con) {
  std::string title = "TOLK Mission Compiler";
  title.resize(38, ' ');
  con.clear();
  con.print(title + kOwnershipNotice);
  con.print("==========================");
  con.print("Revision 1.1   (July 1997)");
}

// Shows a prompt label with its remembered value in reverse video.
void show_prompt(Console& con, int row, const char* label,
                 const std::string& remembered) {
  con.move(row, 1);
  con.show(label);
  con.reverse(true);
  con.show(remembered);
  con.reverse(false);
}

// Reads the answer at `row`, column 50; an answer holding "," is asked again,
// and so is one holding a double quote, which LAST.DAT could not give back
// as it was answered.
std::string ask(Console& con, int row) {
  for (;;) {
    con.move(row, 50);
    con.show(": ");
    std::string answer = con.read_answer();
    if (answer.find_first_of(",\"") == std::string::npos) return answer;
    con.print("Redo from start");
  }
}

void show_progress(Console& con, const char* text) {
  con.move(10, 1);
  con.show(text);
}

// A LAST.DAT that does not hold the last run's answers is no obstacle when
// both questions are answered; an empty answer needs its value, and the run
// ends with failure 62 and what to do.
void ask_for_mission(Context& ctx) {
  LastAnswers answers = read_last_dat(ctx);
  const LastValues& last = answers.values;
  show_prompt(ctx.console, 6, "Path/Folder            ", last[0]);
  show_prompt(ctx.console, 7, "Filename               ", last[1]);
  std::string folder = ask(ctx.console, 6);
  std::string name = ask(ctx.console, 7);
  if (answers.unreadable && (folder.empty() || name.empty())) {
    fail(kInputPastEnd, kLastFileUnreadable, kLastFile);
  }
  ctx.run.FOLDER = folder.empty() ? last[0] : folder;
  ctx.run.MNAME = name.empty() ? last[1] : name;
  for (size_t k = 0; k < 3; k++) ctx.run.last_extra[k] = last[k + 2];
  close_all_files(ctx);
  write_last_dat(ctx);
  derive_file_names(ctx);
}

// "####" of a count: right-aligned in four characters, or in full behind a
// "%" when it needs more.
std::string count_field(long count) {
  std::string digits = std::to_string(count);
  if (digits.size() > 4) return "%" + digits;
  return std::string(4 - digits.size(), ' ') + digits;
}

// The run at the screen: banner, prompts and LAST.DAT.
class InteractiveRun : public RunMode {
 public:
  void begin(Context& ctx) override {
    show_banner(ctx.console);
    ctx.console.move(6, 1);
    ctx.console.show("Loading arrays....");
  }
  void library_missing(Context& ctx) override { missing_library_report(ctx); }
  void waiting(Context& ctx) override {
    ctx.console.move(8, 1);
    ctx.console.print(kWaitingText);
  }
  void choose_mission(Context& ctx) override { ask_for_mission(ctx); }
  void progress(Context& ctx, const char* text) override {
    show_progress(ctx.console, text);
  }
  bool check_only() const override { return false; }
  void finish(Context& ctx) override { final_report(ctx, true); }
  void abort(Context& ctx, const FatalError& failure) noexcept override {
    fatal_report(ctx, failure);
  }
};

// What the report of a failure after the source was replaced adds: the
// run's files are partly new.
const char kPartlyPlaced[] =
    "the source was rewritten, but this file and those after it (the texts, the "
    "listing, the mission file) may be those of the earlier run: compile again";

// Puts every new file of the run on the disk before any takes its place:
// the waits for the disk overlap (each file began to be written out when
// it was closed), and a failure here leaves every file as it was.
void ready_outputs(Context& ctx, const std::string& new_source) {
  if (ctx.files.exists(new_source)) {
    ctx.files.put_on_disk(new_source, ctx.run.source_file);
  }
  ready_texts_file(ctx);
  ready_listing(ctx);
  ready_mission_file(ctx, ctx.diag.NERR == 0);
}

// Puts the complete files of the run in their places: first the source (a
// copy when the work folder lies on another file system, so the one that
// is likeliest to fail: then nothing has changed yet), then TUTORIAL.INI,
// the listing and, last, the mission file (a mission with errors keeps
// none), so that a tool that compares the times of the source and the
// mission file never sees a new mission file beside files that are not.
// A failure after the source is replaced ends the run with status 3 and a
// report that says so. Gives 0, or the status of the run that failed.
int place_outputs(Context& ctx, RunMode& mode, const std::string& new_source) {
  if (ctx.files.exists(new_source)) {
    ctx.files.replace(new_source, ctx.run.source_file);
  }
  try {
    place_texts_file(ctx);
    place_listing(ctx);
    place_mission_file(ctx, ctx.diag.NERR == 0);
  } catch (const FatalError& failure) {
    FatalError partly = failure;
    partly.detail += (partly.detail.empty() ? "" : "; ") + std::string(kPartlyPlaced);
    mode.abort(ctx, partly);
    return kRunPartlyPlaced;
  }
  return kNoErrors;
}

int compile(Context& ctx, RunMode& mode) {
  mode.begin(ctx);

  close_all_files(ctx);
  std::shared_ptr<const Library> library = mode.library(ctx);
  if (!library) {
    mode.library_missing(ctx);
    return kRunAborted;
  }
  use_library(ctx, std::move(library));

  // The work files are this run's alone from here on: a second run in the
  // same folder waits for this one.
  ctx.run.work_lock = ctx.files.lock_folder(ctx.run.work_folder, [&] { mode.waiting(ctx); });
  close_all_files(ctx);
  prepare_record_store(ctx);

  mode.choose_mission(ctx);
  refuse_unsafe_mission(ctx, mode.check_only());
  if (mode.needs_source_first() && !ctx.files.exists(ctx.run.source_file)) {
    ctx.files.open_read(ctx.run.source_file);
  }
  // A source that may not be written would be replaced all the same by the
  // rename at the end: it is refused before any file of the mission is made.
  if (!mode.check_only()) {
    ctx.files.check_writable(ctx.run.source_file);
  }

  bool check_only = mode.check_only();
  StagePlan plan;
  plan.last = check_only ? Stage::kFinalLines : Stage::kOutputs;
  plan.progress = [&](const char* text) { mode.progress(ctx, text); };
  run_stages(ctx, plan);

  std::string new_source = work_file(ctx, kNewSourceFile);
  if (check_only) {
    // A check drops the annotated copy and leaves every file as it was.
    if (ctx.files.exists(new_source)) {
      ctx.files.remove(new_source);
    }
  } else {
    // Every file of the mission takes its place only now, at the very
    // end, so that every failure before leaves them all as they were.
    ready_outputs(ctx, new_source);
    int status = place_outputs(ctx, mode, new_source);
    if (status != kNoErrors) return status;
  }

  mode.finish(ctx);
  return ctx.diag.NERR == 0 ? kNoErrors : kCompilationFailed;
}

}  // namespace

std::shared_ptr<const Library> RunMode::library(Context& ctx) {
  return read_library(ctx.files, ctx.run.library_file);
}

void final_report(Context& ctx, bool mission_written) {
  Console& con = ctx.console;
  con.print(count_field(ctx.reader.NLINES) + " lines compiled");
  con.print("");
  if (ctx.diag.NERR == 0 && !mission_written) {
    con.print("No errors.");
  } else if (ctx.diag.NERR == 0) {
    con.print("No errors.  Mission file " + ctx.run.mission_file + " created.");
  } else {
    con.print("Compilation failed!    " + std::to_string(ctx.diag.NERR) +
              " error(s) detected.");
  }
  // Warnings leave the mission file in place; the line says how many of
  // them the source now carries (a check leaves the source as it was).
  if (ctx.diag.NWARN > 0)
    con.print(std::to_string(ctx.diag.NWARN) +
              (mission_written ? " warning(s) annotated in the source." : " warning(s)."));
}

int run_compiler(Context& ctx) {
  InteractiveRun interactive;
  return run_compiler(ctx, interactive);
}

namespace {

int compile_or_abort(Context& ctx, RunMode& mode) {
  try {
    return compile(ctx, mode);
  } catch (const FatalError& failure) {
    mode.abort(ctx, failure);
  } catch (const std::bad_alloc&) {
    mode.abort(ctx, FatalError{kOutOfMemory, std::string(), std::string()});
  } catch (const std::length_error&) {
    mode.abort(ctx, FatalError{kOutOfMemory, std::string(), std::string()});
  } catch (...) {
    // Any other failure still ends the run through the report, so that no
    // work file is left behind.
    mode.abort(ctx, FatalError{kUnknownFailure, std::string(), std::string()});
  }
  return kRunAborted;
}

}  // namespace

int run_compiler(Context& ctx, RunMode& mode) {
  int status = compile_or_abort(ctx, mode);
  // The work files are gone: the next run in the folder may go on.
  ctx.run.work_lock.reset();
  return status;
}

}  // namespace tolk
