// The import of a mission file and the compilation of the source it makes,
// both on a file system in memory with a library of the test's choosing.
#pragma once

#include <string>

namespace tolk {
namespace testing {

struct ImportRun {
  int import_status = -1;
  std::string warnings;  // standard error of the import
  std::string source;    // <name>.DEF
  std::string map;       // <name>.MPR
  int compile_status = -1;
  std::string diagnostics;  // standard error of the compilation
  std::string mission;      // the compiled <name>.INI
};

// Imports `mission` (the text of GEN.INI) with `library` (the text of a
// TOLK.LIB) and, when `compile` is set, compiles the source it made.
ImportRun import_and_compile(const std::string& library, const std::string& mission,
                             bool compile = true);

}  // namespace testing
}  // namespace tolk
