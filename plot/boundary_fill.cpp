#include "plot/boundary_fill.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace plot {

namespace {

// A scan-line fill that keeps its own record of the pixels it has painted, so that
// pixels which already had the brush colour are still entered and passed through.
class SpanFill {
 public:
  SpanFill(Bitmap& picture, Colour boundary, Colour brush);
  void fillFrom(TPoint seed);

 private:
  // Row y is to be scanned over left..right; row y − dy holds a painted run that
  // covers left..right, so only the parts of a found run beyond it lead back there.
  struct Segment {
    int y;
    int left;
    int right;
    int dy;  // +1 or −1
  };

  bool open(int x, int y) const;
  int runStart(int x, int y) const;
  int runEnd(int x, int y) const;
  void paint(int y, int left, int right);
  void queue(int y, int left, int right, int dy);
  void scan(const Segment& segment);

  Bitmap& picture_;
  std::array<std::uint8_t, Bitmap::kBytesPerPixel> boundary_;
  std::vector<std::uint8_t> brushRow_;  // the brush colour across a whole row
  std::vector<std::uint8_t> painted_;   // one flag per pixel, rows top-down
  std::vector<Segment> pending_;
};

SpanFill::SpanFill(Bitmap& picture, Colour boundary, Colour brush)
    : picture_(picture),
      boundary_{static_cast<std::uint8_t>(boundary), static_cast<std::uint8_t>(boundary >> 8),
                static_cast<std::uint8_t>(boundary >> 16)},
      painted_(static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height())) {
  brushRow_.reserve(static_cast<std::size_t>(picture.width()) * Bitmap::kBytesPerPixel);
  for (int x = 0; x < picture.width(); ++x) {
    brushRow_.push_back(static_cast<std::uint8_t>(brush));
    brushRow_.push_back(static_cast<std::uint8_t>(brush >> 8));
    brushRow_.push_back(static_cast<std::uint8_t>(brush >> 16));
  }
}

// Whether the fill may still enter (x, y): not of the boundary colour, not yet painted.
bool SpanFill::open(int x, int y) const {
  const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture_.width()) +
                            static_cast<std::size_t>(x);
  return painted_[index] == 0 &&
         std::memcmp(picture_.pixelBytes(x, y), boundary_.data(), boundary_.size()) != 0;
}

int SpanFill::runStart(int x, int y) const {
  while (x > 0 && open(x - 1, y)) {
    --x;
  }
  return x;
}

int SpanFill::runEnd(int x, int y) const {
  while (x < picture_.width() - 1 && open(x + 1, y)) {
    ++x;
  }
  return x;
}

void SpanFill::paint(int y, int left, int right) {
  const auto count = static_cast<std::size_t>(right - left + 1);
  std::memcpy(picture_.pixelBytes(left, y), brushRow_.data(), count * Bitmap::kBytesPerPixel);
  const std::size_t start = static_cast<std::size_t>(y) * static_cast<std::size_t>(picture_.width()) +
                            static_cast<std::size_t>(left);
  std::memset(painted_.data() + start, 1, count);
}

void SpanFill::queue(int y, int left, int right, int dy) {
  if (y >= 0 && y < picture_.height() && left <= right) {
    pending_.push_back({y, left, right, dy});
  }
}

void SpanFill::scan(const Segment& segment) {
  const int y = segment.y;
  int x = segment.left;
  while (x <= segment.right) {
    if (!open(x, y)) {
      ++x;
      continue;
    }
    const int left = runStart(x, y);
    const int right = runEnd(x, y);
    paint(y, left, right);
    queue(y + segment.dy, left, right, segment.dy);
    queue(y - segment.dy, left, segment.left - 1, -segment.dy);
    queue(y - segment.dy, segment.right + 1, right, -segment.dy);
    x = right + 2;
  }
}

void SpanFill::fillFrom(TPoint seed) {
  if (!picture_.contains(seed.X, seed.Y) || !open(seed.X, seed.Y)) {
    return;
  }
  const int left = runStart(seed.X, seed.Y);
  const int right = runEnd(seed.X, seed.Y);
  paint(seed.Y, left, right);
  queue(seed.Y - 1, left, right, -1);
  queue(seed.Y + 1, left, right, +1);
  while (!pending_.empty()) {
    const Segment segment = pending_.back();
    pending_.pop_back();
    scan(segment);
  }
}

}  // namespace

void boundaryFill(Bitmap& picture, std::span<const TPoint> seeds, Colour boundary, Colour brush) {
  SpanFill fill(picture, boundary, brush);
  for (const TPoint seed : seeds) {
    fill.fillFrom(seed);
  }
}

}  // namespace plot
