// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/exitance.h"

#include <vector>

namespace calc {

Extended SpectralExitance(Extended wavelength, std::int32_t temperature) {
  return ExitanceAtTemperature(temperature)(wavelength, RadiationFactor(wavelength));
}

Extended RadiationFactor(Extended wavelength) {
  const Extended squared = wavelength * wavelength;
  const Extended fourth = squared * squared;
  const Extended fifth = wavelength * fourth;
  return kFirstRadiationConstant / fifth;
}

ExitanceAtTemperature::ExitanceAtTemperature(std::int32_t temperature)
    : thermalEnergy_(Extended{temperature} * kBoltzmann) {}

Extended ExitanceAtTemperature::operator()(Extended wavelength, Extended factor) const {
  const Extended one{1};
  const Extended x = kPlanckTimesLight / (thermalEnergy_ * wavelength);
  return (one / (extendedExp(x) - one)) * factor;
}

namespace {

struct BandSample {
  Extended wavelength;  // [m]
  Extended factor;      // C₁/λ⁵
};

// The band's samples from 380 nm, accumulated in steps of 1 nm while below 750 nm, with
// their factors; worked out once.
const std::vector<BandSample>& visibleBand() {
  static const std::vector<BandSample> band = [] {
    std::vector<BandSample> samples;
    Extended wavelength{kVisibleFrom};
    do {
      samples.push_back({wavelength, RadiationFactor(wavelength)});
      wavelength = wavelength + kVisibleStep;
    } while (wavelength < Extended{kVisibleTo});
    return samples;
  }();
  return band;
}

}  // namespace

double VisiblePower(std::int32_t temperature) {
  const ExitanceAtTemperature exitance(temperature);
  Extended sum;
  for (const BandSample& sample : visibleBand()) {
    sum = sum + exitance(sample.wavelength, sample.factor) * kVisibleStep;
  }
  return static_cast<double>(sum);
}

}  // namespace calc
