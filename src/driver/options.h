// The command line: tolk [OPTIONS] MISSION..., and the subcommand
// tolk import [OPTIONS] MISSION.INI, tolk fmt [OPTIONS] SOURCE... and
// tolk new [OPTIONS] NAME.  Options follow the POSIX and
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
    kImport,       // tolk import: the mission file into a source and a map
    kFormat,       // tolk fmt: the sources `missions` into the columns
    kNew,          // tolk new: the starting mission named `missions[0]`
    kExplain,      // tolk explain N: what message `missions[0]` means
    kLsp,          // tolk lsp: the language server on standard input and output
  };
  // --color: colour the diagnostics on a terminal (auto), always or never.
  enum Color { kColorAuto, kColorAlways, kColorNever };
  // --diagnostics-format: the diagnostics of a batch run as lines of text
  // (with the source line and the caret), as JSON lines, or as one SARIF log.
  enum DiagnosticsFormat { kText, kJson, kSarif };
  Color color = kColorAuto;
  DiagnosticsFormat diagnostics_format = kText;
  Action action = kInteractive;
  bool check = false;         // --check
  std::string library;        // --lib FILE; empty when not given
  std::vector<std::string> missions;  // kMap, kImport: the one mission file
  std::string output;  // tolk map -o FILE; empty when not given
  std::string png;     // tolk map --png FILE; empty when not given
  double scale = 1;    // tolk map --scale N
  std::string error;
  // The usage line that a usage error shows (that of map after "tolk map",
  // of import after "tolk import").
  const char* usage = nullptr;
  bool import = false;      // the arguments began with "import"
  bool force = false;       // import --force, new --force
  std::string out_folder;   // import -o OUTDIR, new -o DIR; empty when not given
  std::string listing;      // import --listing FILE; empty when not given
  std::string texts;        // import --texts FILE; empty when not given
  bool ruler = false;       // fmt --ruler
  // The subcommand that the arguments began with ("import", "fmt", "new";
  // empty for none): its help is the one shown.
  std::string command;
};

// The options of the arguments `args` (without the program's name); a first
// argument "import" makes them the import's (help then shows the import's
// help). Help
// and version win over everything after them; an unknown option, a missing
// value or no mission at all is a usage error.
Options parse_options(const std::vector<std::string>& args);

// The one-line usage shown below a usage error (of an import: the import's).
extern const char kUsageLine[];
// The usages of the commands map and import, shown below their usage
// errors.
extern const char kMapUsageLine[];
extern const char kImportUsageLine[];
extern const char kFormatUsageLine[];
extern const char kNewUsageLine[];
extern const char kLspUsageLine[];
extern const char kExplainUsageLine[];

// The text of --help, and of tolk import --help.
std::string help_text();
std::string import_help_text();
std::string format_help_text();
std::string new_help_text();
std::string map_help_text();
std::string explain_help_text();
// The help of the subcommand `command` ("" for the program's own).
std::string command_help_text(const std::string& command);

// The line that ends a usage error: where to read more ("Try 'tolk
// --help' for more information.", the subcommand's help after it).
std::string try_help_line(const Options& options);

// The line of --version: the program's name and version.
std::string version_line();

}  // namespace tolk
