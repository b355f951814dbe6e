// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the window's controls offer, the same in every front-end: the temperature range and the
// one the window opens with, the arrows' step sizes, the kept curves' number and the preset
// temperatures.

#include <cstddef>
#include <cstdint>

namespace calc {

inline constexpr std::int16_t kLowestTemperature = 1000;    // [K]
inline constexpr std::int16_t kHighestTemperature = 30000;  // [K]
inline constexpr std::int16_t kDefaultTemperature = 5800;   // [K]

// The arrows' step sizes: the three the step-size buttons choose, the one chosen at start, and
// the step of Page Up and Page Down in the temperature field.
inline constexpr int kSmallStep = 10;    // [K]
inline constexpr int kMediumStep = 100;  // [K]
inline constexpr int kLargeStep = 1000;  // [K]
inline constexpr int kStartStep = kMediumStep;
inline constexpr int kPageStep = 1000;  // [K]

// How many curves the plot keeps beside the current one.
inline constexpr std::size_t kKeptCurveCapacity = 3;

// The preset buttons' temperatures.
inline constexpr int kSun = 5800;        // [K]
inline constexpr int kProxima = 3040;    // [K]
inline constexpr int kRegulus = 13000;   // [K]
inline constexpr int kLightBulb = 2500;  // [K]

}  // namespace calc
