// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The portable back-end of `Extended` (see calc/extended.h), in standard C++ on 64-bit
// integers: each operation works out its result exactly, or to many more bits than it keeps
// with a bound on the error, and rounds it once to a 64-bit significand in the x87 exponent
// range, subnormals included, so its bits equal those of the x87 format on any processor.
// Overflow, division by zero and invalid operations are recorded here, since a processor may
// have no floating-point status flags at all.

#include <cstdint>
#include <string_view>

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

  friend Extended operator+(Extended a, Extended b);
  friend Extended operator-(Extended a, Extended b);
  friend Extended operator*(Extended a, Extended b);
  friend Extended operator/(Extended a, Extended b);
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
