// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Independent checks of a redrawn plot picture, column by column.

#include <gtest/gtest.h>

#include "calc/curve_points.h"
#include "plot/bitmap.h"

namespace plot::test {

inline constexpr int kPlotWidth = 2250;  // [pixels]
inline constexpr int kPlotHeight = 484;  // [pixels]
inline constexpr int kBaseline = 450;    // [row] zero exitance

// A plot-sized picture of varied colours with no yellow and no grey (138, 138, 138)
// pixel, so that every pixel a redraw changes can be told from the untouched ones.
Bitmap syntheticBackground();

// Whether `picture`, redrawn from `background` and `points`, holds in every column from
// the top: grey, then the curve in yellow, then the background unchanged; where a column
// has no yellow it must be wholly unchanged (the curve passes above the picture there).
// The yellow of a column lies between the lowest and highest entry within one column of
// it, every entry inside the picture is yellow, and so is the lead-in along the row of
// entry 1 from its column to column 0.
::testing::AssertionResult redrawInvariantsHold(const Bitmap& picture, const Bitmap& background,
                                                const calc::CurvePointTable& points);

}  // namespace plot::test
