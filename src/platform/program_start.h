// What the program asks of the system before its run and gives back after
// it: its arguments as the run reads them (bytes in the file system's
// encoding: UTF-8 from the UTF-16 of the command line on Windows), standard
// input and output that pass every byte as it is (no CR added or taken on
// Windows), a closed pipe that fails a write instead of ending the program,
// and whether standard output is a terminal that shows the screen's escape
// codes (on Windows a console switched to its virtual-terminal mode and to
// UTF-8 while the run lasts; a console that cannot be switched gets the
// plain transcript).
#pragma once

#include <string>
#include <vector>

namespace tolk {

class ProgramStart {
 public:
  // `arguments`: the system's command line without the program's name.
  explicit ProgramStart(std::vector<std::string> arguments);
  // Gives the console back as it was.
  ~ProgramStart();
  ProgramStart(const ProgramStart&) = delete;
  ProgramStart& operator=(const ProgramStart&) = delete;

  const std::vector<std::string>& arguments() const { return arguments_; }
  bool terminal() const { return terminal_; }
  // Whether standard error is a terminal that shows colours (on Windows a
  // console switched to its virtual-terminal mode).
  bool error_terminal() const { return error_terminal_; }
  // Whether the environment asks for no colour: NO_COLOR set and not empty.
  bool no_color() const { return no_color_; }

 private:
  std::vector<std::string> arguments_;
  bool terminal_ = false;
  bool error_terminal_ = false;
  bool no_color_ = false;
#ifdef _WIN32
  // The console's mode and code pages before the run.
  unsigned long output_mode_ = 0, output_code_page_ = 0, input_code_page_ = 0;
  bool console_changed_ = false;
#endif
};

#ifdef _WIN32
// The arguments of wmain (UTF-16) as UTF-8, the program's name left out.
std::vector<std::string> program_arguments(int argc, wchar_t** argv);
#else
// The arguments of main, the program's name left out.
std::vector<std::string> program_arguments(int argc, char** argv);
#endif

}  // namespace tolk
