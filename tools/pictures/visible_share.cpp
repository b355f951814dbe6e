// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "visible_share.h"

#include <cmath>
#include <numbers>

namespace pictures {

namespace {

constexpr double secondRadiationConstant = 1.4388e-2;  // [m·K] hc/k
constexpr double metresPerNanometre = 1e-9;
constexpr int simpsonIntervals = 400;  // even; the integrand is smooth over the band

// Planck's law in x = hc/(λkT), per unit x: ∫₀^∞ x³/(eˣ − 1) dx = π⁴/15.
double planckIntegrand(double x) { return x * x * x / std::expm1(x); }

}  // namespace

double visibleShare(double temperature) {
  const double xLow =
      secondRadiationConstant / (visibleBandLongNm * metresPerNanometre * temperature);
  const double xHigh =
      secondRadiationConstant / (visibleBandShortNm * metresPerNanometre * temperature);
  const double step = (xHigh - xLow) / simpsonIntervals;
  double sum = planckIntegrand(xLow) + planckIntegrand(xHigh);
  for (int i = 1; i < simpsonIntervals; ++i) {
    sum += (i % 2 == 1 ? 4.0 : 2.0) * planckIntegrand(xLow + i * step);
  }
  const double pi = std::numbers::pi;
  return sum * step / 3 * 15 / (pi * pi * pi * pi);
}

}  // namespace pictures
