// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The number texts of the display. They never consult the C library's locale: the
// decimal separator is an argument (one character, UTF-8 encoded).

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// v rounded to the nearest integer, ties to even (4.5 → 4, 5.5 → 6).
std::int64_t roundToInteger(long double v);

// Plain decimal digits, a leading "-" when negative, no grouping.
std::string decText(std::int64_t n);

// Fixed-point text of v with `precision` significant digits (clamped to 2..18) and
// `decimals` digits after the separator (clamped to 0..18). The value is first expanded
// to its 18 significant decimal digits (ties to even); the kept digits are then rounded
// half away from zero and trailing zeros dropped. A value with more integer digits than
// `precision` takes the scientific form d.ddddE04 (no plus sign, the exponent padded to
// `decimals` digits when `decimals` is at most 4). A value that rounds to nothing is "0"
// with its decimals, without a sign.
std::string fixedText(long double v, int precision, int decimals, std::string_view separator);

// A non-negative v with `digits` significant digits (1..18), rounded to nearest from its
// exact value, ties to even; trailing zeros are kept, since they are significant. Values
// from 0.001 up to 1000 (once rounded) are written in plain decimals ("84.3", "0.00120",
// "100"); the others as a power of ten, "8.43 × 10⁴", "1.87 × 10⁻⁶¹⁰" (UTF-8). Zero is "0".
std::string significantText(long double v, int digits, std::string_view separator);

// v with ten significant digits in the C locale's scientific notation, "8.430000000e+13",
// whatever the process's locale: for files that other programs read.
std::string fileNumberText(long double v);

}  // namespace calc
