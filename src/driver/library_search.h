// Where a run finds its library: the file named with --lib alone; without
// it TOLK.LIB in the current folder, then the shipped library installed
// beside the program (<prefix>/share/tolk/TOLK.LIB for <prefix>/bin/tolk).
#pragma once

#include <string>
#include <vector>

namespace tolk {

class Files;

// The places to look, in order: `given` alone when it is not empty, else
// TOLK.LIB and then `installed` (left out when empty).
std::vector<std::string> library_places(const std::string& given,
                                        const std::string& installed);

// The shipped library for the program in `program_folder`: the data folder
// `data_from_program` (relative to the program's folder) + "/TOLK.LIB",
// written without "." and ".." steps; empty when the folder is unknown.
std::string installed_library(const std::string& program_folder,
                              const std::string& data_from_program);

// The first of `places` that can be opened for reading; empty when none can.
std::string find_library(Files& files, const std::vector<std::string>& places);

// The line shown after the missing-library message:
// "Searched for the library: TOLK.LIB, /usr/share/tolk/TOLK.LIB".
std::string searched_line(const std::vector<std::string>& places);

}  // namespace tolk
