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

struct Diagnostic;

// "<file>:<line>:<position>: error: <message>", "warning:" for a warning.
std::string diagnostic_text(const std::string& file, long line, long position,
                            const std::string& message,
                            Severity severity = Severity::kError);

// Every diagnostic of `diagnostics`, one line each, named after `file`, with
// the lines of the rewritten source when `rewritten`, else of the source.
std::string diagnostics_text(const std::vector<Diagnostic>& diagnostics,
                             const std::string& file, bool rewritten);

}  // namespace tolk
