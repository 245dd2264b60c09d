// The diagnostics of a batch run as lines that compilers and editors read:
//   <file>:<line>:<column>: error: <message>
//   <file>:<line>:<column>: warning: <message>
// The line is the statement's line in the rewritten source (where the editor
// finds it after reloading) or, when the source was left as it was, in the
// source as read; the column is the first position of the column that the
// diagnostic names (where its run of "?" starts).
#pragma once

#include <string>
#include <vector>

#include "core/severity.h"

namespace tolk {

struct Context;
struct Diagnostic;

// One diagnostic as the report told it.
struct DiagnosticLine {
  long source_line;      // the statement's line in the source as read
  long new_source_line;  // its line in the rewritten source
  long position;         // first position of the named column
  std::string message;   // the text as reported, without trailing blanks
  Severity severity;
};

// "<file>:<line>:<position>: error: <message>", "warning:" for a warning.
std::string diagnostic_text(const std::string& file, long line, long position,
                            const std::string& message,
                            Severity severity = Severity::kError);

// Collects the diagnostics of one run; install() makes it the run's sink.
class DiagnosticList {
 public:
  // Makes this list the diagnostic sink of `ctx`.
  void install(Context& ctx);
  // Adds `diagnostic` as the report told it.
  void add(const Diagnostic& diagnostic);
  // Every diagnostic collected, one line each, named after `file`, with the
  // lines of the rewritten source when `rewritten`, else of the source.
  std::string text(const std::string& file, bool rewritten) const;

 private:
  std::vector<DiagnosticLine> lines_;
};

}  // namespace tolk
