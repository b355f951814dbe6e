// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/draw_curve.h"

#include <cstddef>
#include <cstdint>

#include "plot/canvas.h"
#include "plot/geometry.h"

namespace plot {

namespace {

constexpr Colour kCurveColour = rgb(calc::kFillBoundaryColour);
constexpr Colour kAboveCurveGrey = rgb(calc::kAboveCurveColour);
constexpr std::int32_t kLeadInEndX = -10;  // [pixels] left of the picture's first column

}  // namespace

void DrawCurve(Bitmap& picture, const Bitmap& Background,
               const calc::CurvePointTable& CurvePoints) {
  Canvas canvas(picture);
  canvas.draw(Background);
  canvas.setPenColour(kCurveColour);
  const TPoint first = CurvePoints[0];
  canvas.moveTo(first);
  canvas.lineTo({kLeadInEndX, first.Y});
  canvas.moveTo(first);
  for (std::size_t i = 0; i < calc::kCurveSampleCount; ++i) {
    canvas.lineTo(CurvePoints[i]);
  }
  canvas.setBrushColour(kAboveCurveGrey);
  canvas.boundaryFill(calc::kFillSeeds, kCurveColour);
}

}  // namespace plot
