// Replacing a file without losing it on Windows: the new content flushed to
// the disk, then put in the old one's place in one step (ReplaceFileW, which
// keeps the old file's attributes, or MoveFileExW where there was none); a
// copy beside the target first when the new file lies on another volume.
#include <windows.h>

#include <cerrno>

#include "platform/disk_files.h"
#include "platform/disk_support.h"
#include "platform/windows/system.h"

namespace tolk {

using namespace disk;
using windows::system_path;

namespace {

// A target that another program holds (an editor, a virus scanner) is
// tried again for a while before the replacement fails.
constexpr int kTriesWhileInUse = 10;
constexpr DWORD kTryAgainMs = 100;

// The attributes of a replaced file that its new content keeps (the
// read-only one refuses the replacement).
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

bool in_use(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
         error == ERROR_UNABLE_TO_REMOVE_REPLACED || error == ERROR_USER_MAPPED_FILE;
}

// Puts the file `path` on the disk (FlushFileBuffers takes a handle opened
// for writing); the system's error, 0 when it is there.
DWORD flush_to_disk(const std::wstring& path) {
  HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return ::GetLastError();
  DWORD error = ::FlushFileBuffers(file) ? 0 : ::GetLastError();
  ::CloseHandle(file);
  // A device that keeps nothing to flush (a pipe, a RAM disk) is no failure.
  return error == ERROR_INVALID_FUNCTION || error == ERROR_NOT_SUPPORTED ? 0 : error;
}

// The volume that `path` lies on ("C:\"), empty when the system does not say.
std::wstring volume_of(const std::wstring& path) {
  wchar_t volume[MAX_PATH + 1];
  if (!::GetVolumePathNameW(path.c_str(), volume, MAX_PATH + 1)) return std::wstring();
  return volume;
}

// `path` with its last step written as the folder holds it (names are
// matched regardless of case): the replaced file keeps its name.
std::wstring as_named(const std::wstring& path) {
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return path;
  ::FindClose(search);
  size_t name = path.find_last_of(L"\\/");
  return (name == std::wstring::npos ? std::wstring() : path.substr(0, name + 1)) +
         found.cFileName;
}

// Whether another program holds `path` so that it cannot be replaced: it
// cannot be opened for deleting. (Asked first: a replacement that fails so
// leaves temporary files behind under Wine.)
bool held_elsewhere(const std::wstring& path) {
  HANDLE file = ::CreateFileW(path.c_str(), DELETE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE) {
    ::CloseHandle(file);
    return false;
  }
  return in_use(::GetLastError());
}

// Puts `from` in the place of `to` once: the system's error, 0 when done.
DWORD put_in_place_once(const std::wstring& from, const std::wstring& to) {
  DWORD attributes = ::GetFileAttributesW(to.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    if (::MoveFileExW(from.c_str(), to.c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return 0;
    return ::GetLastError();
  }
  // A read-only file is kept as its owner marked it.
  if (attributes & FILE_ATTRIBUTE_READONLY) return ERROR_ACCESS_DENIED;
  if (held_elsewhere(to)) return ERROR_SHARING_VIOLATION;
  // The system's replacement keeps the attributes itself; given to the new
  // content first, they are kept where it does not (Wine).
  ::SetFileAttributesW(from.c_str(), attributes & kKeptAttributes);
  if (::ReplaceFileW(to.c_str(), from.c_str(), nullptr,
                     REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr))
    return 0;
  DWORD error = ::GetLastError();
  if (error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED) return error;
  // A file system without the replacement: a move over the file.
  if (::MoveFileExW(from.c_str(), to.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return 0;
  return ::GetLastError();
}

// The same, tried again while another program holds the target.
DWORD put_in_place(const std::wstring& from, const std::wstring& to) {
  DWORD error = 0;
  for (int tries = 0; tries < kTriesWhileInUse; tries++) {
    error = put_in_place_once(from, to);
    if (!in_use(error)) return error;
    ::Sleep(kTryAgainMs);
  }
  return error;
}

[[noreturn]] void fail_system(const std::string& path, DWORD error) {
  fail_on(path, windows::errno_for(error));
}

}  // namespace

void DiskFiles::replace(const std::string& from, const std::string& to) {
  check_name(from);
  check_name(to);
  std::string source = resolve(from);
  std::string target = resolve(to);
  refuse_folder(target);
  std::wstring source_name = system_path(source);
  std::wstring target_name = as_named(system_path(target));
  // The new content is on the disk before it takes the old one's place.
  if (DWORD error = flush_to_disk(source_name)) fail_system(source, error);
  std::wstring source_volume = volume_of(source_name);
  std::wstring target_volume = volume_of(target_name);
  bool same_volume = source_volume.empty() || target_volume.empty() ||
                     ::lstrcmpiW(source_volume.c_str(), target_volume.c_str()) == 0;
  DWORD error = same_volume ? put_in_place(source_name, target_name) : ERROR_NOT_SAME_DEVICE;
  if (error == 0) return;
  if (error != ERROR_NOT_SAME_DEVICE) fail_system(target, error);

  // Another volume: a copy beside the target, flushed, then put in place.
  std::string beside = target + ".$$$";
  std::wstring beside_name = system_path(beside);
  remove_stale(beside);
  error = ::CopyFileW(source_name.c_str(), beside_name.c_str(), TRUE) ? 0 : ::GetLastError();
  if (error == 0) error = flush_to_disk(beside_name);
  if (error == 0) error = put_in_place(beside_name, target_name);
  if (error != 0) {
    ::DeleteFileW(beside_name.c_str());
    // Nothing could be made beside the target: its folder is missing.
    if (error == ERROR_PATH_NOT_FOUND) fail(kPathNotFound, reason(target, ENOENT));
    fail_system(target, error);
  }
  ::DeleteFileW(source_name.c_str());
}

}  // namespace tolk
