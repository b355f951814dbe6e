// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A picture kept as runs of equal pixels, row by row, for pictures made of long runs: the
// plot background, 2250 × 484 pixels, takes fewer than 10 000 runs here against 3.3 MB as a
// Bitmap. A row that repeats the row above shares its runs, and a stretch of short runs (a
// colour gradient, lettering) keeps its pixels as they are, so that it is copied in one go.
//
// Its packed form, which the build makes of the pictures the window shows at start so that no
// PNG is decoded then. Every number is little-endian:
//   "VCP1"                       magic
//   u16 width, u16 height        [px], each at least 1
//   then per row, top to bottom:
//     u16 runs                   0: the row repeats the row above (never for the first row)
//     runs × { u16 length, u8 red, u8 green, u8 blue }, the lengths summing to the width
// Nothing follows the last row.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "plot/bitmap.h"
#include "plot/pixel_mask.h"
#include "plot/pixel_row.h"

namespace plot {

class RunLengthPicture {
 public:
  struct Run {
    int length;  // [pixels]
    Colour colour;
  };

  // A picture `width` pixels wide (positive) with no rows yet.
  explicit RunLengthPicture(int width);

  // The picture holding the pixels of `bitmap`.
  static RunLengthPicture of(const Bitmap& bitmap);
  // The picture a packed form holds, or nothing when `packed` is not a whole, well-formed one.
  static std::optional<RunLengthPicture> load(std::span<const std::uint8_t> packed);

  // The packed form; empty when the picture has no rows or a side beyond 65535 pixels.
  std::vector<std::uint8_t> save() const;

  // Adds a row below the others made of `runs`, left to right. False, and nothing added, when
  // a length is not positive or the lengths do not add up to the width.
  bool addRow(std::span<const Run> runs);
  // Adds a row below the others equal to the last one; there must be one.
  void repeatRow();

  int width() const { return width_; }
  int height() const { return static_cast<int>(rows_.size()); }

  // Writes pixels left..end − 1 of row y, 3 bytes each (R, G, B) or as 32-bit pixels, to
  // `out` (0 ≤ left ≤ end ≤ width).
  void copyRow(int y, int left, int end, std::uint8_t* out) const;
  void copyRow(int y, int left, int end, Pixel32* out) const;
  // Sets in `mask` (of the picture's size) every pixel of exactly the colour `colour`.
  void markColour(Colour colour, PixelMask& mask) const;
  // The same picture as a Bitmap (needs at least one row).
  Bitmap toBitmap() const;

  friend bool operator==(const RunLengthPicture&, const RunLengthPicture&) = default;

 private:
  // A run, or a stretch of short runs whose pixels lie in literals_.
  struct Segment {
    int end;               // the column right of its last pixel
    Pixel32 pixel;         // a run's colour in the form a screen takes
    std::size_t literals;  // where a stretch's first pixel lies in literals_; kRun for a run
    friend bool operator==(const Segment&, const Segment&) = default;
  };
  static constexpr std::size_t kRun = static_cast<std::size_t>(-1);
  struct RowSegments {
    std::size_t first;  // index of the row's first segment in segments_
    std::size_t end;    // one past its last segment
    friend bool operator==(const RowSegments&, const RowSegments&) = default;
  };

  void addSegments(std::span<const Run> runs);
  std::span<const Segment> rowSegments(int y) const;
  template <class Unit>
  void copyRowAs(int y, int left, int end, Unit* out) const;

  int width_;
  std::vector<Segment> segments_;
  std::vector<Pixel32> literals_;
  std::vector<RowSegments> rows_;
};

}  // namespace plot
