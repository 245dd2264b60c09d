// Where the labels of the marks stand: each beside its mark where it covers
// no other label and, where there is room, no other mark; else shifted
// further out and led back to its mark with a thin line. Labels never cover
// each other while a free place lies within a few cells of the mark; in a
// picture too crowded for that a label stands beside its mark over others,
// and the layout counts it (after 500 such labels, each later one looks
// only near its mark). Boxes are in map pixels.
#pragma once

#include <string>
#include <vector>

namespace tolk {

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool overlaps(const Box& other) const {
    return x0 < other.x1 && other.x0 < x1 && y0 < other.y1 && other.y0 < y1;
  }
  double width() const { return x1 - x0; }
  double height() const { return y1 - y0; }
};

// The height of a label's box and its font size, in pixels (12 px text at
// the picture's own size).
constexpr double kLabelFont = 12;
constexpr double kLabelHeight = 15;

// The width that `text` takes at `font` pixels in the picture's font (a
// sans-serif face; DejaVu Sans where it is installed), estimated a little
// wide so that a label's box holds its text.
double text_width(const std::string& text, double font = kLabelFont);

// A label to place: its width, the box of its mark, and whether it stands
// centred inside the mark when it fits there (a structure's type).
struct LabelRequest {
  double width = 0;
  Box mark;
  bool inside = false;
};

struct PlacedLabel {
  Box box;
  bool leader = false;  // far from its mark: a thin line leads to it
};

struct LabelLayout {
  std::vector<PlacedLabel> labels;  // in the order of the requests
  size_t crowded = 0;               // labels that found no free place
};

// The places of `requests`, in their order (earlier ones choose first),
// among the marks' boxes `marks`, within `bounds`.
LabelLayout place_labels(const std::vector<LabelRequest>& requests,
                         const std::vector<Box>& marks, const Box& bounds);

}  // namespace tolk
