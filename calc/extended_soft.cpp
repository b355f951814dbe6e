// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The portable back-end's rounding, arithmetic, comparisons and conversions: every result is
// formed exactly in 128-bit integers (or with the bits beyond them folded into one sticky
// bit) and rounded once.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "calc/extended.h"
#include "calc/soft_core.h"

namespace calc {

namespace soft {

namespace {

// Faults gather per thread, so clearing, computing and reading must happen on the same thread to
// give a meaningful answer.
thread_local unsigned tFaults = 0;

}  // namespace

// Gives sig · 2^−shift rounded to nearest, ties to even; sticky says that the exact value has
// non-zero bits below sig. For sig = 10 and shift = 2 the value is 2.5: kept is 2, the round bit
// is set and nothing lies below, so it stays 2; with sticky set it becomes 3.
Wide shiftRounded(Wide sig, std::int64_t shift, bool sticky) {
  // A left shift loses nothing and ignores sticky; the caller must leave enough free high bits.
  if (shift <= 0) {
    return sig << -shift;
  }
  // sig is below 2¹²⁸, so after a shift of 129 or more the value is under one half and rounds to
  // 0.
  if (shift > 128) {
    return 0;
  }
  // A shift by the full 128 bits is undefined in C++, yet this case can still round up to 1
  // through sig's top bit.
  const Wide kept = shift == 128 ? 0 : sig >> shift;
  const bool round = ((sig >> (shift - 1)) & 1) != 0;
  const Wide below = shift == 1 ? 0 : sig & ((Wide{1} << (shift - 1)) - 1);
  const bool odd = (kept & 1) != 0;
  return round && (sticky || below != 0 || odd) ? kept + 1 : kept;
}

void raiseFault(unsigned fault) { tFaults |= fault; }

// Picks the weight of the last kept bit first, then rounds once at that position. The value 1 at
// 64 bits of precision has top = 1, so ulp = −63 and units = 2⁶³. Near the bottom of the range
// minUlpExponent wins and fewer bits are kept, so subnormals are not rounded twice.
Rounded roundToFormat(Wide sig, std::int64_t exp2, bool sticky, const Format& format) {
  const std::int64_t top = bitLength(sig) + exp2;  // sig · 2^exp2 lies in [2^(top−1), 2^top)
  std::int64_t ulp = std::max(top - format.precision, format.minUlpExponent);
  Wide units = shiftRounded(sig, ulp - exp2, sticky);
  // A carry out of the precision leaves exactly 2^precision, so halving it drops only a zero bit.
  if ((units >> format.precision) != 0) {  // rounded up into the next binade
    units >>= 1;
    ++ulp;
  }
  // Tested after rounding, so a value that only reaches the limit by rounding up also counts as
  // overflow.
  const bool overflow = units != 0 && bitLength(units) + ulp > format.maxExponent;
  return {static_cast<std::uint64_t>(units), ulp, overflow};
}

// Underflow to zero keeps the sign and raises no fault, while overflow raises one and gives an
// infinity.
Extended toExtended(bool negative, const Rounded& rounded) {
  if (rounded.overflow) {
    raiseFault(kOverflowFault);
    return Extended::special(Extended::Kind::Infinite, negative);
  }
  if (rounded.units == 0) {
    return Extended::special(Extended::Kind::Zero, negative);
  }
  // A regular value keeps its leading one in the top bit, even for subnormals. With units = 1 the
  // length is 1, so the significand becomes 2⁶³ and the exponent ulpExponent + 1.
  const int length = bitLength(rounded.units);
  return Extended::regular(negative, static_cast<std::int32_t>(length + rounded.ulpExponent),
                           rounded.units << (kExtendedFormat.precision - length));
}

Extended roundAnyToExtended(bool negative, Wide sig, std::int64_t exp2, bool sticky) {
  return toExtended(negative, roundToFormat(sig, exp2, sticky, kExtendedFormat));
}

}  // namespace soft

namespace {

using Kind = Extended::Kind;
using soft::Wide;

constexpr int kBits = soft::kPrecision;
constexpr std::int64_t kLargestShift = 1 << 20;  // beyond it every scaling over- or underflows

Extended notANumber() { return Extended::special(Kind::NaN, false); }

// For operations that create a NaN; an operand that is already NaN passes through notANumber and
// raises nothing.
Extended invalid() {
  soft::raiseFault(kInvalidOperationFault);
  return notANumber();
}

Extended infinity(bool negative) { return Extended::special(Kind::Infinite, negative); }
Extended zero(bool negative) { return Extended::special(Kind::Zero, negative); }

}  // namespace

namespace soft {

// Settles zeros, infinities and NaN, so that addRegular receives two regular operands.
Extended addAny(Extended a, Extended b) {
  if (isNaN(a) || isNaN(b)) {
    return notANumber();
  }
  if (isInfinite(a)) {
    return isInfinite(b) && a.negative() != b.negative() ? invalid() : a;
  }
  if (isInfinite(b)) {
    return b;
  }
  if (a.kind() == Kind::Zero) {
    // A sum of two zeros is −0 only when both are negative.
    return b.kind() == Kind::Zero ? zero(a.negative() && b.negative()) : b;
  }
  if (b.kind() == Kind::Zero) {
    return a;
  }
  return addRegular(a, b);
}

}  // namespace soft

namespace {

// The value of a regular Extended as units · 2^exponent.
std::int64_t unitExponent(Extended v) { return std::int64_t{v.exponent()} - kBits; }

}  // namespace

Extended::Extended(std::int32_t v) {
  if (v != 0) {
    // Widening to 64 bits before negating keeps the smallest int32 valid: −2³¹ gives the magnitude
    // 2³¹.
    const std::uint64_t magnitude =
        v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(std::int64_t{v})
              : static_cast<std::uint64_t>(v);
    *this = soft::roundToExtended(v < 0, magnitude, 0, false);
  }
}

Extended::Extended(double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  const bool negative = (bits >> 63) != 0;
  const auto biased = static_cast<std::int64_t>((bits >> 52) & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  // An all-ones exponent field means infinity or NaN; a NaN's sign and payload are dropped.
  // Subnormals have no implicit leading bit and count units of 2⁻¹⁰⁷⁴. Normal values get bit 52
  // added: 1.0 has biased = 1023, hence 2⁵² · 2⁻⁵².
  if (biased == 0x7FF) {
    *this = fraction != 0 ? notANumber() : infinity(negative);
  } else if (biased == 0 && fraction == 0) {
    *this = zero(negative);
  } else if (biased == 0) {
    *this = soft::roundToExtended(negative, fraction, -1074, false);
  } else {
    *this =
        soft::roundToExtended(negative, fraction | (std::uint64_t{1} << 52), biased - 1075, false);
  }
}

// Like the processor's store to a double: rounded once; a value beyond the double range
// becomes an infinity and raises the overflow fault.
Extended::operator double() const {
  // Multiplying by the sign, rather than negating conditionally, also carries it onto zero and
  // infinity.
  const double sign = negative_ ? -1.0 : 1.0;
  switch (kind_) {
    case Kind::Zero:
      return sign * 0.0;
    case Kind::Infinite:
      return sign * std::numeric_limits<double>::infinity();
    case Kind::NaN:
      return std::numeric_limits<double>::quiet_NaN();
    case Kind::Regular:
      break;
  }
  const soft::Rounded r =
      soft::roundToFormat(significand_, unitExponent(*this), false, soft::kDoubleFormat);
  if (r.overflow) {
    soft::raiseFault(kOverflowFault);
    return sign * std::numeric_limits<double>::infinity();
  }
  // The units already lie on the double's grid, subnormals included, so ldexp is exact and no
  // second rounding occurs.
  return sign * std::ldexp(static_cast<double>(r.units), static_cast<int>(r.ulpExponent));
}

namespace soft {

// NaN is tested before infinity and zero, so NaN times anything raises no fault; infinity times
// zero does.
Extended multiplyAny(Extended a, Extended b) {
  const bool negative = a.negative() != b.negative();
  if (isNaN(a) || isNaN(b)) {
    return notANumber();
  }
  if (isInfinite(a) || isInfinite(b)) {
    return a.kind() == Kind::Zero || b.kind() == Kind::Zero ? invalid() : infinity(negative);
  }
  if (a.kind() == Kind::Zero || b.kind() == Kind::Zero) {
    return zero(negative);
  }
  return multiplyRegular(a, b);
}

Extended divideAny(Extended a, Extended b) {
  const bool negative = a.negative() != b.negative();
  if (isNaN(a) || isNaN(b)) {
    return notANumber();
  }
  // Infinite operands are handled before the zero divisor, so ∞ ÷ 0 is an infinity without a
  // division-by-zero fault.
  if (isInfinite(a)) {
    return isInfinite(b) ? invalid() : infinity(negative);
  }
  if (isInfinite(b)) {
    return zero(negative);
  }
  // 0 ÷ 0 is an invalid operation; only a regular dividend raises the division-by-zero fault.
  if (b.kind() == Kind::Zero) {
    if (a.kind() == Kind::Zero) {
      return invalid();
    }
    soft::raiseFault(kDivisionByZeroFault);
    return infinity(negative);
  }
  if (a.kind() == Kind::Zero) {
    return zero(negative);
  }
  return divideRegular(a, b);
}

}  // namespace soft

bool operator==(Extended a, Extended b) {
  if (isNaN(a) || isNaN(b)) {
    return false;
  }
  // +0 equals −0 although their signs differ. Other values can be compared field by field because
  // the leading one in the top bit makes each regular value's form unique.
  if (a.kind() == Kind::Zero && b.kind() == Kind::Zero) {
    return true;
  }
  return a.kind() == b.kind() && a.negative() == b.negative() && a.exponent() == b.exponent() &&
         a.significand() == b.significand();
}

bool operator<(Extended a, Extended b) {
  // Removing equal operands here means that at most one zero remains below and that "not smaller"
  // in magnitude means "larger".
  if (isNaN(a) || isNaN(b) || a == b) {
    return false;
  }
  if (a.kind() == Kind::Zero) {
    return !b.negative();
  }
  if (b.kind() == Kind::Zero) {
    return a.negative();
  }
  if (a.negative() != b.negative()) {
    return a.negative();
  }
  // Both signs agree here, and for negative values the order of magnitudes is reversed: −3 < −2
  // because 3 is not the smaller magnitude.
  const bool aSmaller = isInfinite(b) || (!isInfinite(a) && soft::smallerMagnitude(a, b));
  return a.negative() ? !aSmaller : aSmaller;
}

namespace {

// |y| rounded to an integer, ties to even, for a regular y with ½ ≤ |y| < 2⁶³: the fraction's
// bits lie within the significand.
std::uint64_t nearestMagnitude(Extended y) {
  // Callers pass exponents from 1 to 63, which keeps shift within 1 to 63 and every 64-bit shift
  // defined. For 2.5 the exponent is 2 and shift is 62: kept = 2 and rest equals half, so the even
  // 2 stays; 3.5 goes to 4.
  const int shift = kBits - y.exponent();
  const std::uint64_t kept = y.significand() >> shift;
  const std::uint64_t rest = y.significand() & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  const bool up = rest > half || (rest == half && (kept & 1) != 0);
  return kept + (up ? 1 : 0);
}

}  // namespace

Extended nearestInteger(Extended y) {
  // From exponent 64 on, all significand bits weigh at least 1, so the value is already an
  // integer.
  if (y.kind() != Kind::Regular || y.exponent() >= kBits) {
    return y;
  }
  if (y.exponent() >= 1) {
    const std::uint64_t magnitude = nearestMagnitude(y);
    if (magnitude == 0) {
      return zero(y.negative());
    }
    // Restores the leading one to the top bit, including after a carry: 3.5 rounds to 4, lead is
    // 61, and the exponent grows from 2 to 3.
    const int lead = std::countl_zero(magnitude);
    return Extended::regular(y.negative(), kBits - lead, magnitude << lead);
  }
  // Here |y| < 1 and the shift is at least 64, hence the 128-bit helper. The result is 0 or 1: the
  // tie 0.5 gives a zero with y's sign, 0.75 gives 1.
  const Wide rounded = soft::shiftRounded(y.significand(), kBits - y.exponent(), false);
  return rounded == 0 ? zero(y.negative()) : soft::roundToExtended(y.negative(), rounded, 0, false);
}

// Like mpfr_mul_2si with n truncated to an integer: a scaling beyond any range over- or
// underflows.
Extended scaleByPowerOfTwo(Extended r, Extended n) {
  if (isNaN(n) || isNaN(r)) {
    return notANumber();
  }
  // Zero and infinity stay as they are whatever n is, even for an infinite n, and no fault is
  // raised.
  if (r.kind() != Kind::Regular) {
    return r;
  }
  std::int64_t shift = 0;
  if (isInfinite(n)) {
    shift = n.negative() ? -kLargestShift : kLargestShift;
  } else if (n.kind() == Kind::Regular) {
    // Drops the fraction towards zero, so n = −2.5 shifts by −2. Exponent 21 still admits values
    // up to 2²¹ − 1; larger ones are replaced by the cap, which already exceeds the whole exponent
    // range.
    const std::int64_t whole =
        n.exponent() <= 0   ? 0
        : n.exponent() > 21 ? kLargestShift
                            : static_cast<std::int64_t>(n.significand() >> (kBits - n.exponent()));
    shift = n.negative() ? -whole : whole;
  }
  const std::int64_t exponent = r.exponent() + shift;
  // Between normal values only the exponent changes. Other cases need the rounding below, which
  // handles subnormal results and raises the overflow fault.
  if (r.exponent() >= soft::kSmallestNormal && exponent >= soft::kSmallestNormal &&
      exponent <= soft::kMaxExponent) {
    return Extended::regular(r.negative(), static_cast<std::int32_t>(exponent), r.significand());
  }
  return soft::roundToExtended(r.negative(), r.significand(), unitExponent(r) + shift, false);
}

// One unit in the last place above, on the subnormal grid where x is that small.
Extended nextAbove(Extended x) {
  switch (x.kind()) {
    case Kind::NaN:
      return x;
    case Kind::Infinite:
      return x.negative() ? Extended::regular(
                                true, static_cast<std::int32_t>(soft::kExtendedFormat.maxExponent),
                                ~std::uint64_t{0})
                          : x;
    case Kind::Zero:
      // Both zeros step to the smallest positive subnormal.
      return soft::roundToExtended(false, 1, soft::kExtendedFormat.minUlpExponent, false);
    case Kind::Regular:
      break;
  }
  const std::int64_t ulp = std::max(unitExponent(x), soft::kExtendedFormat.minUlpExponent);
  // Loses no bits: a subnormal's significand has only zeros below its last place.
  const Wide units = Wide{x.significand()} >> (ulp - unitExponent(x));
  // The carry from 2⁶⁴ − 1 fits in 128 bits and is renormalised by the rounding. Stepping above
  // the largest finite value gives +∞ and raises the overflow fault.
  if (!x.negative()) {
    return soft::roundToExtended(false, units + 1, ulp, false);
  }
  // Below a power of two the last place is half as large, unless that is a subnormal's.
  const bool power = units == (Wide{1} << (soft::bitLength(units) - 1));
  // A negative value moves towards zero, into the finer binade: −1 is 2⁶³ units of 2⁻⁶³, and its
  // successor is −(2⁶⁴ − 1) · 2⁻⁶⁴.
  if (power && units > 1 && ulp > soft::kExtendedFormat.minUlpExponent) {
    return soft::roundToExtended(true, (units << 1) - 1, ulp - 1, false);
  }
  return units == 1 ? zero(true) : soft::roundToExtended(true, units - 1, ulp, false);
}

// Like the processor's conversion: NaN or a value outside the 64-bit range is an invalid
// operation and gives the smallest 64-bit integer.
std::int64_t roundToInteger(Extended v) {
  constexpr std::int64_t kInvalid = std::numeric_limits<std::int64_t>::min();
  if (v.kind() == Kind::Zero) {
    return 0;
  }
  // Below 2⁶² in magnitude the rounded result is at most 2⁶², so neither the cast nor the negation
  // can overflow.
  if (v.kind() == Kind::Regular && v.exponent() >= 1 && v.exponent() < kBits - 1) {
    const auto magnitude = static_cast<std::int64_t>(nearestMagnitude(v));
    return v.negative() ? -magnitude : magnitude;
  }
  // Rounding precedes the range check because it can leave the range: 2⁶³ − 0.5 rounds to 2⁶³,
  // which is a fault.
  const Extended n = v.kind() == Kind::Regular ? nearestInteger(v) : v;
  if (n.kind() == Kind::Zero) {
    return 0;
  }
  if (n.kind() != Kind::Regular || n.exponent() > kBits) {
    soft::raiseFault(kInvalidOperationFault);
    return kInvalid;
  }
  // A non-zero integer has an exponent of at least 1, so the shift stays between 0 and 63.
  const std::uint64_t magnitude = n.significand() >> (kBits - n.exponent());
  // kInvalid is itself −2⁶³, so the valid case returns the same number and differs only in raising
  // no fault.
  if (n.exponent() == kBits) {  // only −2⁶³ fits
    if (!n.negative() || magnitude != (std::uint64_t{1} << 63)) {
      soft::raiseFault(kInvalidOperationFault);
    }
    return kInvalid;
  }
  return n.negative() ? -static_cast<std::int64_t>(magnitude)
                      : static_cast<std::int64_t>(magnitude);
}

void clearBackEndFaultFlags() { soft::tFaults = 0; }

unsigned backEndFaultFlags() { return soft::tFaults; }

}  // namespace calc
