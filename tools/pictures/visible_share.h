// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The share of a black body's radiated power that falls into the visible band, for the chart on
// the information sheet. An illustration, computed in double precision from the dimensionless
// form of Planck's law; the program's own displayed values come from its calculator.

namespace pictures {

constexpr int visibleBandShortNm = 380;  // [nm] shortest visible wavelength
constexpr int visibleBandLongNm = 750;   // [nm] longest visible wavelength

// Fraction (0..1) of the total exitance σT⁴ radiated between the band's bounds at temperature
// T in kelvin, T > 0.
double visibleShare(double temperature);

}  // namespace pictures
