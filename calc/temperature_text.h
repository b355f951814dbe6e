// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A temperature given as text, by a user typing it, on the command line or in a link: read the
// same way everywhere, with the reason when it is not one the window offers.

#include <cstdint>
#include <string_view>

namespace calc {

enum class TemperatureFault {
  None,
  Empty,           // no text at all
  NotWholeNumber,  // anything but the digits 0 to 9
  BelowRange,      // digits, below kLowestTemperature
  AboveRange,      // digits, above kHighestTemperature
};

struct TemperatureReading {
  std::int32_t temperature = 0;  // [K] valid when `fault` is None
  TemperatureFault fault = TemperatureFault::None;
};

// Reads a whole number of kelvin within the window's range: decimal digits only, no sign, no
// blanks, no unit.
TemperatureReading ReadTemperature(std::string_view text);

}  // namespace calc
