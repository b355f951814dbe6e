// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/boundary_fill.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace plot {

namespace {

// After the first byte of a pixel that might have the boundary colour, the pixels a row
// scan checks one by one before it searches for the next such byte.
constexpr int kCheckedPixels = 8;

constexpr std::size_t kBitsPerWord = 64;

// A scan-line fill over maximal runs: a row's run between two boundary pixels is found,
// painted whole and recorded, then the rows above and below are searched along it. The
// record is kept apart from the colours, so that pixels which already had the brush
// colour are entered and passed through like any other.
class SpanFill {
 public:
  SpanFill(Bitmap& picture, Colour boundary, Colour brush);
  void fillFrom(TPoint seed);

 private:
  // Row y is to be searched over left..right; row y − dy holds painted pixels over all
  // of left..right, so only the parts of a run found beyond them lead back there.
  struct Segment {
    int y;
    int left;
    int right;
    int dy;  // +1 or −1
  };

  bool isBoundary(int x, int y) const;
  int nextBoundary(int x, int last, int y) const;
  int previousBoundary(int x, int y) const;
  int nextNonBoundary(int x, int last, int y) const;
  std::size_t bitIndex(int x, int y) const;
  bool isPainted(int x, int y) const;
  void paintRun(int left, int right, int y);
  void queue(int y, int left, int right, int dy);
  void search(const Segment& segment);

  Bitmap& picture_;
  std::array<std::uint8_t, kBytesPerPixel> boundary_;
  std::vector<std::uint8_t> brushRow_;  // the brush colour across a whole row
  std::vector<std::uint64_t> painted_;  // one bit per pixel, rows top-down
  std::vector<Segment> pending_;
};

SpanFill::SpanFill(Bitmap& picture, Colour boundary, Colour brush)
    : picture_(picture),
      boundary_(bytesOf(boundary)),
      painted_(
          (static_cast<std::size_t>(picture.width()) * static_cast<std::size_t>(picture.height()) +
           kBitsPerWord - 1) /
          kBitsPerWord) {
  const auto brushBytes = bytesOf(brush);
  brushRow_.reserve(static_cast<std::size_t>(picture.width()) * kBytesPerPixel);
  for (int x = 0; x < picture.width(); ++x) {
    brushRow_.insert(brushRow_.end(), brushBytes.begin(), brushBytes.end());
  }
}

bool SpanFill::isBoundary(int x, int y) const {
  return std::memcmp(picture_.pixelBytes(x, y), boundary_.data(), boundary_.size()) == 0;
}

// The first boundary pixel of row y in x..last, or last + 1. The library's byte search
// skips the pixels that cannot start with the boundary colour's first byte; where such
// a byte shows up, the pixels from there are checked one by one for a short stretch.
int SpanFill::nextBoundary(int x, int last, int y) const {
  const std::uint8_t* row = picture_.pixelBytes(0, y);
  const std::uint8_t* end = row + static_cast<std::size_t>(last + 1) * kBytesPerPixel;
  while (x <= last) {
    const std::uint8_t* from = row + static_cast<std::size_t>(x) * kBytesPerPixel;
    const void* hit = std::memchr(from, boundary_[0], static_cast<std::size_t>(end - from));
    if (hit == nullptr) {
      return last + 1;
    }
    x = static_cast<int>((static_cast<const std::uint8_t*>(hit) - row) / kBytesPerPixel);
    const int stop = std::min(last, x + kCheckedPixels - 1);
    for (; x <= stop; ++x) {
      if (isBoundary(x, y)) {
        return x;
      }
    }
  }
  return last + 1;
}

// The last boundary pixel of row y in 0..x, or −1.
int SpanFill::previousBoundary(int x, int y) const {
  while (x >= 0 && !isBoundary(x, y)) {
    --x;
  }
  return x;
}

// The first pixel of row y in x..last without the boundary colour, or last + 1.
int SpanFill::nextNonBoundary(int x, int last, int y) const {
  while (x <= last && isBoundary(x, y)) {
    ++x;
  }
  return x;
}

std::size_t SpanFill::bitIndex(int x, int y) const {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(picture_.width()) +
         static_cast<std::size_t>(x);
}

bool SpanFill::isPainted(int x, int y) const {
  const std::size_t bit = bitIndex(x, y);
  return (painted_[bit / kBitsPerWord] >> (bit % kBitsPerWord) & 1U) != 0;
}

void SpanFill::paintRun(int left, int right, int y) {
  const auto count = static_cast<std::size_t>(right - left + 1);
  std::memcpy(picture_.pixelBytes(left, y), brushRow_.data(), count * kBytesPerPixel);
  const std::size_t first = bitIndex(left, y);
  const std::size_t end = first + count;
  for (std::size_t word = first / kBitsPerWord; word <= (end - 1) / kBitsPerWord; ++word) {
    const std::size_t from = word == first / kBitsPerWord ? first % kBitsPerWord : 0;
    const std::size_t to =
        word == (end - 1) / kBitsPerWord ? (end - 1) % kBitsPerWord + 1 : kBitsPerWord;
    const std::uint64_t ones =
        to - from == kBitsPerWord ? ~std::uint64_t{0} : (std::uint64_t{1} << (to - from)) - 1;
    painted_[word] |= ones << from;
  }
}

void SpanFill::queue(int y, int left, int right, int dy) {
  if (y >= 0 && y < picture_.height() && left <= right) {
    pending_.push_back({y, left, right, dy});
  }
}

// Paints every run of row y that meets the segment and is not painted yet, and queues
// the rows next to each such run. A painted pixel stands for its whole run.
void SpanFill::search(const Segment& segment) {
  const int y = segment.y;
  int x = nextNonBoundary(segment.left, segment.right, y);
  while (x <= segment.right) {
    if (isPainted(x, y)) {
      x = nextNonBoundary(nextBoundary(x, segment.right, y), segment.right, y);
      continue;
    }
    const int left = previousBoundary(x, y) + 1;
    const int right = nextBoundary(x, picture_.width() - 1, y) - 1;
    paintRun(left, right, y);
    queue(y + segment.dy, left, right, segment.dy);
    queue(y - segment.dy, left, segment.left - 1, -segment.dy);
    queue(y - segment.dy, segment.right + 1, right, -segment.dy);
    x = nextNonBoundary(right + 1, segment.right, y);
  }
}

void SpanFill::fillFrom(TPoint seed) {
  if (!picture_.contains(seed.X, seed.Y) || isBoundary(seed.X, seed.Y) ||
      isPainted(seed.X, seed.Y)) {
    return;
  }
  const int left = previousBoundary(seed.X, seed.Y) + 1;
  const int right = nextBoundary(seed.X, picture_.width() - 1, seed.Y) - 1;
  paintRun(left, right, seed.Y);
  queue(seed.Y - 1, left, right, -1);
  queue(seed.Y + 1, left, right, +1);
  while (!pending_.empty()) {
    const Segment segment = pending_.back();
    pending_.pop_back();
    search(segment);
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
