// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "band_colours.h"

#include <algorithm>
#include <cmath>

namespace plotbg {

namespace {

std::uint8_t toLevel(double value) {
  // Clamping comes before the cast, since a value outside 0..255 would not survive the narrowing
  // to eight bits.
  return static_cast<std::uint8_t>(std::clamp(std::lrint(value), 0L, 255L));
}

std::uint8_t interpolate(std::uint8_t from, std::uint8_t to, int step) {
  // Dividing by a double keeps the fraction for rounding: two steps from 41 towards 79 give 322 /
  // 6 = 53.67, hence 54.
  return toLevel((from * (spectrumStep - step) + to * step) / double(spectrumStep));
}

std::uint8_t darken(std::uint8_t level, int by) {
  return static_cast<std::uint8_t>(std::max(0, level - by));
}

// Levels removed at `row`: zero in the uniform rows, growing linearly to bandFadeLevels
// at row 0 and at bandLastRow.
int fadeAt(int row) {
  if (row < bandUniformFirstRow) {
    // Integer division truncates, so row 14 still loses 0 levels (8 / 15), row 13 loses 1 and row
    // 0 loses 8.
    return (bandUniformFirstRow - row) * bandFadeLevels / bandUniformFirstRow;
  }
  if (row > bandUniformLastRow) {
    return (row - bandUniformLastRow) * bandFadeLevels / (bandLastRow - bandUniformLastRow);
  }
  return 0;
}

double luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

}  // namespace

Rgb bandColour(int column) {
  const int offset = column - bandFirstColumn;
  const auto index = static_cast<std::size_t>(offset / spectrumStep);
  const int step = offset % spectrumStep;
  // Column 336 lands on index 32, the last entry, with step 0; without this return, index + 1
  // would make at() throw.
  if (step == 0) {
    return spectrumTable.at(index);
  }
  const Rgb from = spectrumTable.at(index);
  const Rgb to = spectrumTable.at(index + 1);
  return {interpolate(from.r, to.r, step), interpolate(from.g, to.g, step),
          interpolate(from.b, to.b, step)};
}

Rgb bandColourAtRow(Rgb plain, int row) {
  const int by = fadeAt(row);
  return {darken(plain.r, by), darken(plain.g, by), darken(plain.b, by)};
}

Rgb washedCopy(Rgb plain) {
  // For {147, 237, 70} the luma is 191.05 and grey 84.06, which gives {153, 195, 117}.
  const double grey = washedLumaWeight * luma(plain);
  return {toLevel(washedColourWeight * plain.r + grey),
          toLevel(washedColourWeight * plain.g + grey),
          toLevel(washedColourWeight * plain.b + grey)};
}

Rgb darkTint(Rgb plain) {
  // 449 - 446 picks entry 3, {11, 9, 13}; the band adds at most 51 levels to a channel.
  const Rgb base = edgeFieldColours.at(tintRow - edgeFirstRow);
  return {toLevel(base.r + tintColourWeight * plain.r),
          toLevel(base.g + tintColourWeight * plain.g),
          toLevel(base.b + tintColourWeight * plain.b)};
}

}  // namespace plotbg
