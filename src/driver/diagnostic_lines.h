// The diagnostics of a batch run as compilers, editors and CI systems read
// them, on standard error:
// - text: "<file>:<line>:<column>: error: <message> '<text read>' [message N]"
//   ("warning:" for a warning), the source line with its number and a caret
//   line under the column ("^~~~~"), the mend when one is certain, then a
//   "<file>:<line>:<column>: note: ..." line for each note; in colour when
//   asked for;
// - json: one object a line (docs/diagnostics.schema.json);
// - sarif: one SARIF 2.1.0 log for the whole run, written at its end.
// The line is the statement's line in the rewritten source (where the editor
// finds it after reloading) or, when the source was left as it was, in the
// source as read; the column is the first position of the column that the
// diagnostic names (where its run of "?" starts).
#pragma once

#include <string>
#include <vector>

#include "core/severity.h"

namespace tolk {

struct Diagnostic;

// "<file>:<line>:<position>: error: <message>", "warning:" for a warning.
std::string diagnostic_text(const std::string& file, long line, long position,
                            const std::string& message,
                            Severity severity = Severity::kError);

// The message of `diagnostic` as the command line words it: the text, the
// text read in quotes, the message number.
std::string command_line_message(const Diagnostic& diagnostic);

// How a batch run writes its diagnostics.
enum class DiagnosticsFormat { kText, kJson, kSarif };

class DiagnosticWriter {
 public:
  DiagnosticWriter(DiagnosticsFormat format, bool color);
  ~DiagnosticWriter();
  DiagnosticWriter(const DiagnosticWriter&) = delete;
  DiagnosticWriter& operator=(const DiagnosticWriter&) = delete;

  // The diagnostics of one mission, named after `file` with the lines of
  // the rewritten source when `rewritten`, else of the source; `lines` holds
  // the file's lines as it stands now (line 1 first), for the line shown
  // under each diagnostic. Gives what to write now (nothing for SARIF, which
  // keeps them for its log).
  std::string mission(const std::vector<Diagnostic>& diagnostics, const std::string& file,
                      const std::vector<std::string>& lines, bool rewritten);
  // A fatal failure of a mission, `line` the fatal line ("tolk: error: ...").
  std::string fatal(const std::string& line);
  // What ends the run's diagnostics: the SARIF log; nothing otherwise.
  std::string end();

 private:
  struct Log;
  DiagnosticsFormat format_;
  bool color_;
  Log* log_;
};

// Every diagnostic of `diagnostics`, one line each, as plain text without
// the source lines.
std::string diagnostics_text(const std::vector<Diagnostic>& diagnostics,
                             const std::string& file, bool rewritten);

}  // namespace tolk
