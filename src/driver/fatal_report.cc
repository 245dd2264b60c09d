/*
 * Puts failure numbers into words and ends a run that cannot go on. fatal_report prints the number
 * and the line that failure_message builds from failure_name and message_names_file, then calls
 * remove_work_files last. missing_library_report stands apart: it only prints, and deletes
 * nothing.
 */
#include "driver/fatal_report.h"

#include "core/context.h"
#include "platform/failure.h"

namespace tolk {

std::string failure_name(int number) {
  switch (number) {
    case kIllegalFunctionCall: return "Illegal Function Call";
    case kOverflow: return "Overflow";
    case kOutOfMemory: return "Out of Memory";
    case kSubscriptOutOfRange: return "Subscript Out of Range";
    case kDuplicateDefinition: return "Duplicate Definition";
    case kDivisionByZero: return "Division by Zero";
    case kOutOfStringSpace: return "Out of String Space";
    case kStringTooLong: return "String Too Long";
    case kDeviceTimeout: return "Device Timeout";
    case kFileNotFound: return "File Not Found";
    case kFileAlreadyOpen: return "File Already Open";
    case kDeviceIoError: return "Device I/O Error";
    case kDiskFull: return "Disk Full";
    case kInputPastEnd: return "Input Past End";
    case kBadFileName: return "Bad File Name";
    case kDeviceUnavailable: return "Device Unavailable";
    // Shares its wording with kFileAlreadyOpen, so only the number in the FATAL ERROR line tells
    // the two apart.
    case kPermissionDenied: return "File Already Open";
    case kPathFileAccessError: return "Path/File Access Error";
    case kPathNotFound: return "Path not found";
    // Empty means no message line, which fatal_report then skips. Such a number must stay out of
    // message_names_file, or failure_message would give a bare ":  " and the file.
    default: return std::string();
  }
}

bool message_names_file(int number) {
  switch (number) {
    case kFileNotFound:
    case kFileAlreadyOpen:
    case kInputPastEnd:
    case kBadFileName:
    case kPermissionDenied: return true;
    default: return false;
  }
}

// For example, kFileNotFound with "A.DEF" gives "File Not Found:  A.DEF", while kDiskFull gives
// "Disk Full" whatever the file.
std::string failure_message(int number, const std::string& curfile) {
  std::string name = failure_name(number);
  return message_names_file(number) ? name + ":  " + curfile : name;
}

void remove_work_files(Context& ctx) noexcept {
  // Close without writing anything further: the work files go anyway.
  ctx.reader.new_source.reset();
  // An exception leaving a noexcept function would terminate the program. One caught here skips
  // the removals that come after it.
  try {
    ctx.files.remove_quietly(work_file(ctx, kNewSourceFile));
    ctx.files.remove_quietly(work_file(ctx, kNewTextsFile));
    // The mission file written beside its place; the old one stays.
    if (!ctx.run.mission_file.empty()) ctx.files.remove_quietly(beside(ctx.run.mission_file));
    // An empty name has no place to look beside.
    if (!ctx.run.listing_file.empty()) ctx.files.remove_quietly(beside(ctx.run.listing_file));
  } catch (...) {
  }
}

void fatal_report(Context& ctx, const FatalError& failure) noexcept {
  // Printing has its own try so that a failing console still lets the work files be removed below.
  try {
    Console& con = ctx.console;
    con.print("");
    con.print("");
    con.print("FATAL ERROR  " + std::to_string(failure.number) +
              "  at  0   - PROGRAM ABORTED");
    std::string message = failure_message(failure.number, failure.path);
    if (!message.empty()) con.print(message);
    if (!failure.detail.empty()) con.print(failure.detail);
  } catch (...) {
  }
  remove_work_files(ctx);
}

void missing_library_report(Context& ctx) {
  ctx.console.move(8, 1);
  ctx.console.print("ERROR: File TOLK.LIB missing - unable to continue");
  // A library that is there and cannot be read (a folder, no permission)
  // is told as the system sees it.
  std::string reason = ctx.files.unreadable_reason(ctx.run.library_file);
  if (!reason.empty()) ctx.console.print(reason);
}

}  // namespace tolk
