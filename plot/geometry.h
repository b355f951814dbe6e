// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The point type and the picture geometry that the plotter shares with the calculator.

#include "calc/plot_geometry.h"
#include "plot/bitmap.h"

namespace plot {

using calc::TPoint;

constexpr Colour rgb(calc::RgbColour colour) { return rgb(colour.r, colour.g, colour.b); }

}  // namespace plot
