#include "platform/folders.h"

#include <windows.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "platform/paths.h"
#include "platform/windows/system.h"

namespace tolk {

namespace {

// Names tried for a new work folder before the run gives up.
constexpr int kMostTries = 100;

// The low 32 bits of `value` as 8 hexadecimal digits.
std::wstring hex_text(unsigned long long value) {
  std::wstring digits(8, L'0');
  for (int k = 7; k >= 0; k--, value >>= 4) digits[k] = L"0123456789abcdef"[value & 15];
  return digits;
}

}  // namespace

std::string program_folder(const std::string&) {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = ::GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
    if (length == 0) return std::string();
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  std::string program = windows::narrow(path);
  size_t start = name_start(program);
  return start == 0 ? std::string() : program.substr(0, start - 1);
}

// The folder is made in the user's own temporary folder (%TEMP%), which
// only that user (and the administrators) may reach.
PrivateFolder::PrivateFolder() {
  wchar_t buffer[MAX_PATH + 1];
  DWORD length = ::GetTempPathW(MAX_PATH + 1, buffer);
  if (length == 0 || length > MAX_PATH) {
    error_ = "cannot make a work folder: no temporary folder";
    return;
  }
  std::wstring parent(buffer, length);
  unsigned long long seed = ::GetTickCount64() ^ (static_cast<unsigned long long>(
                                                      ::GetCurrentProcessId()) << 32);
  for (int tries = 0; tries < kMostTries; tries++) {
    std::wstring folder = parent + L"tolk-run-" + hex_text(seed + tries * 7919u);
    if (::CreateDirectoryW(folder.c_str(), nullptr)) {
      path_ = windows::narrow(folder) + "\\";
      return;
    }
    if (::GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  error_ = "cannot make a work folder in " + windows::narrow(parent) + ": " +
           std::strerror(windows::errno_for(::GetLastError()));
}

PrivateFolder::~PrivateFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(std::filesystem::path(windows::wide(path_)), ignored);
}

}  // namespace tolk
