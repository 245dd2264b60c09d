// The program's command line: no arguments is the interactive run; missions
// are compiled in a batch run; --help, --version and usage errors end at
// once.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tolk {

// Where the program is: the shipped library installed beside it (empty when
// unknown), and whether standard output is a terminal.
struct ProgramPlace {
  std::string installed_library;
  std::string program_folder;  // the folder of the program; empty when unknown
  bool terminal = false;
  bool error_terminal = false;  // standard error is a terminal that shows colours
  bool no_color = false;        // NO_COLOR is set (and not empty)
};

// Runs the program for `args` (its arguments without its name) with the
// files of the current folder and gives the exit status: that of the run,
// 0 after --help or --version, 2 after a usage error.
int run_command_line(const std::vector<std::string>& args,
                     const ProgramPlace& place, std::istream& in,
                     std::ostream& out, std::ostream& err);

}  // namespace tolk
