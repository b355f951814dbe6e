// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/exitance.h"

#include "calc/extended.h"

namespace calc {

long double SpectralExitance(long double wavelength, std::int32_t temperature) {
  const long double squared = wavelength * wavelength;
  const long double fourth = squared * squared;
  const long double fifth = wavelength * fourth;
  const long double scale = kFirstRadiationConstant / fifth;
  const long double x =
      kPlanckTimesLight / ((static_cast<long double>(temperature) * kBoltzmann) * wavelength);
  return (1.0L / (extendedExp(x) - 1.0L)) * scale;
}

double VisiblePower(std::int32_t temperature) {
  long double sum = 0.0L;
  long double wavelength = kVisibleFrom;
  do {
    sum = sum + SpectralExitance(wavelength, temperature) * kVisibleStep;
    wavelength = wavelength + kVisibleStep;
  } while (wavelength < static_cast<long double>(kVisibleTo));
  return static_cast<double>(sum);
}

}  // namespace calc
