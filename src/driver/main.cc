// The program tolk: the interactive run without arguments, batch runs of
// the missions on its command line.
#include <iostream>
#include <string>
#include <vector>

#include "driver/command_line.h"
#include "driver/library_search.h"
#include "platform/folders.h"
#include "platform/program_start.h"

#ifndef TOLK_DATA_FROM_PROGRAM
#define TOLK_DATA_FROM_PROGRAM "../share/tolk"
#endif

namespace {

int run(std::vector<std::string> arguments, const std::string& argv0) {
  tolk::ProgramStart start(std::move(arguments));
  std::ios::sync_with_stdio(false);
  tolk::ProgramPlace place;
  place.program_folder = tolk::program_folder(argv0);
  place.installed_library =
      tolk::installed_library(place.program_folder, TOLK_DATA_FROM_PROGRAM);
  place.terminal = start.terminal();
  place.error_terminal = start.error_terminal();
  place.no_color = start.no_color();
  return tolk::run_command_line(start.arguments(), place, std::cin, std::cout, std::cerr);
}

}  // namespace

// Windows gives the command line in UTF-16 to wmain alone.
#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  return run(tolk::program_arguments(argc, argv), std::string());
}
#else
int main(int argc, char** argv) {
  return run(tolk::program_arguments(argc, argv), argc > 0 ? argv[0] : "");
}
#endif
