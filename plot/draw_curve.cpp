// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/draw_curve.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>

#include "plot/boundary_fill.h"
#include "plot/geometry.h"
#include "plot/line.h"

namespace plot {

namespace {

constexpr Colour kCurveColour = rgb(calc::kFillBoundaryColour);
constexpr Colour kAboveCurveGrey = rgb(calc::kAboveCurveColour);
constexpr std::int32_t kLeadInEndX = -10;  // [pixels] left of the picture's first column

std::size_t bytesFor(int pixels) { return static_cast<std::size_t>(pixels) * kBytesPerPixel; }

}  // namespace

void DrawCurve(Bitmap& picture, const Bitmap& Background,
               const calc::CurvePointTable& CurvePoints) {
  if (picture.width() == Background.width() && picture.height() == Background.height()) {
    CurvePlotter(Background).draw(picture, CurvePoints);
    return;
  }
  // Where the sizes differ, the picture keeps its own pixels beyond the background.
  picture.draw(Background);
  CurvePlotter(picture).draw(picture, CurvePoints);
}

CurvePlotter::CurvePlotter(const Bitmap& Background)
    : background_(Background),
      backgroundBoundary_(Background.width(), Background.height()),
      boundary_(backgroundBoundary_),
      filled_(backgroundBoundary_) {
  markColour(Background, kCurveColour, backgroundBoundary_);
  const auto grey = bytesOf(kAboveCurveGrey);
  greyRow_.reserve(bytesFor(Background.width()));
  for (int x = 0; x < Background.width(); ++x) {
    greyRow_.insert(greyRow_.end(), grey.begin(), grey.end());
  }
}

void CurvePlotter::draw(Bitmap& picture, const calc::CurvePointTable& CurvePoints) {
  assert(picture.width() == background_.width() && picture.height() == background_.height());
  traceCurve(CurvePoints);
  filled_.clear();
  boundaryFill(boundary_, calc::kFillSeeds, filled_);
  compose(picture);
}

// The boundary of the fill: the background's own pixels in the curve's colour, then the
// lead-in and the polyline.
void CurvePlotter::traceCurve(const calc::CurvePointTable& CurvePoints) {
  boundary_ = backgroundBoundary_;
  const TPoint first = CurvePoints[0];
  drawLine(boundary_, first, {kLeadInEndX, first.Y});
  TPoint position = first;
  for (std::size_t i = 0; i < calc::kCurveSampleCount; ++i) {
    drawLine(boundary_, position, CurvePoints[i]);
    position = CurvePoints[i];
  }
}

// Each row, run by run: grey where the fill reached, the curve's colour on the boundary,
// the background elsewhere.
void CurvePlotter::compose(Bitmap& picture) const {
  const int last = picture.width() - 1;
  const auto curve = bytesOf(kCurveColour);
  for (int y = 0; y < picture.height(); ++y) {
    int x = 0;
    while (x <= last) {
      int end = 0;
      if (filled_.test(x, y)) {
        end = filled_.nextClear(x, last, y);
        std::memcpy(picture.pixelBytes(x, y), greyRow_.data(), bytesFor(end - x));
      } else if (boundary_.test(x, y)) {
        end = boundary_.nextClear(x, last, y);
        for (int column = x; column < end; ++column) {
          std::memcpy(picture.pixelBytes(column, y), curve.data(), curve.size());
        }
      } else {
        end = std::min(filled_.nextSet(x, last, y), boundary_.nextSet(x, last, y));
        copyBackground(picture, x, end, y);
      }
      x = end;
    }
  }
}

// Columns left..end − 1 of row y from the background, unless the picture is the background.
void CurvePlotter::copyBackground(Bitmap& picture, int left, int end, int y) const {
  if (&picture != &background_) {
    std::memcpy(picture.pixelBytes(left, y), background_.pixelBytes(left, y), bytesFor(end - left));
  }
}

}  // namespace plot
