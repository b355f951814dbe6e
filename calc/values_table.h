// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The values a user takes away as a table: the sweep's samples of the current curve and of the
// kept ones, as CSV text, the same from every front-end.

#include <cstdint>
#include <string>
#include <vector>

#include "calc/extended.h"

namespace calc {

// How the table is written: the characters between columns and before the decimals.
struct CsvStyle {
  char columnSeparator = ',';
  std::string decimalSeparator = ".";
  friend bool operator==(const CsvStyle&, const CsvStyle&) = default;
};

// The form any program reads: commas between columns, a point before the decimals.
inline const CsvStyle kPlainCsv{};

// The form a spreadsheet reads in a region whose decimal separator is `decimalSeparator`
// (UTF-8): that separator, with semicolons between columns wherever it is not a point.
CsvStyle RegionalCsv(const std::string& decimalSeparator);

// `value` to ten significant digits in scientific notation, with `style`'s decimal separator.
std::string CsvNumber(const Extended& value, const CsvStyle& style);

// The 2500 samples of the curve at `temperature` and, in further columns, of the curves at the
// `kept` temperatures: the header names each column with its unit and temperature,
// `wavelength_nm,spectral_exitance_W_per_m2_per_nm_at_<T>_K,…` (the current curve's first),
// then one line per wavelength in whole nanometres with each exitance in W/(m²·nm) to ten
// significant digits in scientific notation; every line ends with '\n'.
std::string ValuesCsv(std::int32_t temperature, const std::vector<std::int32_t>& kept = {},
                      const CsvStyle& style = kPlainCsv);

}  // namespace calc
