#include "picture/label_layout.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tolk {

namespace {

// The side of a square of the grid that finds the boxes near a place.
constexpr double kBucket = 32;
// How far from its mark a label is looked for: the places of the first
// ring touch the mark, the others stand up to kReach pixels out.
constexpr double kReach = 150;
constexpr double kStepX = 12;
constexpr double kStepY = 8;
// A picture where this many labels found no free place is hopelessly full:
// each later label then tries only the nearest kShortSearch places further
// out, so that the layout of a mission of tens of thousands of objects stays
// quick.
constexpr size_t kFullSearchFailures = 500;
constexpr size_t kShortSearch = 120;
// A label this close to its mark needs no line to it.
constexpr double kTouching = 4;

// Boxes by the squares of a grid they cover.
class BoxGrid {
 public:
  void add(const Box& box, size_t id) {
    boxes_.push_back({box, id});
    size_t at = boxes_.size() - 1;
    each_square(box, [&](long key) { squares_[key].push_back(at); });
  }
  // Whether a box other than those of `own` overlaps `box`.
  bool hits(const Box& box, size_t own) const {
    bool hit = false;
    each_square(box, [&](long key) {
      if (hit) return;
      auto found = squares_.find(key);
      if (found == squares_.end()) return;
      for (size_t at : found->second)
        if (boxes_[at].second != own && boxes_[at].first.overlaps(box)) {
          hit = true;
          return;
        }
    });
    return hit;
  }

 private:
  template <class Visit>
  static void each_square(const Box& box, Visit visit) {
    long x0 = static_cast<long>(std::floor(box.x0 / kBucket));
    long x1 = static_cast<long>(std::floor(box.x1 / kBucket));
    long y0 = static_cast<long>(std::floor(box.y0 / kBucket));
    long y1 = static_cast<long>(std::floor(box.y1 / kBucket));
    for (long y = y0; y <= y1; y++)
      for (long x = x0; x <= x1; x++) visit(y * 100003 + x);
  }
  std::vector<std::pair<Box, size_t>> boxes_;
  std::unordered_map<long, std::vector<size_t>> squares_;
};

Box at(double x, double y, double width) { return {x, y, x + width, y + kLabelHeight}; }

// The eight places that touch `mark`, the preferred first.
std::vector<Box> touching_places(double width, const Box& mark) {
  double cx = (mark.x0 + mark.x1) / 2, cy = (mark.y0 + mark.y1) / 2;
  double h = kLabelHeight;
  return {at(mark.x1 + 1, cy - h / 2, width),     at(mark.x0 - 1 - width, cy - h / 2, width),
          at(cx - width / 2, mark.y1 + 1, width), at(cx - width / 2, mark.y0 - 1 - h, width),
          at(mark.x1 + 1, mark.y0 - h, width),    at(mark.x1 + 1, mark.y1, width),
          at(mark.x0 - 1 - width, mark.y0 - h, width), at(mark.x0 - 1 - width, mark.y1, width)};
}

// The top left corners of the places further out for a label of `width`,
// from the centre of its mark, nearest first (rows count double, so that a
// label rather goes to the side); made once for each width.
class FurtherPlaces {
 public:
  const std::vector<std::pair<double, double>>& of(double width) {
    long key = static_cast<long>(std::ceil(width));
    auto found = made_.find(key);
    if (found != made_.end()) return found->second;
    std::vector<std::pair<double, std::pair<double, double>>> sorted;
    double h = kLabelHeight;
    for (double dy = -kReach; dy <= kReach; dy += kStepY)
      for (double dx = -kReach - width; dx <= kReach; dx += kStepX) {
        double bx = dx + width / 2, by = dy;
        sorted.push_back({bx * bx + by * by * 2, {dx, dy - h / 2}});
      }
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<double, double>>& places = made_[key];
    for (const auto& entry : sorted) places.push_back(entry.second);
    return places;
  }

 private:
  std::unordered_map<long, std::vector<std::pair<double, double>>> made_;
};

bool within(const Box& box, const Box& bounds) {
  return box.x0 >= bounds.x0 && box.y0 >= bounds.y0 && box.x1 <= bounds.x1 &&
         box.y1 <= bounds.y1;
}

// Whether `box` stands so near `mark` that no line is needed.
bool touching(const Box& box, const Box& mark) {
  Box grown{mark.x0 - kTouching, mark.y0 - kTouching, mark.x1 + kTouching,
            mark.y1 + kTouching};
  return grown.overlaps(box);
}

}  // namespace

double text_width(const std::string& text, double font) {
  double em = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte
    if (c == 'I' || c == 'J' || c == 'i' || c == 'j' || c == 'l' || c == '!' || c == '.' ||
        c == ',' || c == ':' || c == ';' || c == '\'' || c == '|')
      em += 0.32;
    else if (c == 'M' || c == 'W' || c == 'm' || c == 'w')
      em += 1.0;
    else if (c == ' ' || c == 'f' || c == 't' || c == 'r' || c == '(' || c == ')' || c == '-')
      em += 0.42;
    else if (c >= 'A' && c <= 'Z')
      em += 0.76;
    else if (c >= '0' && c <= '9')
      em += 0.66;
    else if (c >= 'a' && c <= 'z')
      em += 0.63;
    else
      em += 0.8;
  }
  return std::ceil(em * font) + 4;
}

LabelLayout place_labels(const std::vector<LabelRequest>& requests,
                         const std::vector<Box>& marks, const Box& bounds) {
  BoxGrid mark_grid, label_grid;
  for (size_t i = 0; i < marks.size(); i++) mark_grid.add(marks[i], i);
  // A request's own mark is told apart by its box: a mark box equal to it.
  LabelLayout layout;
  layout.labels.reserve(requests.size());
  constexpr size_t kNoOwn = static_cast<size_t>(-1);
  FurtherPlaces further;
  for (const LabelRequest& request : requests) {
    PlacedLabel placed;
    bool found = false;
    if (request.inside && request.width <= request.mark.width() - 2 &&
        kLabelHeight <= request.mark.height()) {
      double cx = (request.mark.x0 + request.mark.x1) / 2;
      double cy = (request.mark.y0 + request.mark.y1) / 2;
      Box box = at(cx - request.width / 2, cy - kLabelHeight / 2, request.width);
      if (!label_grid.hits(box, kNoOwn)) placed.box = box, found = true;
    }
    Box free_of_labels;
    bool has_free_of_labels = false;
    // Whether `box` is free of labels (the first such is kept) and of marks.
    auto free = [&](const Box& box) {
      if (!within(box, bounds) || label_grid.hits(box, kNoOwn)) return false;
      if (!has_free_of_labels) free_of_labels = box, has_free_of_labels = true;
      return !mark_grid.hits(box, kNoOwn);
    };
    if (!found) {
      for (const Box& box : touching_places(request.width, request.mark))
        if (free(box)) {
          placed.box = box;
          found = true;
          break;
        }
    }
    if (!found) {
      double cx = (request.mark.x0 + request.mark.x1) / 2;
      double cy = (request.mark.y0 + request.mark.y1) / 2;
      const auto& places = further.of(request.width);
      size_t tries = layout.crowded < kFullSearchFailures ? places.size()
                                                          : std::min(places.size(), kShortSearch);
      for (size_t k = 0; k < tries; k++) {
        Box box = at(cx + places[k].first, cy + places[k].second, request.width);
        if (box.overlaps(request.mark) || !free(box)) continue;
        placed.box = box;
        found = true;
        break;
      }
    }
    if (!found && has_free_of_labels) {
      placed.box = free_of_labels;
      found = true;
    }
    if (!found) {
      layout.crowded++;
      placed.box = touching_places(request.width, request.mark).front();
    }
    placed.leader = !touching(placed.box, request.mark);
    // A label that found no free place overlaps others already; the labels
    // after it need not keep off it (so that the squares of a crowded
    // picture do not fill up with labels that every later one must test).
    if (found) label_grid.add(placed.box, layout.labels.size());
    layout.labels.push_back(placed);
  }
  return layout;
}

}  // namespace tolk
