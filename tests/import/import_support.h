// The import of a mission file and the compilation of the source it makes,
// both on a file system in memory with a library of the test's choosing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolk {
namespace testing {

// What a test puts beside the mission file orig/GEN.INI, and the
// TUTORIAL.INI beside the source when it is compiled.
struct ImportInputs {
  std::optional<std::string> listing;   // orig/GEN.XRF, whose names the import takes
  std::optional<std::string> texts;     // orig/TUTORIAL.INI, whose texts it takes back
  std::optional<std::string> tutorial;  // TUTORIAL.INI of the compilation
  bool compile = true;
};

struct ImportRun {
  int import_status = -1;
  std::string warnings;  // standard error of the import
  std::string source;    // <name>.DEF
  std::string map;       // <name>.MPR
  int compile_status = -1;
  std::string diagnostics;  // standard error of the compilation
  std::string mission;      // the compiled <name>.INI
  std::string listing;      // its listing <name>.XRF
  std::string texts;        // TUTORIAL.INI after the compilation
};

ImportRun import_and_compile(const std::string& library, const std::string& mission,
                             const ImportInputs& inputs);

// Imports `mission` (the text of GEN.INI) with `library` (the text of a
// TOLK.LIB) and, when `compile` is set, compiles the source it made, with
// `tutorial` as the TUTORIAL.INI beside it when one is given (the game's
// texts, which the mission names by number only and the import does not
// capture).
ImportRun import_and_compile(const std::string& library, const std::string& mission,
                             const std::optional<std::string>& tutorial = std::nullopt,
                             bool compile = true);

// Empty when "[Trigs]", "[TeamTypes]" and the four object sections of the
// mission files `first` and `second` (their texts) hold the same lines in
// the same order as the game reads them (the keys of object lines aside,
// which the game does not read); else the name of the first that differs.
std::string ordered_difference(const std::string& first, const std::string& second);

// The lines of section `name` of the mission file `mission` as the game
// reads them: "key=value", or the value alone when `key` is off.
std::vector<std::string> section_lines(const std::string& mission, const std::string& name,
                                       bool key = true);

// The library's messages of the error lines of `diagnostics` (the text
// after "error: ", without the text read in quotes and the message number),
// in their order.
std::vector<std::string> error_messages(const std::string& diagnostics);

}  // namespace testing
}  // namespace tolk
