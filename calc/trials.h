// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Trials: the numbers the window shows at a temperature, beside the two that come out the same
// at every temperature, the wavelength of the maximum times the temperature (Wien's constant)
// and the total power over the fourth power of the temperature (the Stefan–Boltzmann constant),
// worked out from the window's own values in extended precision.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "calc/extended.h"
#include "calc/values_table.h"

namespace calc {

struct Trial {
  std::int32_t temperature;       // [K]
  std::string peakWavelength;     // [nm] as the window shows it
  std::string totalPower;         // [MW/m²] as the window shows it
  std::string visibleShare;       // [%] as the window shows it, without the unit
  Extended wienProduct;           // [m·K] the wavelength of the maximum times the temperature
  Extended powerOverFourthPower;  // [W/(m²·K⁴)] the total power over the temperature⁴
};

// The trial at `temperature`, its texts with the decimal separator `separator`.
Trial TrialAt(std::int32_t temperature, std::string_view separator);

// A constant's value as the trials show it: five significant digits.
std::string TrialConstantText(Extended value, std::string_view separator);

// The trials as CSV in `style` (their texts written anew with its decimal separator), one line
// each after the header `temperature_K,
// peak_wavelength_nm,total_power_MW_per_m2,visible_share_percent,wien_product_m_K,
// power_over_temperature4_W_per_m2_K4`: the window's texts, then the two constants to ten
// significant digits; every line ends with '\n'.
std::string TrialsCsv(const std::vector<Trial>& trials, const CsvStyle& style = kPlainCsv);

}  // namespace calc
