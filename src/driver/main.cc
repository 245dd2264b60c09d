// The program tolk: the interactive run without arguments, batch runs of
// the missions on its command line.
#include <unistd.h>

#include <csignal>

#include <iostream>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "driver/library_search.h"
#include "platform/folders.h"

#ifndef TOLK_DATA_FROM_PROGRAM
#define TOLK_DATA_FROM_PROGRAM "../share/tolk"
#endif

int main(int argc, char** argv) {
  // A closed pipe on standard output fails the write (and the run ends
  // through the fatal report, removing its work files) instead of killing
  // the program with its work files left behind.
  std::signal(SIGPIPE, SIG_IGN);
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  tolk::ProgramPlace place;
  place.program_folder = tolk::program_folder(argc > 0 ? argv[0] : "");
  place.installed_library =
      tolk::installed_library(place.program_folder, TOLK_DATA_FROM_PROGRAM);
  place.terminal = ::isatty(STDOUT_FILENO) != 0;
  return tolk::run_command_line(args, place, std::cin, std::cout, std::cerr);
}
