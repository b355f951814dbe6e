// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/temperature_text.h"

#include <algorithm>
#include <charconv>

#include "calc/window_choices.h"

namespace calc {

// Works from the outermost fault inward: empty text first, then stray characters, then the range.
// A refused text always carries temperature 0.
TemperatureReading ReadTemperature(std::string_view text) {
  if (text.empty()) {
    return {0, TemperatureFault::Empty};
  }
  // Needed before parsing: from_chars accepts a minus sign and stops quietly at the first
  // non-digit, so "58x" would read as 58.
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return {0, TemperatureFault::NotWholeNumber};
  }
  std::int64_t value = 0;
  const std::from_chars_result read =
      std::from_chars(text.data(), text.data() + text.size(), value);
  // On overflow from_chars leaves `value` at 0, so twenty nines must be caught here by the error
  // code, before the lower bound is tested.
  if (read.ec == std::errc::result_out_of_range || value > kHighestTemperature) {
    return {0, TemperatureFault::AboveRange};
  }
  if (value < kLowestTemperature) {
    return {0, TemperatureFault::BelowRange};
  }
  return {static_cast<std::int32_t>(value), TemperatureFault::None};
}

}  // namespace calc
