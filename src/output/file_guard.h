// What a run refuses before it writes: a file that it reads or another file
// of its mission under another name, and a device, a FIFO or a socket in
// the place of a file that it replaces.
#pragma once

#include <string>
#include <vector>

namespace tolk {

class Files;

// Whether `a` and `b` are one file: the same text once "." and ".." steps
// are taken out, or one file on the disk (links followed; the device and
// the inode compared).
bool same_file(Files& files, const std::string& a, const std::string& b);

// Fails (failure 64, "Bad File Name") when `name`, which the run writes, is
// one file with any of `others` (empty names passed over): the detail line
// names both and says that the run writes nothing.
void refuse_same_file(Files& files, const std::string& name,
                      const std::vector<std::string>& others);

// Fails (failure 75, "Path/File Access Error") when `name`, which the run
// replaces by a new regular file, is a device, a FIFO or a socket (reached
// through a link or not); with `folder_too`, also when it is a folder.
void refuse_special_file(Files& files, const std::string& name, bool folder_too = false);

}  // namespace tolk
