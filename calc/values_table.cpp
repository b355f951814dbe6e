// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/values_table.h"

#include "calc/calculator.h"
#include "calc/number_text.h"

namespace calc {

namespace {

constexpr const char* kWavelengthColumn = "wavelength_nm";
constexpr const char* kExitanceColumn = "spectral_exitance_W_per_m2_per_nm";

std::string headerLine(const std::vector<std::int32_t>& kept) {
  std::string line = std::string(kWavelengthColumn) + ',' + kExitanceColumn;
  for (const std::int32_t temperature : kept) {
    line += ',' + std::string(kExitanceColumn) + "_at_" + decText(temperature) + "_K";
  }
  return line + '\n';
}

}  // namespace

std::string ValuesCsv(std::int32_t temperature, const std::vector<std::int32_t>& kept) {
  std::vector<std::vector<ExitanceSample>> columns{ExitanceSamples(temperature)};
  for (const std::int32_t keptTemperature : kept) {
    columns.push_back(ExitanceSamples(keptTemperature));
  }
  std::string text = headerLine(kept);
  for (std::size_t row = 0; row < columns.front().size(); ++row) {
    text += decText(columns.front()[row].wavelengthNm);
    for (const std::vector<ExitanceSample>& column : columns) {
      text += ',' + fileNumberText(column[row].exitancePerNm);
    }
    text += '\n';
  }
  return text;
}

}  // namespace calc
