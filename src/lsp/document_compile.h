// The compile of an open document, as the language server receives it: the
// library it was compiled under, the diagnostics as values and the name
// tables of the passes. The server does not compile itself: the driver,
// which owns the stages, hands it a DocumentCompiler that compiles in
// memory (driver/lsp_command.h), and a test may hand it its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/context.h"

namespace tolk {

struct DocumentCompile {
  // The library the document was compiled under; empty when none was found
  // or it could not be read.
  std::shared_ptr<const Library> lib;
  // Why there is no library: the missing-library message and the places
  // searched, or the failure that ended its reading.
  std::string no_library;
  std::vector<std::string> no_library_notes;
  // The diagnostics of the compile, in the order of the report.
  std::vector<Diagnostic> diagnostics;
  // Each diagnostic's message as the command line words it (the text read
  // in quotes, the message number).
  std::vector<std::string> messages;
  // The failure that ended the compile (as the batch run's fatal line), and
  // the file it names; empty when it ran to its end.
  std::string fatal;
  // The name tables as the passes left them (cells resolved, triggers and
  // team types numbered, the waypoints of the cells).
  NameTables names;
};

class DocumentCompiler {
 public:
  virtual ~DocumentCompiler() = default;
  // Compiles `text` as the source at `path` (a path of the disk, its folder
  // the folder of the map and TUTORIAL.INI); writes no file.
  virtual DocumentCompile compile(const std::string& path, const std::string& text) = 0;
};

}  // namespace tolk
