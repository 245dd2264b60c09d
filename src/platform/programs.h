// Running another program: the PNG writer tolk-png, which is a program of
// its own so that the compiler never loads the libraries it needs.
#pragma once

#include <string>
#include <vector>

namespace tolk {

// Runs the program at `path` with `args` (without its name), its standard
// input from the null device (/dev/null, NUL), and waits for it. Gives its
// exit status, or -1 when it could not be started or did not end by itself
// (a signal).
int run_program(const std::string& path, const std::vector<std::string>& args);

}  // namespace tolk
