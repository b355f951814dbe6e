// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/values_table.h"

#include "calc/calculator.h"
#include "calc/number_text.h"

namespace calc {

namespace {

// Writes sampled curves side by side as CSV text. ValuesCsv gathers the temperatures, has one
// column of samples computed for each, and then writes the header and the rows from that same
// list, so that names and numbers stay in step. CsvNumber and RegionalCsv settle the decimal
// separator and the column separator that goes with it.
constexpr const char* kWavelengthColumn = "wavelength_nm";
constexpr const char* kExitanceColumn = "spectral_exitance_W_per_m2_per_nm";

std::string headerLine(const std::vector<std::int32_t>& temperatures, char separator) {
  std::string line = kWavelengthColumn;
  for (const std::int32_t temperature : temperatures) {
    // Each name brings its own separator in front, so none is left at the line's end.
    line += separator + std::string(kExitanceColumn) + "_at_" + decText(temperature) + "_K";
  }
  return line + '\n';
}

}  // namespace

std::string CsvNumber(const Extended& value, const CsvStyle& style) {
  std::string text = fileNumberText(value);
  // Replaces the one point of the number, as in 8.426648419e+04 to 8,426648419e+04; the separator
  // may be several bytes long, and a text without a point stays as it is.
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, style.decimalSeparator);
  }
  return text;
}

CsvStyle RegionalCsv(const std::string& decimalSeparator) {
  // A decimal comma would otherwise split 8,43 into two columns.
  return {decimalSeparator == "." ? ',' : ';', decimalSeparator};
}

std::string ValuesCsv(std::int32_t temperature, const std::vector<std::int32_t>& kept,
                      const CsvStyle& style) {
  // The current temperature always comes first, so the list is never empty and columns.front()
  // below is valid. A kept temperature equal to another still gets its own column.
  std::vector<std::int32_t> temperatures{temperature};
  temperatures.insert(temperatures.end(), kept.begin(), kept.end());
  std::vector<std::vector<ExitanceSample>> columns;
  for (const std::int32_t columnTemperature : temperatures) {
    columns.push_back(ExitanceSamples(columnTemperature));
  }
  std::string text = headerLine(temperatures, style.columnSeparator);
  // The first column sets the row count and the wavelengths; the others are indexed unchecked, so
  // every call of ExitanceSamples must return the same grid.
  for (std::size_t row = 0; row < columns.front().size(); ++row) {
    text += decText(columns.front()[row].wavelengthNm);
    for (const std::vector<ExitanceSample>& column : columns) {
      text += style.columnSeparator + CsvNumber(column[row].exitancePerNm, style);
    }
    text += '\n';
  }
  return text;
}

}  // namespace calc
