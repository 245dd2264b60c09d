// The picture of a mission: one SVG document with a title, the map with
// every mark of the mission on it, and the legend.
#pragma once

#include <string>

#include "output/listing_names.h"
#include "picture/mission_content.h"

namespace tolk {

// Where the picture's content came from, for its title.
struct PictureSources {
  std::string mission_file;  // as named on the command line
  std::string listing_file;  // the listing read; empty when there was none
};

// The SVG document of `content`, trigger names from `names`.
std::string draw_mission_picture(const MissionContent& content, const ListingNames& names,
                                 const PictureSources& sources);

}  // namespace tolk
