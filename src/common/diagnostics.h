// The diagnostic report: every finding in the source goes through it. It is
// silent in the first pass and for a message switched off in the library;
// otherwise it counts the finding and keeps it as a value (Diagnostic) in
// the compile's Diagnostics. The second pass writes each one's annotation
// line into the new source under the line it names: a run of "?" under the
// named column with the message beside it, the first character made ";".
// An error counts in NERR (a run with errors keeps no mission file); a
// warning counts in NWARN and its line starts with ";!".
//
// The report takes what it reads: the library (the messages, the columns),
// the statement (its line and where it stands) and the diagnostics it adds
// to. The forms that take the context read those three from it.
#pragma once

#include <string>
#include <string_view>

#include "core/severity.h"

namespace tolk {

struct Context;
struct Diagnostic;
struct Diagnostics;
struct Library;
struct SourceStatement;

// The annotation line for `message` at column `column` (1 to 11) under the
// library's column layout.
std::string annotation_line(const Library& lib, long column, const std::string& message);

// The annotation line of a warning: the annotation line with "!" as its
// second character. It keeps its run of "?", so that the next run's copy
// step removes it like every annotation line.
std::string warning_line(const std::string& annotation);

// The same under the library of `ctx`.
std::string annotation_line(const Context& ctx, long column, const std::string& message);

// The annotation line of `diagnostic` (a warning's with its "!").
std::string annotation_line(const Library& lib, const Diagnostic& diagnostic);

// Whether `message` is reported now: the report is active (the second
// pass) and MSGON(message) is not 0.
bool reports(const Library& lib, const Diagnostics& diagnostics, long message);

// The diagnostic of `message` at `column` of `statement`: the library's
// text, the statement's lines, the column's place and width, and the text
// that the statement line holds in the column (as read, without the blanks
// around it) quoted.
Diagnostic diagnostic_at(const Library& lib, const SourceStatement& statement, long column,
                         long message, Severity severity = Severity::kError);

// Counts `diagnostic` (NERR, or NWARN for a warning) and keeps it, when
// its message is reported now.
void report(const Library& lib, Diagnostics& diagnostics, Diagnostic diagnostic);

// The report of `message` at `column` of `statement`.
void report_at(const Library& lib, const SourceStatement& statement,
               Diagnostics& diagnostics, long column, long message,
               Severity severity = Severity::kError);

// The report of `message` with `detail` behind its text for this one
// report (a range, the letters allowed, the line of a file); the library's
// text stays as it is.
void report_at(const Library& lib, const SourceStatement& statement,
               Diagnostics& diagnostics, long column, long message,
               const std::string& detail, Severity severity = Severity::kError);

// The same, reading the library, the statement and the diagnostics of `ctx`.
void report_at(Context& ctx, long column, long message,
               Severity severity = Severity::kError);
void report_at(Context& ctx, long column, long message, const std::string& detail,
               Severity severity = Severity::kError);
// The report of a warning: report_at with Severity::kWarning.
void report_warning_at(Context& ctx, long column, long message);

// Writes the annotation lines of the diagnostics not yet annotated into the
// new source (when it is open), each naming `new_line` as its line there:
// the line they stand under.
void write_annotations(Context& ctx, long new_line);

}  // namespace tolk
