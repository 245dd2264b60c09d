/*
 * Starts a program with CreateProcessW, waits for it and gives its exit code. Windows passes one
 * command line instead of a list, so each argument is quoted on its own before they are joined
 * with spaces.
 */
#include "platform/programs.h"

#include <windows.h>

#include "platform/windows/system.h"

namespace tolk {

namespace {

// `argument` as the C library of the program started splits it back out of
// its command line.
std::wstring command_line_argument(const std::wstring& argument) {
  // An empty argument is quoted too, or it would vanish between the spaces.
  if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
    return argument;
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      backslashes++;
      continue;
    }
    // Backslashes count as escapes only before a quote: one backslash and a quote become three
    // backslashes and the quote, while a\b stays as it is.
    if (c == L'"') backslashes = backslashes * 2 + 1;
    quoted.append(backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  // Doubled, so that a last backslash does not escape the closing quote.
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

}  // namespace

// Standard input is the null device (NUL); output and error are the
// program's own.
int run_program(const std::string& path, const std::vector<std::string>& args) {
  std::wstring program = windows::system_path(path);
  std::wstring command = command_line_argument(windows::wide(path));
  for (const std::string& arg : args) command += L" " + command_line_argument(windows::wide(arg));
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE nothing = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 &inherit, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = nothing;
  start.hStdOutput = ::GetStdHandle(STD_OUTPUT_HANDLE);
  start.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, hence the mutable buffer; TRUE lets the child
  // inherit the NUL handle.
  BOOL started = ::CreateProcessW(program.c_str(), &command[0], nullptr, nullptr, TRUE, 0,
                                  nullptr, nullptr, &start, &process);
  if (nothing != INVALID_HANDLE_VALUE) ::CloseHandle(nothing);
  if (!started) return -1;
  ::CloseHandle(process.hThread);
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  BOOL known = ::GetExitCodeProcess(process.hProcess, &status);
  ::CloseHandle(process.hProcess);
  return known ? static_cast<int>(status) : -1;
}

}  // namespace tolk
