// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The polyline of the spectral exitance curve in pixel coordinates of the plot picture.

#include <array>
#include <cstddef>
#include <cstdint>

namespace calc {

// A pixel position in the plot picture: X to the right, Y downwards. kBaselineRow is the
// baseline of zero exitance; Y reaches about −1.6 million at 30000 K with fixed scaling.
struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Entries written by every sweep: samples at 10, 12, …, 5008 nm.
inline constexpr std::size_t kCurveSampleCount = 2500;
// Capacity of the table; the entries past the samples are never written and stay zero.
inline constexpr std::size_t kCurvePointCapacity = 2520;

// Entry i of the curve (1-based, as the samples are counted) is element i − 1.
using CurvePointTable = std::array<TPoint, kCurvePointCapacity>;

}  // namespace calc
