// The diagnostic report: every finding in the source goes through it. It is
// silent in the first pass and for a message switched off in the library;
// otherwise it counts NERR and writes an annotation line into the new source
// file: a run of "?" under the named column with the message beside it, the
// first character made ";".
#pragma once

#include <string>

namespace tolk {

struct Context;

// The annotation line for `message` at column `column` (1 to 11) under the
// library's column layout.
std::string annotation_line(const Context& ctx, long column,
                            const std::string& message);

// The diagnostic report of `message` at `column` (kept as COLNO and MSGNO):
// when PASS is 2 or more and MSGON(message) is not 0, adds 1 to NERR and
// writes the annotation line to the new source file (when it is open) and
// tells the context's diagnostic sink (when it has one).
void report_at(Context& ctx, long column, long message);

}  // namespace tolk
