// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A band of wavelengths and the power the curve radiates in it: its share of the total power is
// worked out as the visible share is, so that the band from 380 nm to 750 nm gives the visible
// share's digits.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

inline constexpr std::int32_t kBandShortestNm = 10;   // [nm] the lowest a band may start at
inline constexpr std::int32_t kBandLongestNm = 5000;  // [nm] the highest a band may end at

struct Band {
  std::int32_t fromNm;  // [nm]
  std::int32_t toNm;    // [nm] above fromNm
  friend constexpr bool operator==(Band, Band) = default;
};

// "FROM:TO" in whole nanometres, digits only, kBandShortestNm ≤ FROM < TO ≤ kBandLongestNm;
// nothing for any other text.
std::optional<Band> ReadBand(std::string_view text);

struct BandValues {
  double powerWPerM2;     // [W/m²] calc::BandPower
  std::string powerText;  // [W/m²] four significant digits, as the band markers' box shows it
  std::string shareText;  // [%] of the total power, as the visible share is written, no unit
};

BandValues BandValuesAt(std::int32_t temperature, Band band, std::string_view separator);

}  // namespace calc
