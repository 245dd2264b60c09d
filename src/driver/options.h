// The command line: tolk [OPTIONS] MISSION...  Options follow the POSIX and
// GNU habits: long options may be abbreviated to any unambiguous prefix and
// take their value as "--lib FILE" or "--lib=FILE", options and missions may
// be mixed, and "--" ends the options. "map" as the first argument is the
// command that draws a mission file: tolk map [-o FILE.svg] MISSION.INI.
#pragma once

#include <string>
#include <vector>

namespace tolk {

struct Options {
  enum Action {
    kInteractive,  // no arguments: the run at the screen
    kBatch,        // compile the missions
    kHelp,         // -h, --help
    kVersion,      // --version
    kUsageError,   // `error` says what is wrong
    kMap,          // tolk map: draw the mission file `missions[0]`
  };
  Action action = kInteractive;
  bool check = false;         // --check
  std::string library;        // --lib FILE; empty when not given
  std::vector<std::string> missions;
  std::string output;  // tolk map -o FILE; empty when not given
  std::string error;
  // The usage line that a usage error shows (that of map after "tolk map").
  const char* usage = nullptr;
};

// The options of the arguments `args` (without the program's name). Help
// and version win over everything after them; an unknown option, a missing
// value or no mission at all is a usage error.
Options parse_options(const std::vector<std::string>& args);

// The one-line usage shown below a usage error.
extern const char kUsageLine[];
// The usage of the command map, shown below its usage errors.
extern const char kMapUsageLine[];

// The text of --help.
std::string help_text();

// The line of --version: the program's name and version.
std::string version_line();

}  // namespace tolk
