// One run of the compiler: banner, library, record store, the two prompts,
// map import, first and second pass, final pass, clean-up and report.
#pragma once

namespace tolk {

struct Context;

// Exit status of a run.
enum RunStatus { kNoErrors = 0, kCompilationFailed = 1, kRunAborted = 2 };

// Performs the whole run on `ctx` and gives its exit status: 0 after
// "No errors.", 1 after "Compilation failed!", 2 after the fatal report or
// the missing-library message.
int run_compiler(Context& ctx);

}  // namespace tolk
