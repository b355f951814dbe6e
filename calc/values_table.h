// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The values a user takes away as a table: the sweep's samples of the current curve and of the
// kept ones, as CSV text, the same from every front-end.

#include <cstdint>
#include <string>
#include <vector>

namespace calc {

// The 2500 samples of the curve at `temperature` and, in further columns, of the curves at the
// `kept` temperatures, as CSV: the header `wavelength_nm,spectral_exitance_W_per_m2_per_nm`
// (with `,spectral_exitance_W_per_m2_per_nm_at_<T>_K` per kept curve), then one line per
// wavelength in whole nanometres with each exitance in W/(m²·nm) to ten significant digits, in
// C notation; every line ends with '\n'.
std::string ValuesCsv(std::int32_t temperature, const std::vector<std::int32_t>& kept = {});

}  // namespace calc
