// One run of the compiler: banner, library, record store, the two prompts,
// map import, first and second pass, final pass, clean-up and report.
#pragma once

#include <memory>

namespace tolk {

struct Context;
struct FatalError;
struct Library;

// Exit status of a run.
// kRunPartlyPlaced: a failure while the files were put in place, after the
// source was rewritten (the report says so).
enum RunStatus {
  kNoErrors = 0,
  kCompilationFailed = 1,
  kRunAborted = 2,
  kRunPartlyPlaced = 3,
};

// How a run meets its user. The interactive run draws the screen, asks for
// the mission and remembers the answers in LAST.DAT; a batch run is given
// its mission and reports on standard output and standard error. The stages
// and their order are the same for both.
class RunMode {
 public:
  virtual ~RunMode() = default;
  // Before the library is loaded.
  virtual void begin(Context& ctx) = 0;
  // The library of the run: by default read anew from ctx.run.library_file;
  // empty when it cannot be opened. A batch run gives the one library that
  // all its missions share.
  virtual std::shared_ptr<const Library> library(Context& ctx);
  // The library could not be opened: the run ends here.
  virtual void library_missing(Context& ctx) = 0;
  // Another run holds the work folder: this one waits until it ends.
  virtual void waiting(Context& ctx) = 0;
  // After the record store is prepared: sets FOLDER, MNAME and the names of
  // the run's files.
  virtual void choose_mission(Context& ctx) = 0;
  // Whether a source that is not there ends the run as soon as the mission
  // is chosen, before its map is read (a batch run names the missing source).
  virtual bool needs_source_first() const { return false; }
  // A stage begins; `text` is its progress text.
  virtual void progress(Context& ctx, const char* text) = 0;
  // A check-only run writes no mission file, texts or listing, deletes no
  // mission file and leaves the source as it was.
  virtual bool check_only() const = 0;
  // The run is complete and its files are in place: the final report.
  virtual void finish(Context& ctx) = 0;
  // The run ends through `failure`: its report and the removal of the work
  // files. Never throws.
  virtual void abort(Context& ctx, const FatalError& failure) noexcept = 0;
};

// Performs the whole interactive run on `ctx` and gives its exit status: 0
// after "No errors.", 1 after "Compilation failed!", 2 after the fatal
// report or the missing-library message.
int run_compiler(Context& ctx);

// The same run met through `mode`.
int run_compiler(Context& ctx, RunMode& mode);

// The final report at the cursor: NLINES as "#### lines compiled", an empty
// line, then "No errors.  Mission file <name> created." (only "No errors."
// when `mission_written` is false) or "Compilation failed!  n  error(s)
// detected.".
void final_report(Context& ctx, bool mission_written);

}  // namespace tolk
