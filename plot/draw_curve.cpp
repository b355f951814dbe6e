#include "plot/draw_curve.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "plot/canvas.h"

namespace plot {

namespace {

constexpr Colour kAboveCurveGrey = rgb(138, 138, 138);  // the grey of the axis strip
constexpr std::int32_t kLeadInEndX = -10;  // [pixels] left of the picture's first column
// Seeds in the top left and top right of the picture; both lie above every curve.
constexpr std::array<TPoint, 2> kFillSeeds{{{10, 5}, {1900, 5}}};

}  // namespace

void DrawCurve(Bitmap& picture, const Bitmap& Background,
               const calc::CurvePointTable& CurvePoints) {
  Canvas canvas(picture);
  canvas.draw(Background);
  canvas.setPenColour(clYellow);
  const TPoint first = CurvePoints[0];
  canvas.moveTo(first);
  canvas.lineTo({kLeadInEndX, first.Y});
  canvas.moveTo(first);
  for (std::size_t i = 0; i < calc::kCurveSampleCount; ++i) {
    canvas.lineTo(CurvePoints[i]);
  }
  canvas.setBrushColour(kAboveCurveGrey);
  canvas.boundaryFill(kFillSeeds, clYellow);
}

}  // namespace plot
