// Folders that the program asks the system about: its own folder, and a
// private folder for the work files of one batch run.
#pragma once

#include <string>

namespace tolk {

// The folder that holds the running program, symbolic links resolved; from
// `argv0` when the system does not tell (a name without "/" tells nothing).
// Empty when it cannot be found.
std::string program_folder(const std::string& argv0);

// A new folder that only its owner may use, made under $TMPDIR (else /tmp)
// for one run, and removed with everything in it when the object goes.
class PrivateFolder {
 public:
  PrivateFolder();
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;

  // The folder, ending in "/"; empty when it could not be made.
  const std::string& path() const { return path_; }
  // Why it could not be made ("cannot make a work folder in /x: ...").
  const std::string& error() const { return error_; }

 private:
  std::string path_;
  std::string error_;
};

}  // namespace tolk
