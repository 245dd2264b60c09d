// The map file of an import, <name>.MPR: the mission's four map sections,
// "[Map]", "[MapPack]", "[TERRAIN]" and "[OverlayPack]" (rows 24, 27, 28
// and 34 of library table 2), each under the library's header and with its
// lines as the mission holds them; the map import of a compilation takes
// them back into the mission file unchanged.
#pragma once

#include <string>
#include <vector>

namespace tolk {

struct Context;
struct Mission;

// The lines of the map file of `mission`; `title` is its first comment.
std::vector<std::string> map_file_lines(const Context& ctx, const Mission& mission,
                                        const std::string& title);

}  // namespace tolk
