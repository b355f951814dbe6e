// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/draw_curve.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <utility>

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
      filled_(backgroundBoundary_),
      drawnBoundary_(backgroundBoundary_),
      drawnFilled_(backgroundBoundary_) {
  markColour(Background, kCurveColour, backgroundBoundary_);
  const auto grey = bytesOf(kAboveCurveGrey);
  greyRow_.reserve(bytesFor(Background.width()));
  for (int x = 0; x < Background.width(); ++x) {
    greyRow_.insert(greyRow_.end(), grey.begin(), grey.end());
  }
}

void CurvePlotter::draw(Bitmap& picture, const calc::CurvePointTable& CurvePoints) {
  assert(picture.width() == background_.width() && picture.height() == background_.height());
  trace(CurvePoints);
  for (int y = 0; y < picture.height(); ++y) {
    composeRow(picture, y, 0, picture.width());
  }
  drawnInto_ = &picture;
}

ChangedArea CurvePlotter::redraw(Bitmap& picture, const calc::CurvePointTable& CurvePoints) {
  if (drawnInto_ != &picture) {
    draw(picture, CurvePoints);
    return {0, 0, picture.width() - 1, picture.height() - 1};
  }
  trace(CurvePoints);
  return composeChanges(picture);
}

// The masks of a new drawing; those of the one before are kept.
void CurvePlotter::trace(const calc::CurvePointTable& CurvePoints) {
  std::swap(boundary_, drawnBoundary_);
  std::swap(filled_, drawnFilled_);
  traceCurve(CurvePoints);
  filled_.clear();
  boundaryFill(boundary_, calc::kFillSeeds, filled_);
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

// Rewrites, row by row, the runs of 64-pixel blocks in which the masks differ from those of
// the drawing before.
ChangedArea CurvePlotter::composeChanges(Bitmap& picture) const {
  constexpr int kBlock = PixelMask::kBitsPerWord;
  ChangedArea changed{picture.width(), picture.height(), -1, -1};
  const auto words = static_cast<int>(filled_.wordsPerRow());
  for (int y = 0; y < picture.height(); ++y) {
    const std::uint64_t* filled = filled_.row(y);
    const std::uint64_t* boundary = boundary_.row(y);
    const std::uint64_t* drawnFilled = drawnFilled_.row(y);
    const std::uint64_t* drawnBoundary = drawnBoundary_.row(y);
    const auto differs = [&](int word) {
      return ((filled[word] ^ drawnFilled[word]) | (boundary[word] ^ drawnBoundary[word])) != 0;
    };
    int word = 0;
    while (word < words) {
      if (!differs(word)) {
        ++word;
        continue;
      }
      const int first = word;
      while (word < words && differs(word)) {
        ++word;
      }
      const int left = first * kBlock;
      const int end = std::min(word * kBlock, picture.width());
      composeRow(picture, y, left, end);
      changed = {std::min(changed.left, left), std::min(changed.top, y),
                 std::max(changed.right, end - 1), y};
    }
  }
  return changed;
}

// Columns left..end − 1 of row y, run by run: grey where the fill reached, the curve's
// colour on the boundary, the background elsewhere.
void CurvePlotter::composeRow(Bitmap& picture, int y, int left, int end) const {
  const int last = end - 1;
  const auto curve = bytesOf(kCurveColour);
  int x = left;
  while (x <= last) {
    int runEnd = 0;
    if (filled_.test(x, y)) {
      runEnd = filled_.nextClear(x, last, y);
      std::memcpy(picture.pixelBytes(x, y), greyRow_.data(), bytesFor(runEnd - x));
    } else if (boundary_.test(x, y)) {
      runEnd = boundary_.nextClear(x, last, y);
      for (int column = x; column < runEnd; ++column) {
        std::memcpy(picture.pixelBytes(column, y), curve.data(), curve.size());
      }
    } else {
      runEnd = std::min(filled_.nextSet(x, last, y), boundary_.nextSet(x, last, y));
      copyBackground(picture, x, runEnd, y);
    }
    x = runEnd;
  }
}

// Columns left..end − 1 of row y from the background, unless the picture is the background.
void CurvePlotter::copyBackground(Bitmap& picture, int left, int end, int y) const {
  if (&picture != &background_) {
    std::memcpy(picture.pixelBytes(left, y), background_.pixelBytes(left, y), bytesFor(end - left));
  }
}

}  // namespace plot
