// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Estimate of the colour in which a black body glows.

#include <cstdint>

namespace calc {

// Packed 24-bit colour 0x00BBGGRR (red in the low byte) for a temperature in kelvin
// (1000..30000 in use). Each channel comes from a fit in the temperature, is limited
// to 0..255 and rounded to nearest, ties to even.
std::uint32_t overallColor(std::int32_t temperature);

}  // namespace calc
