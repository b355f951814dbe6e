// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The temperatures the window can show and the state it opens in.

#include <cstdint>

namespace ui {

inline constexpr std::int16_t kLowestTemperature = 1000;   // [K]
inline constexpr std::int16_t kHighestTemperature = 30000;  // [K]

// What the calculator starts from: the spin control's position and the scaling switch.
struct StartState {
  static constexpr std::int16_t kDefaultTemperature = 5800;  // [K]
  std::int16_t temperature = kDefaultTemperature;             // [K] 1000..30000
  bool automaticScaling = true;
};

}  // namespace ui
