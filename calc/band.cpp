// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/band.h"

#include "calc/calculator.h"
#include "calc/exitance.h"
#include "calc/number_text.h"

namespace calc {

namespace {

// A whole number of nanometres: digits only, within the bands' range.
std::optional<std::int32_t> nanometresOf(std::string_view text) {
  // The length limit comes before any arithmetic, so the value stays at or below 99999 and cannot
  // overflow 32 bits. Signs, spaces and an empty text fail here; leading zeros pass, so "00380"
  // reads as 380.
  if (text.empty() || text.size() > 5 ||
      text.find_first_not_of("0123456789") != std::string_view::npos) {
    return std::nullopt;
  }
  std::int32_t value = 0;
  for (const char digit : text) {
    value = value * 10 + (digit - '0');
  }
  if (value < kBandShortestNm || value > kBandLongestNm) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<Band> ReadBand(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) {
    return std::nullopt;
  }
  const std::optional<std::int32_t> from = nanometresOf(text.substr(0, colon));
  const std::optional<std::int32_t> to = nanometresOf(text.substr(colon + 1));
  // Equal ends are refused too, as in "380:380". Only the first colon splits the text, so in
  // "380:750:900" the second part is "750:900", which fails the digits test.
  if (!from || !to || *from >= *to) {
    return std::nullopt;
  }
  return Band{*from, *to};
}

BandValues BandValuesAt(std::int32_t temperature, Band band, std::string_view separator) {
  constexpr int kPowerDigits = 4;
  const double power = BandPower(temperature, band.fromNm, band.toNm);
  // The text and the share both start from `power` as rounded to double, the same number the
  // caller receives.
  return {power, significantText(Extended{power}, kPowerDigits, separator),
          ShareText(power, TotalPowerAt(temperature), separator)};
}

}  // namespace calc
