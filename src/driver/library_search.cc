/*
 * Lists the paths where the library may lie, in order of preference, picks the first that opens
 * and words the same list as a line of text.
 */
#include "driver/library_search.h"

#include <filesystem>

#include "core/context.h"
#include "platform/files.h"

namespace tolk {

std::vector<std::string> library_places(const std::string& given,
                                        const std::string& installed) {
  // A given place stands alone: neither the current folder nor the installed library is tried
  // after it.
  if (!given.empty()) return {given};
  std::vector<std::string> places{kLibraryFile};
  if (!installed.empty()) places.push_back(installed);
  return places;
}

std::string installed_library(const std::string& program_folder,
                              const std::string& data_from_program) {
  if (program_folder.empty()) return std::string();
  // The names are UTF-8 inside the program on every system.
  std::filesystem::path path = std::filesystem::u8path(program_folder) /
                               std::filesystem::u8path(data_from_program) / kLibraryFile;
  // Works on the text alone, without asking the disk: "/opt/bin" with "../share" becomes
  // "/opt/share" before the library's name.
  return path.lexically_normal().u8string();
}

std::string find_library(Files& files, const std::vector<std::string>& places) {
  // Opening, not mere existence, decides, so a file that cannot be opened gives way to the next
  // place.
  for (const std::string& place : places)
    if (files.try_open_read(place)) return place;
  return std::string();
}

std::string searched_line(const std::vector<std::string>& places) {
  std::string line = "Searched for the library:";
  for (size_t k = 0; k < places.size(); k++)
    line += (k == 0 ? " " : ", ") + places[k];
  return line;
}

}  // namespace tolk
