// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one rounding of the portable extended back-end (calc/extended_soft.h), shared by its
// operations, its decimal conversions and its elementary functions.

#include <bit>
#include <cstdint>

#include "calc/extended.h"

namespace calc::soft {

__extension__ typedef unsigned __int128 Wide;  // a compiler extension of GCC and Clang

// A binary format: `precision` significant bits, values below 2^maxExponent, the last place
// never below 2^minUlpExponent (the subnormals).
struct Format {
  int precision;
  std::int64_t minUlpExponent;
  std::int64_t maxExponent;
};
inline constexpr Format kExtendedFormat{64, -16445, 16384};
inline constexpr Format kDoubleFormat{53, -1074, 1024};

inline int bitLength(Wide v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? 128 - std::countl_zero(high)
                   : 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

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

// sig · 2^exp2 (+ sticky) rounded to an Extended of the given sign, through the general
// rounding above.
Extended roundAnyToExtended(bool negative, Wide sig, std::int64_t exp2, bool sticky);

// The same, directly where the result is a normal number, as nearly every result is.
inline Extended roundToExtended(bool negative, Wide sig, std::int64_t exp2, bool sticky) {
  constexpr std::int64_t kSmallestNormalTop = -16381;  // 0.1b · 2^−16381 = 2^−16382
  const int length = bitLength(sig);
  const std::int64_t top = length + exp2;
  if (sig == 0 || top < kSmallestNormalTop || top >= kExtendedFormat.maxExponent) {
    return roundAnyToExtended(negative, sig, exp2, sticky);
  }
  if (length <= kExtendedFormat.precision) {
    return Extended::regular(negative, static_cast<std::int32_t>(top),
                             static_cast<std::uint64_t>(sig) << (64 - length));
  }
  const int dropped = length - kExtendedFormat.precision;
  auto units = static_cast<std::uint64_t>(sig >> dropped);
  const Wide rest = sig & ((Wide{1} << dropped) - 1);
  const Wide half = Wide{1} << (dropped - 1);
  if (rest > half || (rest == half && (sticky || (units & 1) != 0))) {
    if (++units == 0) {  // rounded up into the next binade, still below the largest
      return Extended::regular(negative, static_cast<std::int32_t>(top + 1),
                               std::uint64_t{1} << 63);
    }
  }
  return Extended::regular(negative, static_cast<std::int32_t>(top), units);
}

void raiseFault(unsigned fault);

}  // namespace calc::soft
