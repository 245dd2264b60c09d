#include "platform/program_start.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/windows/system.h"

namespace tolk {

ProgramStart::ProgramStart(std::vector<std::string> arguments)
    : arguments_(std::move(arguments)) {
  // Every byte passes as it is: a line ends in LF, as on a POSIX system,
  // unless the text itself holds CR LF.
  ::_setmode(::_fileno(stdin), _O_BINARY);
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
  HANDLE out = ::GetStdHandle(STD_OUTPUT_HANDLE);
  if (windows::enable_virtual_terminal(out, &output_mode_)) {
    terminal_ = true;
    console_changed_ = true;
    // The answers typed and the names shown are UTF-8, as inside.
    output_code_page_ = ::GetConsoleOutputCP();
    input_code_page_ = ::GetConsoleCP();
    ::SetConsoleOutputCP(CP_UTF8);
    ::SetConsoleCP(CP_UTF8);
  }
  // Standard error shares the console (and its virtual-terminal mode) with
  // standard output when both are the console.
  error_terminal_ = terminal_ && ::_isatty(::_fileno(stderr)) != 0;
  const char* no_color = std::getenv("NO_COLOR");
  no_color_ = no_color != nullptr && *no_color != '\0';
}

ProgramStart::~ProgramStart() {
  if (!console_changed_) return;
  std::cout.flush();
  std::cerr.flush();
  std::fflush(stdout);
  windows::restore_console_mode(::GetStdHandle(STD_OUTPUT_HANDLE), output_mode_);
  if (output_code_page_ != 0) ::SetConsoleOutputCP(output_code_page_);
  if (input_code_page_ != 0) ::SetConsoleCP(input_code_page_);
}

std::vector<std::string> program_arguments(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int k = 1; k < argc; k++) arguments.push_back(windows::narrow(argv[k]));
  return arguments;
}

}  // namespace tolk
