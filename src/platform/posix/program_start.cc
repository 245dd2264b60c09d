#include "platform/program_start.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace tolk {

ProgramStart::ProgramStart(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)) {
  // A closed pipe on standard output fails the write (and the run ends
  // through the fatal report, removing its work files) instead of killing
  // the program with its work files left behind.
  std::signal(SIGPIPE, SIG_IGN);
  terminal_ = ::isatty(STDOUT_FILENO) != 0;
  error_terminal_ = ::isatty(STDERR_FILENO) != 0;
  const char* no_color = std::getenv("NO_COLOR");
  no_color_ = no_color != nullptr && *no_color != '\0';
}

ProgramStart::~ProgramStart() = default;

std::vector<std::string> program_arguments(int argc, char** argv) {
  if (argc < 1) return {};
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace tolk
