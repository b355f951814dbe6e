// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The portable back-end of `Extended` (see calc/extended.h), in standard C++ on 64-bit
// integers: each operation works out its result exactly, or to many more bits than it keeps
// with a bound on the error, and rounds it once to a 64-bit significand in the x87 exponent
// range, subnormals included, so its bits equal those of the x87 format on any processor.
// Overflow, division by zero and invalid operations are recorded here, since a processor may
// have no floating-point status flags at all.

#include <bit>
#include <cstdint>
#include <string_view>
#include <utility>

namespace calc {

class Extended {
 public:
  enum class Kind : std::uint8_t { Zero, Regular, Infinite, NaN };

  Extended() = default;  // +0
  explicit Extended(std::int32_t v);
  explicit Extended(double v);
  explicit Extended(float v) : Extended(static_cast<double>(v)) {}

  // The extended value nearest to a decimal number such as "1.3806e-23".
  static Extended fromDecimal(std::string_view decimal);

  explicit operator double() const;

  friend bool operator==(Extended a, Extended b);
  friend bool operator<(Extended a, Extended b);
  friend bool operator<=(Extended a, Extended b) { return a < b || a == b; }
  friend bool operator>(Extended a, Extended b) { return b < a; }
  friend bool operator>=(Extended a, Extended b) { return b < a || a == b; }

  Kind kind() const { return kind_; }
  bool negative() const { return negative_; }
  Extended magnitude() const {
    Extended m = *this;
    m.negative_ = false;
    return m;
  }

  // A regular value is 0.1b₂b₃…b₆₄ (binary) · 2^exponent: the bits in `significand` with the
  // leading one in its top bit; −16444 ≤ exponent ≤ 16384, and below −16381 (the subnormals)
  // the bits under 2⁻¹⁶⁴⁴⁵ are zero.
  static Extended regular(bool negative, std::int32_t exponent, std::uint64_t significand) {
    return Extended(Kind::Regular, negative, exponent, significand);
  }
  static Extended special(Kind kind, bool negative) { return Extended(kind, negative, 0, 0); }
  std::int32_t exponent() const { return exponent_; }
  std::uint64_t significand() const { return significand_; }

 private:
  Extended(Kind kind, bool negative, std::int32_t exponent, std::uint64_t significand)
      : kind_(kind), negative_(negative), exponent_(exponent), significand_(significand) {}

  Kind kind_ = Kind::Zero;
  bool negative_ = false;
  std::int32_t exponent_ = 0;
  std::uint64_t significand_ = 0;
};

// + − × ÷: the usual case, two regular operands, inline; the others out of line.
namespace soft {

__extension__ typedef unsigned __int128 Wide;  // a compiler extension of GCC and Clang

inline constexpr int kPrecision = 64;                    // [bits]
inline constexpr std::int64_t kMaxExponent = 16384;      // values lie below 2^16384
inline constexpr std::int64_t kSmallestNormal = -16381;  // 0.1b · 2^−16381 = 2^−16382
inline constexpr std::int64_t kSmallestUlp = -16445;     // the smallest subnormal's exponent
inline constexpr int kGuardBits = 62;  // below an addend's significand, for the alignment

inline int bitLength(Wide v) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  return high != 0 ? 128 - std::countl_zero(high)
                   : 64 - std::countl_zero(static_cast<std::uint64_t>(v));
}

// v · 2^−n and v · 2^n (modulo 2^128) for 0 ≤ n < 128, on the two 64-bit halves: where the
// processor has no 128-bit shifts (WebAssembly), the compiler calls a library routine for
// every shift by a variable amount.
inline Wide shiftRight(Wide v, int n) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  const auto low = static_cast<std::uint64_t>(v);
  if (n == 0) {
    return v;
  }
  if (n >= 64) {
    return high >> (n - 64);
  }
  return (Wide{high >> n} << 64) | ((low >> n) | (high << (64 - n)));
}
inline Wide shiftLeft(Wide v, int n) {
  const auto high = static_cast<std::uint64_t>(v >> 64);
  const auto low = static_cast<std::uint64_t>(v);
  if (n == 0) {
    return v;
  }
  if (n >= 64) {
    return Wide{low << (n - 64)} << 64;
  }
  return (Wide{(high << n) | (low >> (64 - n))} << 64) | (low << n);
}

// a · b in full. Where the processor has no 64 × 64 → 128-bit product (WebAssembly), a 128-bit
// product is a library routine for 128 × 128 bits; four products of 32-bit halves are cheaper.
inline Wide fullProduct(std::uint64_t a, std::uint64_t b) {
#if defined(__wasm__)
  constexpr std::uint64_t kHalf = 0xFFFFFFFF;
  const std::uint64_t low = (a & kHalf) * (b & kHalf);
  const std::uint64_t cross1 = (a & kHalf) * (b >> 32);
  const std::uint64_t cross2 = (a >> 32) * (b & kHalf);
  const std::uint64_t middle = (low >> 32) + (cross1 & kHalf) + (cross2 & kHalf);
  const std::uint64_t high =
      (a >> 32) * (b >> 32) + (cross1 >> 32) + (cross2 >> 32) + (middle >> 32);
  return (Wide{high} << 64) | ((middle << 32) | (low & kHalf));
#else
  return Wide{a} * b;
#endif
}

// sig · 2^exp2, plus something positive below one unit of sig's last bit where `sticky`,
// rounded to nearest with ties to even, of the given sign: every case, out of line.
Extended roundAnyToExtended(bool negative, Wide sig, std::int64_t exp2, bool sticky);

// The same, directly where the result is a normal number, as nearly every result is.
inline Extended roundToExtended(bool negative, Wide sig, std::int64_t exp2, bool sticky) {
  const int length = bitLength(sig);
  const std::int64_t top = length + exp2;  // the result's exponent, unless rounded up
  if (sig == 0 || top < kSmallestNormal || top >= kMaxExponent) {
    return roundAnyToExtended(negative, sig, exp2, sticky);
  }
  if (length <= kPrecision) {
    return Extended::regular(negative, static_cast<std::int32_t>(top),
                             static_cast<std::uint64_t>(sig) << (kPrecision - length));
  }
  const int dropped = length - kPrecision;
  auto units = static_cast<std::uint64_t>(shiftRight(sig, dropped));
  const Wide rest = sig - shiftLeft(units, dropped);
  const Wide half = shiftLeft(1, dropped - 1);
  if (rest > half || (rest == half && (sticky || (units & 1) != 0))) {
    if (++units == 0) {  // rounded up into the next binade, still below the largest
      return Extended::regular(negative, static_cast<std::int32_t>(top + 1),
                               std::uint64_t{1} << 63);
    }
  }
  return Extended::regular(negative, static_cast<std::int32_t>(top), units);
}

Extended addAny(Extended a, Extended b);
Extended multiplyAny(Extended a, Extended b);
Extended divideAny(Extended a, Extended b);

// Regular a, b: |a| < |b|.
inline bool smallerMagnitude(Extended a, Extended b) {
  return a.exponent() != b.exponent() ? a.exponent() < b.exponent()
                                      : a.significand() < b.significand();
}

inline bool bothRegular(Extended a, Extended b) {
  return a.kind() == Extended::Kind::Regular && b.kind() == Extended::Kind::Regular;
}

inline Extended negated(Extended v) {
  return v.kind() == Extended::Kind::Regular
             ? Extended::regular(!v.negative(), v.exponent(), v.significand())
             : Extended::special(v.kind(), !v.negative());
}

// a + b for regular values, b's sign already that of the operation: both aligned in 128 bits
// below the larger one's top, the bits of the smaller one shifted out kept as one sticky bit.
inline Extended addAligned(Extended a, Extended b) {
  const std::int64_t distance = std::int64_t{a.exponent()} - b.exponent();
  const Wide big = Wide{a.significand()} << kGuardBits;
  const Wide full = Wide{b.significand()} << kGuardBits;
  const Wide small = distance >= 126 ? 0 : shiftRight(full, static_cast<int>(distance));
  const bool lost = distance >= 126 || shiftLeft(small, static_cast<int>(distance)) != full;
  Wide sum = 0;
  if (a.negative() == b.negative()) {
    sum = big + small;
  } else {
    // The lost bits of the smaller one make the difference a little less than big − small.
    sum = big - small - (lost ? 1 : 0);
    if (sum == 0) {
      return Extended{};  // an exact cancellation gives +0
    }
  }
  return roundToExtended(a.negative(), sum, a.exponent() - kPrecision - kGuardBits, lost);
}

// units + fraction · 2⁻⁶⁴ in units of 2^(top − 64), rounded to 64 bits, ties to even, for a
// result whose exponent `top` is of a normal number with room above it.
inline Extended roundedSum(bool negative, std::int64_t top, std::uint64_t units,
                           std::uint64_t fraction) {
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kPrecision - 1);
  if ((fraction > kHalf || (fraction == kHalf && (units & 1) != 0)) && ++units == 0) {
    return Extended::regular(negative, static_cast<std::int32_t>(top + 1), kHalf);
  }
  return Extended::regular(negative, static_cast<std::int32_t>(top), units);
}

// a − |b| for regular values, |a| ≥ |b| of the other sign, at most one place apart: exact where
// the difference has at most 64 bits, as it has where the exponents are equal.
inline Extended cancelled(Extended a, Extended b) {
  const std::int64_t distance = std::int64_t{a.exponent()} - b.exponent();
  const Wide difference = (Wide{a.significand()} << distance) - b.significand();
  if (difference == 0) {
    return Extended{};  // an exact cancellation gives +0
  }
  const std::int64_t exponent = a.exponent() - distance;  // of difference's 64th bit
  const int lead = std::countl_zero(static_cast<std::uint64_t>(difference));
  if ((difference >> kPrecision) != 0 || exponent - lead < kSmallestNormal) {
    return addAligned(a, b);
  }
  return Extended::regular(a.negative(), static_cast<std::int32_t>(exponent - lead),
                           static_cast<std::uint64_t>(difference) << lead);
}

// a + b for regular values, b's sign already that of the operation. A smaller operand more
// than 65 places below the larger one's top lies below half its last place and leaves it as it
// is; one 1 to 63 places below is shifted into a 64-bit fraction, exactly, and the sum rounded
// once on 64-bit words (as is a sum of equal exponents); a difference of operands at most one
// place apart is exact or nearly so. Results near the subnormals or the overflow take the
// aligned path.
inline Extended addRegular(Extended a, Extended b) {
  if (smallerMagnitude(a, b)) {
    std::swap(a, b);
  }
  const std::int64_t top = a.exponent();
  if (top <= kSmallestNormal + 1 || top >= kMaxExponent - 1) {
    return addAligned(a, b);
  }
  const std::int64_t distance = top - b.exponent();
  if (distance > kPrecision + 1) {
    return a;
  }
  const std::uint64_t sa = a.significand();
  const std::uint64_t sb = b.significand();
  const bool same = a.negative() == b.negative();
  if (same && distance == 0) {          // a carry out of the top: one bit more
    const std::uint64_t low = sa + sb;  // modulo 2⁶⁴, the carry implied
    return roundedSum(a.negative(), top + 1, (low >> 1) | (std::uint64_t{1} << 63), low << 63);
  }
  if (!same && distance <= 1) {
    return cancelled(a, b);
  }
  if (distance >= kPrecision) {
    return addAligned(a, b);
  }
  const int shift = static_cast<int>(distance);
  const std::uint64_t shifted = sb >> shift;
  const std::uint64_t lost = sb << (kPrecision - shift);  // the bits shifted out, at the top
  if (same) {
    const std::uint64_t sum = sa + shifted;
    if (sum >= sa) {
      return roundedSum(a.negative(), top, sum, lost);
    }
    // Carried: one place up, the dropped bit ahead of the lost ones, one sticky bit below.
    return roundedSum(a.negative(), top + 1, (sum >> 1) | (std::uint64_t{1} << 63),
                      ((sum & 1) << 63) | (lost >> 1) | (lost & 1));
  }
  // sa − shifted − lost · 2⁻⁶⁴ ≥ 2⁶² for a distance of 2 or more: at most one place down.
  const std::uint64_t borrow = lost != 0 ? 1 : 0;
  const std::uint64_t units = sa - shifted - borrow;
  const std::uint64_t fraction = std::uint64_t{0} - lost;
  if ((units >> 63) != 0) {
    return roundedSum(a.negative(), top, units, fraction);
  }
  return roundedSum(a.negative(), top - 1, (units << 1) | (fraction >> 63), fraction << 1);
}

// The product of two significands lies in [2^126, 2^128): its top 64 bits are the units, or
// the 63 below its top bit and the next one, and the rest decides the rounding; only a result
// outside the normal range takes the general rounding.
inline Extended multiplyRegular(Extended a, Extended b) {
  const bool negative = a.negative() != b.negative();
  const Wide product = fullProduct(a.significand(), b.significand());
  const std::int64_t exp2 = std::int64_t{a.exponent()} + b.exponent() - 2 * kPrecision;
  const auto high = static_cast<std::uint64_t>(product >> kPrecision);
  const auto low = static_cast<std::uint64_t>(product);
  const bool full = (high >> (kPrecision - 1)) != 0;
  const std::int64_t top = exp2 + (full ? 2 * kPrecision : 2 * kPrecision - 1);
  if (top < kSmallestNormal || top >= kMaxExponent) {
    return roundAnyToExtended(negative, product, exp2, false);
  }
  std::uint64_t units = full ? high : (high << 1) | (low >> (kPrecision - 1));
  const std::uint64_t rest = full ? low : low << 1;  // the dropped bits, at the top
  constexpr std::uint64_t kHalf = std::uint64_t{1} << (kPrecision - 1);
  if ((rest > kHalf || (rest == kHalf && (units & 1) != 0)) && ++units == 0) {
    return Extended::regular(negative, static_cast<std::int32_t>(top + 1), kHalf);
  }
  return Extended::regular(negative, static_cast<std::int32_t>(top), units);
}

// high · 2^64 ÷ divisor for a divisor with its top bit set and high < divisor: the 64-bit
// quotient, and the remainder in `rest`. Long division in base 2^32, each digit estimated by a
// 64-bit division and corrected (Knuth's algorithm D): targets without a 128-bit divide
// instruction (WebAssembly, ARM) would otherwise divide bit by bit in a library routine.
inline std::uint64_t divideShifted(std::uint64_t high, std::uint64_t divisor, std::uint64_t& rest) {
  constexpr std::uint64_t kBase = std::uint64_t{1} << 32;
  const std::uint64_t top = divisor >> 32;
  const std::uint64_t low = divisor & (kBase - 1);
  // One base-2^32 digit of the quotient of `part` · 2^32 ÷ divisor (part < divisor).
  const auto digit = [&](std::uint64_t part) {
    std::uint64_t q = part / top;
    std::uint64_t r = part - q * top;
    while (q >= kBase || q * low > (r << 32)) {
      --q;
      r += top;
      if (r >= kBase) {
        break;
      }
    }
    return q;
  };
  const std::uint64_t q1 = digit(high);
  const std::uint64_t middle = (high << 32) - q1 * divisor;  // the remainder so far, < divisor
  const std::uint64_t q0 = digit(middle);
  rest = (middle << 32) - q0 * divisor;
  return (q1 << 32) | q0;
}

// 64 quotient bits or 65, the next one found by comparison, and whether anything follows: the
// 64 bits of the result and what rounding needs below them. Only a result outside the normal
// range takes the general rounding.
inline Extended divideRegular(Extended a, Extended b) {
  const bool negative = a.negative() != b.negative();
  std::uint64_t high = a.significand();
  const std::uint64_t divisor = b.significand();
  const bool carry = high >= divisor;  // a 65th quotient bit: high < 2 · divisor
  if (carry) {
    high -= divisor;
  }
  std::uint64_t remainder = 0;
  const std::uint64_t quotient = divideShifted(high, divisor, remainder);
  const std::uint64_t gap = divisor - remainder;  // 2 · remainder ≥ divisor ⇔ remainder ≥ gap
  const bool next = remainder >= gap;             // the quotient bit after `quotient`
  const bool after = next ? remainder != gap : remainder != 0;  // anything below that bit
  const std::int64_t top = std::int64_t{a.exponent()} - b.exponent() + (carry ? 1 : 0);
  if (top < kSmallestNormal || top >= kMaxExponent) {
    const Wide sig = (((Wide{carry} << kPrecision) | quotient) << 1) | (next ? 1 : 0);
    return roundAnyToExtended(negative, sig, top - bitLength(sig), after);
  }
  constexpr std::uint64_t kTopBit = std::uint64_t{1} << (kPrecision - 1);
  std::uint64_t units = carry ? kTopBit | (quotient >> 1) : quotient;
  const bool round = carry ? (quotient & 1) != 0 : next;
  const bool sticky = carry ? next || after : after;
  if (round && (sticky || (units & 1) != 0) && ++units == 0) {
    return Extended::regular(negative, static_cast<std::int32_t>(top + 1), kTopBit);
  }
  return Extended::regular(negative, static_cast<std::int32_t>(top), units);
}

}  // namespace soft

inline Extended operator+(Extended a, Extended b) {
  return soft::bothRegular(a, b) ? soft::addRegular(a, b) : soft::addAny(a, b);
}
inline Extended operator-(Extended a, Extended b) { return a + soft::negated(b); }
inline Extended operator*(Extended a, Extended b) {
  return soft::bothRegular(a, b) ? soft::multiplyRegular(a, b) : soft::multiplyAny(a, b);
}
inline Extended operator/(Extended a, Extended b) {
  return soft::bothRegular(a, b) ? soft::divideRegular(a, b) : soft::divideAny(a, b);
}

Extended nearestInteger(Extended y);
Extended twoToThePowerMinusOne(Extended f);
Extended scaleByPowerOfTwo(Extended r, Extended n);
Extended naturalLog(Extended x);
Extended nextAbove(Extended x);
std::int64_t roundToInteger(Extended v);

inline bool isNaN(Extended v) { return v.kind() == Extended::Kind::NaN; }
inline bool isInfinite(Extended v) { return v.kind() == Extended::Kind::Infinite; }
inline bool signBit(Extended v) { return v.negative(); }
inline Extended abs(Extended v) { return v.magnitude(); }

// count ≥ 2.
DecimalDigits decimalDigits(Extended magnitude, int count);

// The overflow, division-by-zero and invalid-operation faults of this thread's operations.
void clearBackEndFaultFlags();
unsigned backEndFaultFlags();

}  // namespace calc
