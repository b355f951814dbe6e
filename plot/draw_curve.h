// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The redraw of the plot picture from the sampled exitance curve.

#include <cstdint>
#include <vector>

#include "calc/curve_points.h"
#include "plot/bitmap.h"
#include "plot/pixel_mask.h"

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
// alone is done once, and each redraw writes every pixel of the picture at most once (the
// curve and the fill are traced on pixel masks first, then the picture is put together row by
// row).
class CurvePlotter {
 public:
  // `Background` must outlive the plotter and stay unchanged while the plotter is used.
  explicit CurvePlotter(const Bitmap& Background);

  // Makes `picture` what DrawCurve(picture, Background, CurvePoints) makes it. The picture
  // has the background's size; it may be the background itself.
  void draw(Bitmap& picture, const calc::CurvePointTable& CurvePoints);

  // The same result for a picture this plotter drew last and nobody changed since: only the
  // blocks of 64 pixels of a row in which a pixel changes between grey, curve and background
  // are written. Any other picture is drawn whole. Returns the area written.
  ChangedArea redraw(Bitmap& picture, const calc::CurvePointTable& CurvePoints);

 private:
  void trace(const calc::CurvePointTable& CurvePoints);
  void traceCurve(const calc::CurvePointTable& CurvePoints);
  ChangedArea composeChanges(Bitmap& picture) const;
  void composeRow(Bitmap& picture, int y, int left, int end) const;
  void copyBackground(Bitmap& picture, int left, int end, int y) const;

  const Bitmap& background_;
  PixelMask backgroundBoundary_;  // background pixels already in the curve's colour
  PixelMask boundary_;            // those and the curve
  PixelMask filled_;              // the area above the curve
  PixelMask drawnBoundary_;       // boundary_ and filled_ of the drawing before
  PixelMask drawnFilled_;
  const Bitmap* drawnInto_ = nullptr;  // the picture of the last drawing
  std::vector<std::uint8_t> greyRow_;
};

}  // namespace plot
