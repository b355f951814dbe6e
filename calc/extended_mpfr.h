// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The software back-end of `Extended` (see calc/extended.h) on GNU MPFR: each operation is
// computed by MPFR at a precision of 64 bits in the x87 extended exponent range and rounded
// once, subnormals included, so its bits equal those of the x87 format on any processor.
// Values are held in a plain form here, so that they copy freely and this header needs no
// MPFR header.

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
  friend bool operator<=(Extended a, Extended b);
  friend bool operator>(Extended a, Extended b);
  friend bool operator>=(Extended a, Extended b);

  Kind kind() const { return kind_; }
  bool negative() const { return negative_; }
  Extended magnitude() const {
    Extended m = *this;
    m.negative_ = false;
    return m;
  }

 private:
  friend class MpfrRegister;

  // A regular value is 0.1b₂b₃…b₆₄ (binary) · 2^exponent_, the bits in significand_ with the
  // leading one in its top bit, as MPFR keeps them.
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

// MPFR's overflow, division-by-zero and NaN flags.
void clearBackEndFaultFlags();
unsigned backEndFaultFlags();

}  // namespace calc
