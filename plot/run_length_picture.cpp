// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/run_length_picture.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstring>
#include <iterator>
#include <limits>

namespace plot {

namespace {

// Runs shorter than this, two or more in a row, keep their pixels as they are.
constexpr int kShortRun = 8;  // [pixels]

// Row y of `bitmap` as runs.
std::vector<RunLengthPicture::Run> runsOfRow(const Bitmap& bitmap, int y) {
  // Each run is extended as far as the colour holds, so neighbouring runs differ in colour and the
  // lengths add up to the bitmap's width, as addRow requires.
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

constexpr std::array<std::uint8_t, 4> kMagic{'V', 'C', 'P', '1'};
constexpr int kLargestSide = std::numeric_limits<std::uint16_t>::max();  // [px]

// Low byte first. Bits above the sixteenth are lost, so callers must pass at most 65535; save()
// refuses larger sides, which also bounds run lengths and counts.
void appendU16(std::vector<std::uint8_t>& out, std::size_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// One row of 3-byte pixels as its count of runs and the runs.
void appendRuns(std::vector<std::uint8_t>& out, const std::uint8_t* row, int width) {
  // The count is known only after the scan, so two bytes are reserved here and filled in at the
  // end. An index is kept because the appends may reallocate the vector and invalidate a pointer.
  const std::size_t countAt = out.size();
  appendU16(out, 0);
  std::size_t runs = 0;
  for (int x = 0; x < width;) {
    const std::uint8_t* pixel = row + static_cast<std::size_t>(x) * kBytesPerPixel;
    int length = 1;
    while (x + length < width &&
           std::memcmp(pixel, pixel + static_cast<std::size_t>(length) * kBytesPerPixel,
                       kBytesPerPixel) == 0) {
      ++length;
    }
    appendU16(out, static_cast<std::size_t>(length));
    out.insert(out.end(), pixel, pixel + kBytesPerPixel);
    ++runs;
    x += length;
  }
  out[countAt] = static_cast<std::uint8_t>(runs & 0xFFu);
  out[countAt + 1] = static_cast<std::uint8_t>(runs >> 8);
}

// A cursor over the packed bytes. A failed read leaves the position where it was, and position_
// never passes the size, so the subtraction in take() can't wrap.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool atEnd() const { return position_ == bytes_.size(); }

  std::optional<int> u16() {
    const std::uint8_t* bytes = take(2);
    if (bytes == nullptr) {
      return std::nullopt;
    }
    // The bytes 0xCA 0x08 give 0x08CA = 2250.
    return bytes[0] | bytes[1] << 8;
  }

  // The next `count` bytes, or null when fewer are left.
  const std::uint8_t* take(std::size_t count) {
    if (bytes_.size() - position_ < count) {
      return nullptr;
    }
    const std::uint8_t* taken = bytes_.data() + position_;
    position_ += count;
    return taken;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

// Reads one row's runs into `row`, a buffer the caller reuses to save allocations. Only truncation
// is detected here; zero lengths and a wrong total are left to addRow, whose refusal makes the
// whole load fail.
bool loadRow(Reader& reader, int runs, RunLengthPicture& picture,
             std::vector<RunLengthPicture::Run>& row) {
  row.clear();
  for (int run = 0; run < runs; ++run) {
    const std::optional<int> length = reader.u16();
    const std::uint8_t* colour = reader.take(kBytesPerPixel);
    if (!length || colour == nullptr) {
      return false;
    }
    row.push_back({*length, rgb(colour[0], colour[1], colour[2])});
  }
  return picture.addRow(row);
}

}  // namespace

std::optional<RunLengthPicture> RunLengthPicture::load(std::span<const std::uint8_t> packed) {
  Reader reader(packed);
  const std::uint8_t* magic = reader.take(kMagic.size());
  if (magic == nullptr || !std::equal(kMagic.begin(), kMagic.end(), magic)) {
    return std::nullopt;
  }
  const std::optional<int> width = reader.u16();
  const std::optional<int> height = reader.u16();
  if (!width || !height || *width == 0 || *height == 0) {
    return std::nullopt;
  }
  RunLengthPicture picture(*width);
  std::vector<Run> row;
  for (int y = 0; y < *height; ++y) {
    const std::optional<int> runs = reader.u16();
    // A count of 0 repeats the row above, which the first row doesn't have; repeatRow relies on
    // this check.
    if (!runs || (*runs == 0 && y == 0)) {
      return std::nullopt;
    }
    if (*runs == 0) {
      picture.repeatRow();
    } else if (!loadRow(reader, *runs, picture, row)) {
      return std::nullopt;
    }
  }
  if (!reader.atEnd()) {
    return std::nullopt;
  }
  return picture;
}

std::vector<std::uint8_t> RunLengthPicture::save() const {
  if (height() < 1 || width_ > kLargestSide || height() > kLargestSide) {
    return {};
  }
  std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
  appendU16(out, static_cast<std::size_t>(width_));
  appendU16(out, static_cast<std::size_t>(height()));
  const std::size_t rowBytes = static_cast<std::size_t>(width_) * kBytesPerPixel;
  std::vector<std::uint8_t> above(rowBytes);
  std::vector<std::uint8_t> row(rowBytes);
  for (int y = 0; y < height(); ++y) {
    copyRow(y, 0, width_, row.data());
    // Compares pixels rather than stored segments, so equal rows pack as a repeat however they
    // were added. After the swap `row` holds an older row, which the next copyRow overwrites in
    // full.
    if (y > 0 && row == above) {
      appendU16(out, 0);
    } else {
      appendRuns(out, row.data(), width_);
    }
    std::swap(row, above);
  }
  return out;
}

RunLengthPicture::RunLengthPicture(int width) : width_(width) { assert(width > 0); }

RunLengthPicture RunLengthPicture::of(const Bitmap& bitmap) {
  RunLengthPicture picture(bitmap.width());
  for (int y = 0; y < bitmap.height(); ++y) {
    // The result needs no check: runsOfRow yields positive lengths that fill the width exactly.
    picture.addRow(runsOfRow(bitmap, y));
  }
  return picture;
}

bool RunLengthPicture::addRow(std::span<const Run> runs) {
  int x = 0;
  for (const Run& run : runs) {
    // Comparing with the room left, instead of adding first, keeps a huge length from overflowing
    // x. All runs are checked before anything is stored, so a refused row leaves the picture
    // unchanged.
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

// Lengths 20, 3, 2, 9 become three segments: a run ending at 20, a stretch ending at 25 with five
// pixels in literals_, and a run ending at 34. A short run with no short neighbour stays a run.
void RunLengthPicture::addSegments(std::span<const Run> runs) {
  const auto isShort = [&runs](std::size_t i) {
    // The bounds test lets callers ask about i + 1 at the last run, which then counts as having no
    // short run after it.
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
  // Copies only the pair of indices, so both rows refer to the same segments and no segment may be
  // changed for one row alone.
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
  // Finds the first segment whose end lies beyond `left`. With ends 20, 25, 34 and left = 20 that
  // is the second, starting at column 20, since an end is one past the last pixel. When left
  // equals the width there is no such segment, but the loop then doesn't run.
  auto segment = std::upper_bound(segments.begin(), segments.end(), left,
                                  [](int x, const Segment& stored) { return x < stored.end; });
  int start = segment == segments.begin() ? 0 : std::prev(segment)->end;
  // The body moves x to the segment's end or to `end`. The step must read segment->end before
  // advancing, as it is where the next segment starts.
  for (int x = left; x < end; start = segment->end, ++segment) {
    const int stop = std::min(segment->end, end);
    if (segment->literals == kRun) {
      // The type of `out` selects the overloads, so a run's stored pixel becomes a Colour for
      // 3-byte rows and stays a 32-bit word otherwise.
      out = fillPixels(out, stop - x, inFormOf(out, colourOf(segment->pixel)));
    } else {
      // x − start is nonzero only when the copy begins inside a stretch; it skips the pixels left
      // of `left`.
      out = copyPixels(out, literals_.data() + segment->literals + (x - start), stop - x);
    }
    x = stop;
  }
}

// Compares in the 32-bit form, where the top byte is 0xFF on both sides. A matching run is marked
// in one call, while a stretch is tested pixel by pixel. Pixels already set in the mask stay set.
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
    // Goes row by row because a Bitmap row may be longer than its pixels; copyRow writes width × 3
    // bytes and leaves the padding alone.
    copyRow(y, 0, width_, bitmap.pixelBytes(0, y));
  }
  return bitmap;
}

}  // namespace plot
