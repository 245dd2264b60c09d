// The picture of a mission: one SVG document with a title, the map with
// every mark of the mission on it, the routes of its team types and the
// labels above them, and the legend.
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

// The picture's size: `scale` times its own (a cell of 32 pixels, labels of
// 12 pixels); the drawing inside stays the same.
struct PictureOptions {
  double scale = 1;
};

// The SVG document of `content`, trigger and team type names from `names`.
std::string draw_mission_picture(const MissionContent& content, const ListingNames& names,
                                 const PictureSources& sources,
                                 const PictureOptions& options = PictureOptions());

}  // namespace tolk
