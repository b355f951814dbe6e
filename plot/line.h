// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// One-pixel lines on a Bitmap or a PixelMask, and patterned polylines traced into an area,
// rasterised in the unbounded plane of signed 32-bit coordinates and clipped without moving a
// pixel.

#include <span>
#include <vector>

#include "plot/bitmap.h"
#include "plot/geometry.h"
#include "plot/pixel_mask.h"

namespace plot {

// Draws the 8-connected Bresenham line from `from` to `to` in `colour`: the start pixel
// is included, the end pixel is not, and a line from a point to itself draws nothing.
// Along the longer axis (x when both are equally long) the line takes one pixel per
// step; the offset on the other axis after k steps is k·minor/major rounded to nearest,
// halves rounded towards `to`. Only pixels inside the picture are written, and the work
// follows the visible part: a line millions of pixels long costs no more than its
// crossing of the picture.
void drawLine(Bitmap& picture, TPoint from, TPoint to, Colour colour);

// The same line's pixels set in a mask.
void drawLine(PixelMask& mask, TPoint from, TPoint to);

// The pattern a polyline is drawn in: `on` pixels drawn, then `off` pixels left out, counted in
// steps along the line from its first point; with `off` 0 every pixel is drawn.
struct LinePattern {
  int on;
  int off;
};

// The pixels from (left, top) to (left + width − 1, top + height − 1).
struct PixelArea {
  int left;
  int top;
  int width;
  int height;
};

// Appends to `pixels` the pixels of the polyline through `points` that lie inside `area` and
// that `pattern` draws: each segment's as drawLine rasterises it, and the last point's. Every
// segment takes as many steps of the pattern as it has pixels, inside the area or not, so the
// pattern does not depend on where the area cuts the line; the segments that miss the area
// cost next to nothing. A point drawn twice is appended twice.
void tracePolyline(std::span<const TPoint> points, const PixelArea& area, LinePattern pattern,
                   std::vector<TPoint>& pixels);

}  // namespace plot
