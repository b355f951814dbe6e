// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/run_length_picture.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace plot {

namespace {

// Runs shorter than this, two or more in a row, keep their pixels as they are.
constexpr int kShortRun = 8;  // [pixels]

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
  int x = 0;
  for (const Run& run : runs) {
    if (run.length < 1 || run.length > width_ - x) {
      return false;
    }
    x += run.length;
  }
  if (x != width_) {
    return false;
  }
  const std::size_t first = segments_.size();
  addSegments(runs);
  rows_.push_back({first, segments_.size()});
  return true;
}

void RunLengthPicture::addSegments(std::span<const Run> runs) {
  const auto isShort = [&runs](std::size_t i) {
    return i < runs.size() && runs[i].length < kShortRun;
  };
  int x = 0;
  for (std::size_t i = 0; i < runs.size();) {
    if (!isShort(i) || !isShort(i + 1)) {
      x += runs[i].length;
      segments_.push_back({x, toPixel32(runs[i].colour), kRun});
      ++i;
      continue;
    }
    const std::size_t literals = literals_.size();
    for (; isShort(i); ++i) {
      literals_.insert(literals_.end(), static_cast<std::size_t>(runs[i].length),
                       toPixel32(runs[i].colour));
      x += runs[i].length;
    }
    segments_.push_back({x, 0, literals});
  }
}

void RunLengthPicture::repeatRow() {
  assert(!rows_.empty());
  rows_.push_back(rows_.back());
}

std::span<const RunLengthPicture::Segment> RunLengthPicture::rowSegments(int y) const {
  const RowSegments& row = rows_[static_cast<std::size_t>(y)];
  return std::span(segments_).subspan(row.first, row.end - row.first);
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
  const std::span<const Segment> segments = rowSegments(y);
  auto segment = std::upper_bound(segments.begin(), segments.end(), left,
                                  [](int x, const Segment& stored) { return x < stored.end; });
  int start = segment == segments.begin() ? 0 : std::prev(segment)->end;
  for (int x = left; x < end; start = segment->end, ++segment) {
    const int stop = std::min(segment->end, end);
    if (segment->literals == kRun) {
      out = fillPixels(out, stop - x, inFormOf(out, colourOf(segment->pixel)));
    } else {
      out = copyPixels(out, literals_.data() + segment->literals + (x - start), stop - x);
    }
    x = stop;
  }
}

void RunLengthPicture::markColour(Colour colour, PixelMask& mask) const {
  const Pixel32 pixel = toPixel32(colour);
  for (int y = 0; y < height(); ++y) {
    int x = 0;
    for (const Segment& segment : rowSegments(y)) {
      if (segment.literals == kRun) {
        if (segment.pixel == pixel) {
          mask.setRun(x, segment.end - 1, y);
        }
      } else {
        for (int column = x; column < segment.end; ++column) {
          if (literals_[segment.literals + static_cast<std::size_t>(column - x)] == pixel) {
            mask.set(column, y);
          }
        }
      }
      x = segment.end;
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
