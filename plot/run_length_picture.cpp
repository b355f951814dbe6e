// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/run_length_picture.h"

#include <algorithm>
#include <cassert>

namespace plot {

namespace {

// A run's colour in the form `out` takes.
Colour pixelIn(const std::uint8_t*, const auto& run) { return colourOf(run.pixel); }
Pixel32 pixelIn(const Pixel32*, const auto& run) { return run.pixel; }

// Row y of `bitmap` as runs.
std::vector<RunLengthPicture::Run> runsOfRow(const Bitmap& bitmap, int y) {
  std::vector<RunLengthPicture::Run> runs;
  for (int x = 0; x < bitmap.width();) {
    const Colour colour = bitmap.pixel(x, y);
    int length = 1;
    while (x + length < bitmap.width() && bitmap.pixel(x + length, y) == colour) {
      ++length;
    }
    runs.push_back({length, colour});
    x += length;
  }
  return runs;
}

}  // namespace

RunLengthPicture::RunLengthPicture(int width) : width_(width) { assert(width > 0); }

RunLengthPicture RunLengthPicture::of(const Bitmap& bitmap) {
  RunLengthPicture picture(bitmap.width());
  for (int y = 0; y < bitmap.height(); ++y) {
    picture.addRow(runsOfRow(bitmap, y));
  }
  return picture;
}

bool RunLengthPicture::addRow(std::span<const Run> runs) {
  const std::size_t first = runs_.size();
  int x = 0;
  for (const Run& run : runs) {
    if (run.length < 1 || run.length > width_ - x) {
      runs_.resize(first);
      return false;
    }
    x += run.length;
    runs_.push_back({x, toPixel32(run.colour)});
  }
  if (x != width_) {
    runs_.resize(first);
    return false;
  }
  rows_.push_back({first, runs_.size()});
  return true;
}

void RunLengthPicture::repeatRow() {
  assert(!rows_.empty());
  rows_.push_back(rows_.back());
}

std::span<const RunLengthPicture::StoredRun> RunLengthPicture::rowRuns(int y) const {
  const RowRuns& row = rows_[static_cast<std::size_t>(y)];
  return std::span(runs_).subspan(row.first, row.end - row.first);
}

void RunLengthPicture::copyRow(int y, int left, int end, std::uint8_t* out) const {
  copyRowAs(y, left, end, out);
}

void RunLengthPicture::copyRow(int y, int left, int end, Pixel32* out) const {
  copyRowAs(y, left, end, out);
}

template <class Unit>
void RunLengthPicture::copyRowAs(int y, int left, int end, Unit* out) const {
  assert(0 <= left && left <= end && end <= width_);
  const std::span<const StoredRun> runs = rowRuns(y);
  auto run = std::upper_bound(runs.begin(), runs.end(), left,
                              [](int x, const StoredRun& stored) { return x < stored.end; });
  for (int x = left; x < end; ++run) {
    const int runEnd = std::min(run->end, end);
    out = fillPixels(out, runEnd - x, pixelIn(out, *run));
    x = runEnd;
  }
}

void RunLengthPicture::markColour(Colour colour, PixelMask& mask) const {
  const Pixel32 pixel = toPixel32(colour);
  for (int y = 0; y < height(); ++y) {
    int x = 0;
    for (const StoredRun& run : rowRuns(y)) {
      if (run.pixel == pixel) {
        mask.setRun(x, run.end - 1, y);
      }
      x = run.end;
    }
  }
}

Bitmap RunLengthPicture::toBitmap() const {
  Bitmap bitmap(width_, height());
  for (int y = 0; y < height(); ++y) {
    copyRow(y, 0, width_, bitmap.pixelBytes(0, y));
  }
  return bitmap;
}

}  // namespace plot
