// Failures of the environment and of the compiler's own operations. Every such
// failure ends the run through the one fatal report of the driver; it travels
// there as a FatalError carrying its failure number.
#pragma once

#include <string>

namespace tolk {

// Failure numbers that the fatal report knows a message line for.
enum Failure {
  kIllegalFunctionCall = 5,
  kOverflow = 6,
  kOutOfMemory = 7,
  kSubscriptOutOfRange = 9,
  kDuplicateDefinition = 10,
  kDivisionByZero = 11,
  kOutOfStringSpace = 14,
  kStringTooLong = 15,
  kDeviceTimeout = 24,
  // The compiler found its own result incomplete (a statement group it
  // numbered was never filed): no message line of its own, the detail says
  // what is missing.
  kInternalError = 51,
  kFileNotOpen = 52,  // a file used after it was closed: no message line
  kFileNotFound = 53,
  kFileAlreadyOpen = 55,
  kFileInTheWay = 58,  // a file in the way of one created anew: no message line
  kDeviceIoError = 57,
  kDiskFull = 61,
  kInputPastEnd = 62,
  kBadRecordNumber = 63,  // a record number below 1: no message line
  kBadFileName = 64,
  kTooManyFiles = 67,  // too many files open at once: no message line
  kDeviceUnavailable = 68,
  kPermissionDenied = 70,
  kPathFileAccessError = 75,
  kPathNotFound = 76,
  kUnknownFailure = 99,  // a failure of no other kind: no message line
};

// Thrown by any operation that cannot go on. `detail`, when not empty, is one
// more line that the fatal report prints below the failure's message line
// (for example which library count to raise).
// `path` is the file it failed on, as the run named it: every operation of
// the files that the compile uses names its file (platform/naming_files.h);
// a failure that is no file operation names none, or the file it concerns.
struct FatalError {
  int number;
  std::string detail;
  std::string path;
};

[[noreturn]] inline void fail(int number, std::string detail = std::string(),
                              std::string path = std::string()) {
  throw FatalError{number, std::move(detail), std::move(path)};
}

// Runs `operation`; a failure of it names `path`, the file of the stage,
// whatever file it failed on (a file written beside `path` is told as
// `path`).
template <class Operation>
auto naming_as(const std::string& path, Operation operation) -> decltype(operation()) {
  try {
    return operation();
  } catch (FatalError& failure) {
    failure.path = path;
    throw;
  }
}

// Runs `operation`; a failure of it that names no file names `path`.
template <class Operation>
auto naming(const std::string& path, Operation operation) -> decltype(operation()) {
  try {
    return operation();
  } catch (FatalError& failure) {
    if (failure.path.empty()) failure.path = path;
    throw;
  }
}

}  // namespace tolk
