// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Colours of the spectrum band and of the edge rows derived from it.

#include "background_layout.h"

namespace plotbg {

// Plain colour of band column `column` (bandFirstColumn..bandLastColumn): linear
// interpolation between the neighbouring entries of spectrumTable, rounded to nearest.
Rgb bandColour(int column);

// Colour of the band at `row` (0..bandLastRow): `plain` in the uniform rows, darkened by
// up to bandFadeLevels towards the band's top and bottom ends.
Rgb bandColourAtRow(Rgb plain, int row);

// Darker, washed-out copy of a band colour: a share of the colour plus a share of its luma.
Rgb washedCopy(Rgb plain);

// Dark tint of a band colour over the dark field of the tint row.
Rgb darkTint(Rgb plain);

}  // namespace plotbg
