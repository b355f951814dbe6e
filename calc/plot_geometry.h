// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The plot picture's size, its baseline and the colours and seeds of the fill above the
// curve: one definition for the calculator that places the curve, the plotter that draws and
// fills it, the window that shows the picture and the generator of the picture's background.

#include <array>
#include <cstdint>

#include "calc/curve_points.h"

namespace calc {

// The plot picture, origin at the top left, rows growing downwards.
inline constexpr std::int32_t kPlotWidth = 2250;   // [pixels]
inline constexpr std::int32_t kPlotHeight = 484;   // [pixels]
inline constexpr std::int32_t kBaselineRow = 450;  // [pixels] row of zero exitance

// A 24-bit colour by its channels.
struct RgbColour {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  friend constexpr bool operator==(RgbColour, RgbColour) = default;
};

// The curve is drawn in the colour that bounds the fill, so no pixel of the background may
// carry it; the fill paints the area above the curve in the grey of the axis strip.
inline constexpr RgbColour kFillBoundaryColour{255, 255, 0};
inline constexpr RgbColour kAboveCurveColour{138, 138, 138};
// Seeds of the fill in the top left and top right of the picture; both lie above every curve.
inline constexpr std::array<TPoint, 2> kFillSeeds{{{10, 5}, {1900, 5}}};

}  // namespace calc
