// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/exitance.h"

namespace calc {

Extended SpectralExitance(Extended wavelength, std::int32_t temperature) {
  const Extended one{1};
  const Extended squared = wavelength * wavelength;
  const Extended fourth = squared * squared;
  const Extended fifth = wavelength * fourth;
  const Extended scale = kFirstRadiationConstant / fifth;
  const Extended x = kPlanckTimesLight / ((Extended{temperature} * kBoltzmann) * wavelength);
  return (one / (extendedExp(x) - one)) * scale;
}

double VisiblePower(std::int32_t temperature) {
  Extended sum;
  Extended wavelength{kVisibleFrom};
  do {
    sum = sum + SpectralExitance(wavelength, temperature) * kVisibleStep;
    wavelength = wavelength + kVisibleStep;
  } while (wavelength < Extended{kVisibleTo});
  return static_cast<double>(sum);
}

}  // namespace calc
