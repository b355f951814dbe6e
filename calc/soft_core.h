// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rounding of the portable extended back-end (calc/extended_soft.h), shared by its
// operations, its decimal conversions and its elementary functions.

#include <cstdint>

#include "calc/extended.h"

namespace calc::soft {

// A binary format: `precision` significant bits, values below 2^maxExponent, the last place
// never below 2^minUlpExponent (the subnormals).
struct Format {
  int precision;
  std::int64_t minUlpExponent;
  std::int64_t maxExponent;
};
inline constexpr Format kExtendedFormat{kPrecision, kSmallestUlp, kMaxExponent};
inline constexpr Format kDoubleFormat{53, -1074, 1024};

// The units of the last place of `sig` shifted right by `shift` bits (left where shift < 0),
// rounded to nearest with ties to even; `sticky` tells of bits already lost below sig.
Wide shiftRounded(Wide sig, std::int64_t shift, bool sticky);

// A value rounded to a format: units · 2^ulpExponent, units < 2^precision; or too large.
struct Rounded {
  std::uint64_t units;
  std::int64_t ulpExponent;
  bool overflow;
  friend bool operator==(const Rounded&, const Rounded&) = default;
};

// Rounds sig · 2^exp2, plus something positive below one unit of sig's last bit where
// `sticky`, to nearest with ties to even. sig ≠ 0.
Rounded roundToFormat(Wide sig, std::int64_t exp2, bool sticky, const Format& format);

// The Extended of a rounded value; an overflow gives an infinity and records the fault.
Extended toExtended(bool negative, const Rounded& rounded);

void raiseFault(unsigned fault);

}  // namespace calc::soft
