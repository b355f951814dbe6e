// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/overall_color.h"

#include <cmath>

#include "calc/extended.h"

namespace calc {

namespace {

// The float constants are whole numbers that float holds exactly, so widening them later changes
// nothing; the coefficients with fractions are long double to avoid rounding to float first.
constexpr float kRedThreshold = 1000.0f;  // [K]
constexpr float kRedFactor = 5.61e7f;
constexpr float kRedOffset = 148.0f;
constexpr float kRedLogFactor = 369.0f;
constexpr float kRedLogOffset = 2244.0f;
constexpr float kGreenThreshold = 6500.0f;  // [K]
constexpr float kGreenFactor = 3.52e7f;
constexpr float kGreenOffset = 184.0f;
constexpr long double kGreenLogFactor = 100.04L;
constexpr long double kGreenLogOffset = 623.6L;
constexpr long double kBlueLogFactor = 194.18L;
constexpr long double kBlueLogOffset = 1448.6L;
constexpr long double kPowerExponent = -1.5L;
constexpr float kChannelMin = 0.0f;
constexpr float kChannelMax = 255.0f;

// Above the threshold: t^−1.5 · factor + offset; at or below: ln t · logFactor − logOffset.
// Evaluated in extended and stored as a double.
double channel(double t, float threshold, float factor, float offset, long double logFactor,
               long double logOffset) {
  // Strictly above: red at exactly 1000 K still takes the logarithm, about 305, which is later
  // limited to 255.
  if (t > static_cast<double>(threshold)) {
    return static_cast<double>(extendedPow(t, kPowerExponent) * static_cast<long double>(factor) +
                               static_cast<long double>(offset));
  }
  return static_cast<double>(extendedLn(t) * logFactor - logOffset);
}

// Limits before converting, since casting a negative double to an unsigned type is undefined;
// nearbyint follows the current rounding mode, to even on ties by default.
std::uint32_t limitAndRound(double value) {
  if (value < static_cast<double>(kChannelMin)) {
    value = static_cast<double>(kChannelMin);
  }
  if (value > static_cast<double>(kChannelMax)) {
    value = static_cast<double>(kChannelMax);
  }
  return static_cast<std::uint32_t>(std::nearbyint(value));
}

}  // namespace

// The temperature must be positive for the logarithm. 10000 K gives red 204, green 219 and blue
// 255, packed as 0xFFDBCC.
std::uint32_t overallColor(std::int32_t temperature) {
  const double t = temperature;
  const double red =
      channel(t, kRedThreshold, kRedFactor, kRedOffset, kRedLogFactor, kRedLogOffset);
  const double green =
      channel(t, kGreenThreshold, kGreenFactor, kGreenOffset, kGreenLogFactor, kGreenLogOffset);
  // One fit serves the whole range: below about 1737 K it is negative and becomes 0, above about
  // 6459 K it exceeds 255.
  const double blue = static_cast<double>(extendedLn(t) * kBlueLogFactor - kBlueLogOffset);
  // Each limited channel fits its byte, so the sums cannot carry into the next.
  return limitAndRound(red) + 256u * limitAndRound(green) + 65536u * limitAndRound(blue);
}

}  // namespace calc
