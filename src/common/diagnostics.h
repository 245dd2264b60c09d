// The diagnostic report: every finding in the source goes through it. It is
// silent in the first pass and for a message switched off in the library;
// otherwise it counts the finding and writes an annotation line into the
// new source file: a run of "?" under the named column with the message
// beside it, the first character made ";". An error counts in NERR (a run
// with errors keeps no mission file); a warning counts in NWARN and its
// line starts with ";!".
#pragma once

#include <string>

#include "core/severity.h"

namespace tolk {

struct Context;
struct Diagnostic;

// The annotation line for `message` at column `column` (1 to 11) under the
// library's column layout.
std::string annotation_line(const Context& ctx, long column,
                            const std::string& message);

// The annotation line of a warning: the annotation line with "!" as its
// second character. It keeps its run of "?", so that the next run's copy
// step removes it like every annotation line.
std::string warning_line(const std::string& annotation);

// The diagnostic report of `message` at `column`: when PASS is 2 or more
// and MSGON(message) is not 0, makes the diagnostic a value (Diagnostic),
// adds 1 to NERR (NWARN for a warning), writes its annotation line to the
// new source file (when it is open) and tells the context's diagnostic sink
// (when it has one).
void report_at(Context& ctx, long column, long message,
               Severity severity = Severity::kError);

// The report of a warning: report_at with Severity::kWarning.
void report_warning_at(Context& ctx, long column, long message);

// The report of `message` with `detail` behind its text for this one
// report (a range, the letters allowed, the line of a file); the library's
// text stays as it is.
void report_at(Context& ctx, long column, long message, const std::string& detail,
               Severity severity = Severity::kError);

// The annotation line of `diagnostic` (a warning's with its "!").
std::string annotation_line(const Context& ctx, const Diagnostic& diagnostic);

}  // namespace tolk
