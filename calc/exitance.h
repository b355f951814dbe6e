// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The black-body spectral exitance law and the power in the visible band.

#include <cstdint>

namespace calc {

inline constexpr long double kFirstRadiationConstant = 3.746914e-16L;  // C₁ = 2πhc² [W·m²]
// h·c, one unit in the last place above the extended value nearest to 1.9878e-25
// (that value lies in [2⁻⁸³, 2⁻⁸²), where one unit is 2⁻¹⁴⁶).
inline constexpr long double kPlanckTimesLight = 1.9878e-25L + 0x1p-146L;  // [J·m]
inline constexpr long double kBoltzmann = 1.3806e-23L;                     // [J/K]

inline constexpr double kVisibleFrom = 3.8e-7;      // [m] first sample of the band
inline constexpr double kVisibleTo = 7.5e-7;        // [m] the walk stops once past it
inline constexpr long double kVisibleStep = 1e-9L;  // [m] step and weight of each sample

// Planck's law M(λ, T) = C₁/λ⁵ · 1/(e^(hc/(λkT)) − 1) in W·m⁻³, for a wavelength λ in
// metres and a temperature T in kelvin, evaluated in a fixed order in extended precision
// (the displayed digits depend on it). Pure; raises FE_OVERFLOW once hc/(λkT) passes
// about 11356, far outside 10 nm..5008 nm at 1000 K..30000 K.
long double SpectralExitance(long double wavelength, std::int32_t temperature);

// Power radiated between 380 nm and 750 nm in W/m²: the rectangle sum of the exitance
// over 371 samples 1 nm apart, both ends included, rounded to a double.
double VisiblePower(std::int32_t temperature);

}  // namespace calc
