// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The redraw of the plot picture from the sampled exitance curve.

#include "calc/curve_points.h"
#include "plot/bitmap.h"

namespace plot {

// Rebuilds the whole plot picture: restores it from `Background` (of the same size),
// draws entries 1..2500 of `CurvePoints` as one yellow polyline, led in along the row of
// entry 1 to ten columns left of the picture, and paints the area above the curve grey
// with two boundary fills bounded by the yellow, seeded at the top left and top right.
// Keeps no state: the picture depends only on `Background` and the curve.
void DrawCurve(Bitmap& picture, const Bitmap& Background, const calc::CurvePointTable& CurvePoints);

}  // namespace plot
