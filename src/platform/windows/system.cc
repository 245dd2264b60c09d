/*
 * Joins the program's UTF-8 strings and errno values to the wide Windows calls. Paths go through
 * wide and then system_path, which makes them full and marks long ones; failures go through
 * errno_for, so that callers can handle them as on a POSIX system. The console functions work as a
 * pair: the mode stored by the first is what the second takes.
 */
#include "platform/windows/system.h"

#include <windows.h>

#include <cerrno>

#include "platform/paths.h"

namespace tolk {
namespace windows {

namespace {

// The longest path that the wide calls take without "\\?\" (a folder's
// name must leave room for a file name of 8.3 characters in it).
constexpr size_t kShortPathLimit = MAX_PATH - 12;

}  // namespace

std::wstring wide(const std::string& text) {
  if (text.empty()) return std::wstring();
  int size = static_cast<int>(text.size());
  // The first call only measures. The size is given, so no terminating null is counted.
  int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size,
                                     nullptr, 0);
  if (length <= 0) {
    // Not UTF-8: each byte a code point of its own.
    std::wstring bytes;
    // Without the unsigned step a byte such as 0xE9 could be sign-extended to 0xFFE9 instead of
    // 0x00E9.
    for (char c : text) bytes += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return bytes;
  }
  std::wstring result(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, &result[0],
                        length);
  return result;
}

std::string narrow(const std::wstring& text) {
  if (text.empty()) return std::string();
  int size = static_cast<int>(text.size());
  int length = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0,
                                     nullptr, nullptr);
  if (length <= 0) return std::string();
  std::string result(static_cast<size_t>(length), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), size, &result[0], length, nullptr,
                        nullptr);
  return result;
}

std::wstring system_path(const std::string& path) {
  std::wstring name = wide(path);
  if (name.compare(0, 4, L"\\\\?\\") == 0) return name;
  // A full path always: some calls (ReplaceFileW under Wine) take no other.
  DWORD length = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
  if (length == 0) return name;
  std::wstring full(length, L'\0');
  // The measuring call counted the terminating null, this one does not; the resize drops it.
  length = ::GetFullPathNameW(name.c_str(), length, &full[0], nullptr);
  full.resize(length);
  if (full.size() < kShortPathLimit) return full;
  // With MAX_PATH at 260, names of 248 characters or more get the prefix; \\server\share\x becomes
  // \\?\UNC\server\share\x.
  if (full.compare(0, 2, L"\\\\") == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

int errno_for(unsigned long error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_BAD_UNIT:
    case ERROR_NOT_READY: return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_CANNOT_MAKE: return EACCES;
    case ERROR_WRITE_PROTECT: return EROFS;
    // error_text words ETXTBSY as a file in use, so the errors of a held file meet here.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_UNABLE_TO_REMOVE_REPLACED:
    case ERROR_USER_MAPPED_FILE: return ETXTBSY;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return EEXIST;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_PARAMETER: return EINVAL;
    case ERROR_DIRECTORY: return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE: return ENAMETOOLONG;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return ENOSPC;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return ENOMEM;
    case ERROR_TOO_MANY_OPEN_FILES: return EMFILE;
    case ERROR_NOT_SAME_DEVICE: return EXDEV;
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA: return EPIPE;
    case ERROR_CANT_RESOLVE_FILENAME: return ELOOP;
    default: return EIO;
  }
}

// Call it straight after the failing call, since a later system call may overwrite the last error.
int set_errno_from_system() {
  errno = errno_for(::GetLastError());
  return errno;
}

bool enable_virtual_terminal(void* handle, unsigned long* old_mode) {
  DWORD mode = 0;
  // This fails for a file or a pipe, so redirected output gives false and leaves `old_mode`
  // untouched.
  if (!::GetConsoleMode(static_cast<HANDLE>(handle), &mode)) return false;
  *old_mode = mode;
  return ::SetConsoleMode(static_cast<HANDLE>(handle),
                          mode | ENABLE_PROCESSED_OUTPUT |
                              ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

void restore_console_mode(void* handle, unsigned long mode) {
  ::SetConsoleMode(static_cast<HANDLE>(handle), mode);
}

}  // namespace windows
}  // namespace tolk
