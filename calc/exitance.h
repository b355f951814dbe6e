// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The black-body spectral exitance law and the power in the visible band.

#include <cstdint>

#include "calc/extended.h"

namespace calc {

inline const Extended kFirstRadiationConstant =
    Extended::fromDecimal("3.746914e-16");  // C₁ = 2πhc² [W·m²]
// h·c, one unit in the last place above the extended value nearest to 1.9878e-25
// (that value lies in [2⁻⁸³, 2⁻⁸²), where one unit is 2⁻¹⁴⁶).
inline const Extended kPlanckTimesLight = nextAbove(Extended::fromDecimal("1.9878e-25"));  // [J·m]
inline const Extended kBoltzmann = Extended::fromDecimal("1.3806e-23");                    // [J/K]

inline constexpr double kVisibleFrom = 3.8e-7;       // [m] first sample of the band
inline constexpr double kVisibleTo = 7.5e-7;         // [m] the walk stops once past it
inline constexpr std::int32_t kVisibleFromNm = 380;  // [nm] kVisibleFrom
inline constexpr std::int32_t kVisibleToNm = 750;    // [nm] kVisibleTo
inline const Extended kVisibleStep =
    Extended::fromDecimal("1e-9");  // [m] step and weight of each sample

// Planck's law M(λ, T) = C₁/λ⁵ · 1/(e^(hc/(λkT)) − 1) in W·m⁻³, for a wavelength λ in
// metres and a temperature T in kelvin, evaluated in a fixed order in extended precision
// (the displayed digits depend on it). Pure; raises kOverflowFault once hc/(λkT) passes
// about 11356, far outside 10 nm..5008 nm at 1000 K..30000 K.
Extended SpectralExitance(Extended wavelength, std::int32_t temperature);

// The part of the law that depends on the wavelength alone, C₁/λ⁵, evaluated as
// SpectralExitance evaluates it; for sweeps that visit the same wavelengths at every
// temperature.
Extended RadiationFactor(Extended wavelength);

// The law at one temperature, for wavelengths whose factor C₁/λ⁵ is known: the same value,
// to the last bit, as SpectralExitance(wavelength, temperature), with the same faults.
class ExitanceAtTemperature {
 public:
  explicit ExitanceAtTemperature(std::int32_t temperature);
  // `factor` is RadiationFactor(wavelength).
  Extended operator()(Extended wavelength, Extended factor) const;

 private:
  Extended thermalEnergy_;  // k·T [J]
};

// Power radiated between 380 nm and 750 nm in W/m²: the rectangle sum of the exitance
// over 371 samples 1 nm apart, both ends included, rounded to a double.
double VisiblePower(std::int32_t temperature);

// Power radiated between `fromNm` and `toNm` (whole nanometres, fromNm < toNm) in W/m², by the
// visible band's rule: samples from fromNm, accumulated in steps of 1 nm while below toNm,
// summed as rectangles in extended precision, rounded to a double. BandPower(T, 380, 750) is
// VisiblePower(T), to the last bit.
double BandPower(std::int32_t temperature, std::int32_t fromNm, std::int32_t toNm);

}  // namespace calc
