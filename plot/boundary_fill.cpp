// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/boundary_fill.h"

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace plot {

namespace {

// A scan-line fill over maximal runs: a row's run between two boundary pixels is found,
// marked whole, then the rows above and below are searched along it. A marked pixel stands
// for its whole run.
class SpanFill {
 public:
  SpanFill(const PixelMask& boundary, PixelMask& filled) : boundary_(boundary), filled_(filled) {}
  void fillFrom(TPoint seed);

 private:
  // Row y is to be searched over left..right; row y − dy is filled over all of
  // left..right, so only the parts of a run found beyond them lead back there.
  struct Segment {
    int y;
    int left;
    int right;
    int dy;  // +1 or −1
  };

  int lastColumn() const { return boundary_.width() - 1; }
  void fillRun(int left, int right, int y);
  void queue(int y, int left, int right, int dy);
  void search(const Segment& segment);

  const PixelMask& boundary_;
  PixelMask& filled_;
  std::vector<Segment> pending_;
};

void SpanFill::fillRun(int left, int right, int y) { filled_.setRun(left, right, y); }

void SpanFill::queue(int y, int left, int right, int dy) {
  if (y >= 0 && y < boundary_.height() && left <= right) {
    pending_.push_back({y, left, right, dy});
  }
}

// Fills every run of row y that meets the segment and is not filled yet, and queues the
// rows next to each such run.
void SpanFill::search(const Segment& segment) {
  const int y = segment.y;
  int x = boundary_.nextClear(segment.left, segment.right, y);
  while (x <= segment.right) {
    if (filled_.test(x, y)) {
      x = boundary_.nextClear(boundary_.nextSet(x, segment.right, y), segment.right, y);
      continue;
    }
    const int left = boundary_.previousSet(x, y) + 1;
    const int right = boundary_.nextSet(x, lastColumn(), y) - 1;
    fillRun(left, right, y);
    queue(y + segment.dy, left, right, segment.dy);
    queue(y - segment.dy, left, segment.left - 1, -segment.dy);
    queue(y - segment.dy, segment.right + 1, right, -segment.dy);
    x = boundary_.nextClear(right + 1, segment.right, y);
  }
}

void SpanFill::fillFrom(TPoint seed) {
  if (!boundary_.contains(seed.X, seed.Y) || boundary_.test(seed.X, seed.Y) ||
      filled_.test(seed.X, seed.Y)) {
    return;
  }
  const int left = boundary_.previousSet(seed.X, seed.Y) + 1;
  const int right = boundary_.nextSet(seed.X, lastColumn(), seed.Y) - 1;
  fillRun(left, right, seed.Y);
  queue(seed.Y - 1, left, right, -1);
  queue(seed.Y + 1, left, right, +1);
  while (!pending_.empty()) {
    const Segment segment = pending_.back();
    pending_.pop_back();
    search(segment);
  }
}

// Paints the pixels set in `mask` in `colour`.
void paintMasked(Bitmap& picture, const PixelMask& mask, Colour colour) {
  for (int y = 0; y < picture.height(); ++y) {
    int x = mask.nextSet(0, picture.width() - 1, y);
    while (x < picture.width()) {
      const int end = mask.nextClear(x, picture.width() - 1, y);
      for (; x < end; ++x) {
        picture.setPixel(x, y, colour);
      }
      x = mask.nextSet(end, picture.width() - 1, y);
    }
  }
}

}  // namespace

void boundaryFill(const PixelMask& boundary, std::span<const TPoint> seeds, PixelMask& filled) {
  assert(filled.width() == boundary.width() && filled.height() == boundary.height());
  SpanFill fill(boundary, filled);
  for (const TPoint seed : seeds) {
    fill.fillFrom(seed);
  }
}

void boundaryFill(Bitmap& picture, std::span<const TPoint> seeds, Colour boundary, Colour brush) {
  PixelMask boundaryPixels(picture.width(), picture.height());
  markColour(picture, boundary, boundaryPixels);
  PixelMask filled(picture.width(), picture.height());
  boundaryFill(boundaryPixels, seeds, filled);
  paintMasked(picture, filled, brush);
}

// The library's byte search skips the pixels that cannot start with the colour's first
// byte; only where such a byte stands at a pixel's start are the other two compared.
void markColour(const Bitmap& picture, Colour colour, PixelMask& mask) {
  const auto bytes = bytesOf(colour);
  const auto rowBytes = static_cast<std::size_t>(picture.width()) * kBytesPerPixel;
  for (int y = 0; y < picture.height(); ++y) {
    const std::uint8_t* row = picture.pixelBytes(0, y);
    const std::uint8_t* from = row;
    while (const void* hit =
               std::memchr(from, bytes[0], rowBytes - static_cast<std::size_t>(from - row))) {
      const auto offset = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - row);
      if (offset % kBytesPerPixel == 0 &&
          std::memcmp(row + offset, bytes.data(), bytes.size()) == 0) {
        mask.set(static_cast<int>(offset / kBytesPerPixel), y);
      }
      from = row + offset + 1;
      if (from == row + rowBytes) {
        break;
      }
    }
  }
}

}  // namespace plot
