// Holding a folder for one run on Windows: a lock file that no other
// opening may share, deleted by the system when it is closed.
#include <windows.h>

#include "platform/disk_files.h"
#include "platform/paths.h"
#include "platform/windows/system.h"

namespace tolk {

namespace {

// The lock file in the folder held (hidden; it lasts only while a run at
// the screen holds the folder).
const char kLockFileName[] = "TOLK.LCK";
// How long the wait between two tries is, and how often a lock file that is
// being deleted (the run before has just ended) is tried before the folder
// counts as one where no lock file can be made.
constexpr DWORD kTryAgainMs = 50;
constexpr int kTriesWhileDeleted = 40;

class WindowsFolderLock : public FolderLock {
 public:
  explicit WindowsFolderLock(HANDLE file) : file_(file) {}
  ~WindowsFolderLock() override {
    // Closing deletes the lock file and lets the next run in.
    if (file_ != INVALID_HANDLE_VALUE) ::CloseHandle(file_);
  }
  WindowsFolderLock(const WindowsFolderLock&) = delete;
  WindowsFolderLock& operator=(const WindowsFolderLock&) = delete;

 private:
  HANDLE file_;
};

}  // namespace

// A lock on the folder's own handle holds nothing on Windows (a folder has
// no bytes to lock), so the folder is held through a lock file opened for
// this run alone: a second run's opening fails with a sharing violation
// until the first run closes it, and the system deletes it then, also when
// the run is killed.
std::unique_ptr<FolderLock> DiskFiles::lock_folder(
    const std::string& folder, const std::function<void()>& waiting) {
  std::string path = with_separator(folder.empty() ? resolve(".") : resolve(folder)) +
                     kLockFileName;
  std::wstring name = windows::system_path(path);
  bool told = false;
  for (int deleted_tries = 0;;) {
    HANDLE file = ::CreateFileW(
        name.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
        nullptr);
    if (file != INVALID_HANDLE_VALUE) return std::make_unique<WindowsFolderLock>(file);
    DWORD error = ::GetLastError();
    if (error == ERROR_SHARING_VIOLATION) {
      if (!told) waiting();
      told = true;
    } else if (error != ERROR_ACCESS_DENIED || ++deleted_tries > kTriesWhileDeleted) {
      // No lock file to be had in this folder: unguarded.
      return std::make_unique<WindowsFolderLock>(INVALID_HANDLE_VALUE);
    }
    ::Sleep(kTryAgainMs);
  }
}

}  // namespace tolk
