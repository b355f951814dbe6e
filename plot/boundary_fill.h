// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The boundary fill of an area of a Bitmap, and the same fill on pixel masks.

#include <span>

#include "plot/bitmap.h"
#include "plot/geometry.h"
#include "plot/pixel_mask.h"

namespace plot {

// Paints in `brush` every pixel that a seed reaches through side neighbours (never
// through corners) without entering a pixel of exactly the colour `boundary`, inside
// the picture. Pixels of every other colour are entered and painted, the brush colour
// included. A seed outside the picture or on a boundary pixel paints nothing. The seeds
// are filled in turn, with the same result as one fill per seed; a seed inside an area
// already filled by this call is skipped, as filling it again would change nothing.
// Runs in time proportional to the filled area and its border, with no recursion.
void boundaryFill(Bitmap& picture, std::span<const TPoint> seeds, Colour boundary, Colour brush);

// The same fill with the boundary given as a mask: sets in `filled` (empty at the call, of
// the boundary's size) every pixel the fill above would paint.
void boundaryFill(const PixelMask& boundary, std::span<const TPoint> seeds, PixelMask& filled);

// Sets in `mask` (of the picture's size) every pixel of exactly the colour `colour`.
void markColour(const Bitmap& picture, Colour colour, PixelMask& mask);

}  // namespace plot
