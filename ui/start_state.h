// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The temperatures the window can show and the state it opens in.

#include <cstdint>

#include "calc/window_choices.h"

namespace ui {

inline constexpr std::int16_t kLowestTemperature = calc::kLowestTemperature;    // [K]
inline constexpr std::int16_t kHighestTemperature = calc::kHighestTemperature;  // [K]

// What the calculator starts from: the spin control's position and the scaling switch.
struct StartState {
  static constexpr std::int16_t kDefaultTemperature = calc::kDefaultTemperature;  // [K]
  std::int16_t temperature = kDefaultTemperature;                                 // [K] 1000..30000
  bool automaticScaling = true;
};

}  // namespace ui
