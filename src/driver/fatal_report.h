// The two ways in which a run ends early: the missing-library message and the
// fatal report.
#pragma once

#include <string>

namespace tolk {

struct Context;
struct FatalError;

// The message line of a failure number, with CURFILE where the line names
// the file; empty for a number without a message line.
std::string failure_message(int number, const std::string& curfile);

// Prints two empty lines, "FATAL ERROR  n  at  0   - PROGRAM ABORTED", the
// failure's message line and its detail line; closes all files and deletes
// the work files TMP1.$, TMP2.$ and TMP3.$ when they exist. Never throws.
void fatal_report(Context& ctx, const FatalError& failure) noexcept;

// Row 8: "ERROR: File TOLK.LIB missing - unable to continue".
void missing_library_report(Context& ctx);

}  // namespace tolk
