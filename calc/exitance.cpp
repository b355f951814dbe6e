// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/exitance.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace calc {

namespace {

const Extended kOne{1};

}  // namespace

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

[[gnu::flatten]] Extended ExitanceAtTemperature::operator()(Extended wavelength,
                                                            Extended factor) const {
  const Extended x = kPlanckTimesLight / (thermalEnergy_ * wavelength);
  return (kOne / (extendedExp(x) - kOne)) * factor;
}

namespace {

struct BandSample {
  Extended wavelength;  // [m]
  Extended factor;      // C₁/λ⁵
};

// A band's samples from `from`, accumulated in steps of 1 nm while below `to`, with their
// factors.
std::vector<BandSample> bandSamples(double from, double to) {
  std::vector<BandSample> samples;
  Extended wavelength{from};
  do {
    samples.push_back({wavelength, RadiationFactor(wavelength)});
    wavelength = wavelength + kVisibleStep;
  } while (wavelength < Extended{to});
  return samples;
}

// The visible band's samples, worked out once.
const std::vector<BandSample>& visibleBand() {
  static const std::vector<BandSample> band = bandSamples(kVisibleFrom, kVisibleTo);
  return band;
}

double powerOver(const std::vector<BandSample>& band, std::int32_t temperature) {
  const ExitanceAtTemperature exitance(temperature);
  Extended sum;
  for (const BandSample& sample : band) {
    sum = sum + exitance(sample.wavelength, sample.factor) * kVisibleStep;
  }
  return static_cast<double>(sum);
}

// [m] a whole number of nanometres as the double nearest to it, as a literal such as 3.8e-7
// is read.
double metresOf(std::int32_t nanometres) {
  return std::strtod((std::to_string(nanometres) + "e-9").c_str(), nullptr);
}

}  // namespace

double VisiblePower(std::int32_t temperature) { return powerOver(visibleBand(), temperature); }

double BandPower(std::int32_t temperature, std::int32_t fromNm, std::int32_t toNm) {
  return powerOver(bandSamples(metresOf(fromNm), metresOf(toNm)), temperature);
}

}  // namespace calc
