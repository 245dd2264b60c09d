/*
 * Checks on a path that is about to be written, each ending in fail when the path is unfit. The
 * refusals work on what Files::identify tells of a path at the moment of the call, so they belong
 * ahead of the first write.
 */
#include "output/file_guard.h"

#include "platform/failure.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace tolk {

bool same_file(Files& files, const std::string& a, const std::string& b) {
  // The text is compared first: two spellings of one path match here even when no such file exists
  // yet.
  if (same_path(a, b)) return true;
  return files.identify(a).same_file(files.identify(b));
}

void refuse_same_file(Files& files, const std::string& name,
                      const std::vector<std::string>& others) {
  for (const std::string& other : others) {
    if (other.empty() || !same_file(files, name, other)) continue;
    fail(kBadFileName,
         name + " is the same file as " + other +
             ": writing it would destroy that file; nothing was written",
         name);
  }
}

void refuse_special_file(Files& files, const std::string& name, bool folder_too) {
  FileIdentity::Kind kind = files.identify(name).kind;
  if (kind == FileIdentity::kSpecial)
    fail(kPathFileAccessError,
         name + ": not a regular file (a device, a FIFO or a socket): the run would put a "
                "new file in its place; nothing was written",
         name);
  if (folder_too && kind == FileIdentity::kFolder)
    fail(kPathFileAccessError,
         name + ": a folder stands where the run puts a file; nothing was written", name);
}

}  // namespace tolk
