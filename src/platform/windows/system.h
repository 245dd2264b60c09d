// What the Windows side of the platform shares: names in UTF-16 at the
// system's boundary (UTF-8 inside), paths beyond the old length limit, the
// system's errors as errno values, and the console's virtual-terminal mode.
// For platform/windows/ (and its tests) only.
#pragma once

#include <string>

namespace tolk {
namespace windows {

// UTF-8 as UTF-16, and back (bytes that are no UTF-8 are taken one by one
// as code points below 256, so that no name is lost).
std::wstring wide(const std::string& text);
std::string narrow(const std::wstring& text);

// `path` as the wide calls take it: its full path, and that behind "\\?\" (or
// "\\?\UNC\") when it is longer than the old limit of 260 characters, so
// that those calls read it without a limit.
std::wstring system_path(const std::string& path);

// The errno value that the system's error `error` (GetLastError) stands
// for: a file that another program holds is ETXTBSY.
int errno_for(unsigned long error);

// errno set from GetLastError(); gives the value.
int set_errno_from_system();

// Switches the console of `handle` (a HANDLE) to its virtual-terminal mode,
// in which it reads the screen's escape codes; false when `handle` is no
// console or the console cannot be switched. `old_mode` gets the mode
// before, to give back with restore_console_mode.
bool enable_virtual_terminal(void* handle, unsigned long* old_mode);
void restore_console_mode(void* handle, unsigned long mode);

}  // namespace windows
}  // namespace tolk
