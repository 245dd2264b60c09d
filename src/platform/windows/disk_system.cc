// The file system's operations on Windows: the wide calls on handles that
// the C library's descriptors carry, in binary, so that every byte written
// is the byte that the file holds.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <cstring>

#include "platform/disk_support.h"
#include "platform/paths.h"
#include "platform/windows/system.h"

namespace tolk {
namespace disk {

using windows::set_errno_from_system;
using windows::system_path;

namespace {

// Other openings of a file may read, write and rename or delete it, as on
// a POSIX system: a file of the run that is open does not stop another
// from replacing it.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

HANDLE handle_of(int fd) { return reinterpret_cast<HANDLE>(::_get_osfhandle(fd)); }

OVERLAPPED at_offset(Offset at) {
  OVERLAPPED place{};
  place.Offset = static_cast<DWORD>(static_cast<std::uint64_t>(at) & 0xffffffffu);
  place.OffsetHigh = static_cast<DWORD>(static_cast<std::uint64_t>(at) >> 32);
  return place;
}

// Whether `path` starts at a drive's root ("C:\") or a server's share.
bool fully_qualified(const std::string& path) {
  if (path.size() >= 2 && is_path_separator(path[0]) && is_path_separator(path[1]))
    return true;
  return path.size() >= 3 && path[1] == ':' && is_path_separator(path[2]);
}

}  // namespace

std::string full_path(const std::string& path) {
  if (fully_qualified(path)) return path;
  std::wstring name = windows::wide(path);
  if (has_root(path)) {
    // "\x" and "C:x": the system knows the drive and its current folder.
    wchar_t buffer[MAX_PATH * 4];
    DWORD length = ::GetFullPathNameW(name.c_str(), MAX_PATH * 4, buffer, nullptr);
    if (length == 0 || length >= MAX_PATH * 4) return path;
    return windows::narrow(std::wstring(buffer, length));
  }
  wchar_t buffer[MAX_PATH * 4];
  DWORD length = ::GetCurrentDirectoryW(MAX_PATH * 4, buffer);
  if (length == 0 || length >= MAX_PATH * 4) return path;
  std::string folder = windows::narrow(std::wstring(buffer, length));
  std::string relative = path;
  if (relative.size() >= 2 && relative[0] == '.' && is_path_separator(relative[1]))
    relative = relative.substr(2);
  return with_separator(folder) + relative;
}

std::string error_text(int error) {
  if (error == ETXTBSY) return "File in use by another program";
  return std::strerror(error);
}

bool is_folder(const std::string& path) {
  DWORD attributes = ::GetFileAttributesW(system_path(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool path_exists(const std::string& path) {
  return ::GetFileAttributesW(system_path(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::vector<std::string> folder_entries(const std::string& folder) {
  std::vector<std::string> names;
  std::string pattern = (folder.empty() ? std::string(".") : folder) + "\\*";
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW(system_path(pattern).c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    std::string name = windows::narrow(found.cFileName);
    if (name != "." && name != "..") names.push_back(name);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
  return names;
}

void remove_stale(const std::string& path) {
  int error = delete_file(path);
  if (error != 0 && error != ENOENT) fail_on(path, error);
}

int open_file(const std::string& path, Opening how) {
  DWORD access = GENERIC_READ;
  DWORD creation = OPEN_EXISTING;
  DWORD flags = FILE_ATTRIBUTE_NORMAL;
  switch (how) {
    case Opening::kRead: break;
    case Opening::kWrite: access = GENERIC_WRITE; creation = CREATE_ALWAYS; break;
    case Opening::kWriteNew: access = GENERIC_WRITE; creation = CREATE_NEW; break;
  }
  HANDLE file = ::CreateFileW(system_path(path).c_str(), access, kShareAll, nullptr,
                              creation, flags, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    set_errno_from_system();
    return -1;
  }
  int fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file),
                             _O_BINARY | (how == Opening::kRead ? _O_RDONLY : 0));
  if (fd < 0) {
    ::CloseHandle(file);
    errno = EMFILE;
  }
  return fd;
}

FileIdentity identify_path(const std::string& path) {
  FileIdentity identity;
  // No access asked: only what the file is. A folder opens with the
  // backup flag; a link is followed.
  HANDLE file = ::CreateFileW(system_path(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return identity;
  BY_HANDLE_FILE_INFORMATION info;
  if (::GetFileType(file) != FILE_TYPE_DISK) {
    identity.kind = FileIdentity::kSpecial;  // a device (NUL, CON) or a pipe
  } else if (::GetFileInformationByHandle(file, &info)) {
    identity.kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0
                        ? FileIdentity::kFolder
                        : FileIdentity::kRegular;
    identity.device = info.dwVolumeSerialNumber;
    identity.inode = (static_cast<unsigned long long>(info.nFileIndexHigh) << 32) |
                     info.nFileIndexLow;
  }
  ::CloseHandle(file);
  return identity;
}

int open_regular(const std::string& path) {
  if (identify_path(path).kind != FileIdentity::kRegular) return -1;
  return open_file(path, Opening::kRead);
}

int delete_file(const std::string& path) {
  if (::DeleteFileW(system_path(path).c_str())) return 0;
  return set_errno_from_system();
}

int write_refusal(const std::string& path) {
  std::wstring name = system_path(path);
  DWORD attributes = ::GetFileAttributesW(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    int error = set_errno_from_system();
    return error == ENOENT ? 0 : error;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return 0;
  if (attributes & FILE_ATTRIBUTE_READONLY) return EACCES;
  // Another program may hold the file so that it cannot be written.
  HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, kShareAll, nullptr,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return set_errno_from_system();
  ::CloseHandle(file);
  return 0;
}

// (The system writes out by itself; FlushFileBuffers waits.)
void start_writing_out(int) {}

Offset file_length(int fd) {
  LARGE_INTEGER size;
  if (!::GetFileSizeEx(handle_of(fd), &size)) {
    set_errno_from_system();
    return -1;
  }
  return size.QuadPart;
}

long long read_at(int fd, char* out, size_t size, Offset at) {
  OVERLAPPED place = at_offset(at);
  DWORD got = 0;
  DWORD wanted = size > 0x40000000u ? 0x40000000u : static_cast<DWORD>(size);
  if (::ReadFile(handle_of(fd), out, wanted, &got, &place)) return got;
  if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
  set_errno_from_system();
  return -1;
}

}  // namespace disk
}  // namespace tolk
