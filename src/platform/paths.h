// How a path is cut into its folder and its name, and joined again, by the
// system's rules: "/" separates the steps of a path everywhere; on Windows
// "\" does too, a path may start at a drive ("C:") or a server's share
// ("\\server\share"), and names are matched regardless of case.
#pragma once

#include <cstddef>
#include <string>

namespace tolk {

// Whether `c` separates two steps of a path.
bool is_path_separator(char c);

// Where the last step of `path` (its file name) begins: after its last
// separator, or on Windows after a drive's colon ("C:SCEN"); 0 when there is
// neither.
size_t name_start(const std::string& path);

// Whether `a` and `b` are equal when the letters A to Z are taken without
// their case.
bool same_name_ignoring_case(const std::string& a, const std::string& b);

// `folder` (not empty) ready to have a name put behind it: as it is when it
// ends in a separator (or on Windows is a drive alone, "C:"), else with the
// separator that it already uses behind it, "/" when it has none (which
// Windows reads as well).
std::string with_separator(const std::string& folder);

// Whether `path` says where it starts, so that no base folder may be put in
// front of it: "/x"; on Windows also "\x", "C:\x", "C:x" and "\\server\x".
bool has_root(const std::string& path);

// Whether `a` and `b` name one file as far as their texts tell: the same
// steps once "." and "x/.." are taken out, on Windows with either separator
// and regardless of case.
bool same_path(const std::string& a, const std::string& b);

}  // namespace tolk
