// The two ways in which a run ends early: the missing-library message and the
// fatal report.
#pragma once

#include <string>

namespace tolk {

struct Context;
struct FatalError;

// The name of a failure number's kind ("File Not Found", "Disk Full");
// empty for a number without a message line.
std::string failure_name(int number);

// Whether the message line of a failure number names the file the failure names.
bool message_names_file(int number);

// The message line of a failure number, with the file the failure names where the line names
// the file ("File Not Found:  " + the file the failure names); empty for a number without a
// message line.
std::string failure_message(int number, const std::string& curfile);

// Closes the run's files without writing them out and deletes TMP2.$ and
// TMP3.$ of the run's work folder and the unfinished mission file
// beside its place when they exist. Never throws.
void remove_work_files(Context& ctx) noexcept;

// Prints two empty lines, "FATAL ERROR  n  at  0   - PROGRAM ABORTED", the
// failure's message line and its detail line, then removes the work files
// (remove_work_files). Never throws.
void fatal_report(Context& ctx, const FatalError& failure) noexcept;

// Row 8: "ERROR: File TOLK.LIB missing - unable to continue", and below it
// the system's reason when the library is there but cannot be read.
void missing_library_report(Context& ctx);

}  // namespace tolk
