// The batch run: the missions of the command line compiled in turn, each as
// an interactive run with its folder and name would compile it, but with no
// banner, prompts or screen control and without LAST.DAT. Diagnostics go to
// standard error as FILE:LINE:COLUMN lines, the final report to standard
// output, a fatal failure is one "tolk: error: ..." line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "driver/diagnostic_lines.h"

namespace tolk {

class Files;
struct FatalError;

// What a batch run is given.
struct BatchSettings {
  std::vector<std::string> missions;  // paths, with or without .DEF
  bool check = false;                 // --check: compile and report only
  std::vector<std::string> library_places;  // where to look for the library
  std::string work_folder;  // the run's private folder, ending in "/"
  DiagnosticsFormat format = DiagnosticsFormat::kText;  // --diagnostics-format
  bool color = false;  // the diagnostics in colour (--color, the terminal)
};

// Compiles every mission on `files` and gives the highest exit status of
// the runs (0 all clean, 1 some had errors, 2 a fatal failure); a fatal
// failure does not stop the missions after it. When no library is found,
// nothing is compiled: the missing-library message and the places searched
// go to `err`, and the status is 2.
int run_batch(const BatchSettings& settings, Files& files, std::ostream& out,
              std::ostream& err);

// The line of a fatal failure: "tolk: error: <file>: <failure name>
// (failure <n>)", followed by ": <detail>" when the failure has one; the
// file part is left out when `file` (the path the failure carries) is empty, the name when the number
// has none.
std::string fatal_line(const std::string& curfile, const FatalError& failure);

}  // namespace tolk
