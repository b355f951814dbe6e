// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The redraw of the plot picture from the sampled exitance curve.

#include <cstdint>
#include <variant>
#include <vector>

#include "calc/curve_points.h"
#include "plot/bitmap.h"
#include "plot/pixel_mask.h"
#include "plot/pixel_row.h"
#include "plot/run_length_picture.h"

namespace plot {

// Rebuilds the whole plot picture: restores it from `Background` (of the same size),
// draws entries 1..2500 of `CurvePoints` as one yellow polyline, led in along the row of
// entry 1 to ten columns left of the picture, and paints the area above the curve grey
// with two boundary fills bounded by the yellow, seeded at the top left and top right.
// Keeps no state: the picture depends only on `Background` and the curve.
void DrawCurve(Bitmap& picture, const Bitmap& Background, const calc::CurvePointTable& CurvePoints);

// The part of the picture a redraw wrote: columns left..right and rows top..bottom, both
// included; empty when left > right.
struct ChangedArea {
  int left;
  int top;
  int right;
  int bottom;
  bool empty() const { return left > right; }
};

// The same redraw, repeated over one background: the work that depends on the background
// alone is done once. The curve and the fill are traced on pixel masks, and the drawing is kept
// as those masks alone: `draw` puts a whole picture together writing each pixel once, and
// `update` with `composeRow` tell which parts a new curve changes and put any part together on
// request, so that no full picture need exist.
class CurvePlotter {
 public:
  // `Background` must outlive the plotter and stay unchanged while the plotter is used.
  explicit CurvePlotter(const Bitmap& Background);
  explicit CurvePlotter(const RunLengthPicture& Background);

  // Makes `picture` what DrawCurve(picture, Background, CurvePoints) makes it. The picture
  // has the background's size; it may be the background itself (a Bitmap one).
  void draw(Bitmap& picture, const calc::CurvePointTable& CurvePoints);

  // Makes the curve the plotter's drawing without writing any picture, and returns the area
  // (whole blocks of 64 pixels of a row) outside which no pixel differs from the drawing
  // before. Before the first drawing the plotter's drawing is the background.
  ChangedArea update(const calc::CurvePointTable& CurvePoints);
  // The parts of that area in which pixels may differ, finer than the area: per band of
  // kBandRows rows, each run of 64-pixel blocks that changes in a row of the band, over the
  // band's rows from its first to its last with a change; top to bottom, left to right within
  // a band, none overlapping.
  const std::vector<ChangedArea>& changedParts() const { return changedParts_; }
  static constexpr int kBandRows = 16;

  // Writes pixels left..end − 1 of row y of the plotter's drawing, 3 bytes each (R, G, B) or
  // as 32-bit pixels, to `out` (0 ≤ left ≤ end ≤ the width): the picture DrawCurve makes of
  // the last curve.
  void composeRow(int y, int left, int end, std::uint8_t* out) const;
  void composeRow(int y, int left, int end, Pixel32* out) const;

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  using BackgroundSource = std::variant<const Bitmap*, const RunLengthPicture*>;
  CurvePlotter(BackgroundSource background, int width, int height);

  void trace(const calc::CurvePointTable& CurvePoints);
  void traceCurve(const calc::CurvePointTable& CurvePoints);
  // Calls change(y, left, end) for each run of 64-pixel blocks of a row in which the masks
  // differ from those of the drawing before; returns the area they cover.
  template <class Change>
  ChangedArea forEachChange(Change change) const;
  template <class Unit>
  void composeRowAs(int y, int left, int end, Unit* out) const;
  void copyBackground(int y, int left, int end, std::uint8_t* out) const;
  void copyBackground(int y, int left, int end, Pixel32* out) const;
  void addChangedParts(int top, int bottom, std::vector<bool>& blocks);

  BackgroundSource background_;
  int width_;
  int height_;
  struct RowRun {
    int y;
    int left;
    int right;  // included
  };
  static std::vector<RowRun> runsOf(const PixelMask& mask);

  std::vector<RowRun> backgroundBoundary_;  // background pixels already in the curve's colour
  PixelMask boundary_;                      // those and the curve (those alone before a drawing)
  PixelMask filled_;                        // the area above the curve
  PixelMask drawnBoundary_;                 // boundary_ and filled_ of the drawing before
  PixelMask drawnFilled_;
  std::vector<ChangedArea> changedParts_;
};

}  // namespace plot
