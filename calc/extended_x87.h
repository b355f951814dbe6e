// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The x87 back-end of `Extended` (see calc/extended.h): a `long double` in the 80-bit x87
// format, operated on by the processor. Everything the cycle uses per sample is inline, so
// the type costs nothing over plain `long double`.

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the x87 back-end needs long double in the 80-bit x87 extended format; "
              "configure with -DVARELDO_SOFT_EXTENDED=ON to use the software back-end");
#if !defined(__x86_64__) && !defined(__i386__)
#error "The x87 back-end needs an x86 processor; configure with -DVARELDO_SOFT_EXTENDED=ON."
#endif

namespace calc {

class Extended {
 public:
  constexpr Extended() = default;
  constexpr explicit Extended(std::int32_t v) : value_(v) {}
  constexpr explicit Extended(double v) : value_(v) {}
  constexpr explicit Extended(float v) : value_(v) {}

  // The extended value nearest to a decimal number such as "1.3806e-23"; independent of
  // the C locale.
  static Extended fromDecimal(std::string_view decimal);

  constexpr explicit operator double() const { return static_cast<double>(value_); }
  constexpr long double value() const { return value_; }

  friend constexpr Extended operator+(Extended a, Extended b) { return wrap(a.value_ + b.value_); }
  friend constexpr Extended operator-(Extended a, Extended b) { return wrap(a.value_ - b.value_); }
  friend constexpr Extended operator*(Extended a, Extended b) { return wrap(a.value_ * b.value_); }
  friend constexpr Extended operator/(Extended a, Extended b) { return wrap(a.value_ / b.value_); }
  friend constexpr bool operator==(Extended a, Extended b) { return a.value_ == b.value_; }
  friend constexpr bool operator<(Extended a, Extended b) { return a.value_ < b.value_; }
  friend constexpr bool operator<=(Extended a, Extended b) { return a.value_ <= b.value_; }
  friend constexpr bool operator>(Extended a, Extended b) { return a.value_ > b.value_; }
  friend constexpr bool operator>=(Extended a, Extended b) { return a.value_ >= b.value_; }

  static constexpr Extended wrap(long double v) {
    Extended e;
    e.value_ = v;
    return e;
  }

 private:
  long double value_ = 0.0L;
};

inline Extended nearestInteger(Extended y) {
  long double n;
  asm("frndint" : "=t"(n) : "0"(y.value()));
  return Extended::wrap(n);
}

inline Extended twoToThePowerMinusOne(Extended f) {
  long double r;
  asm("f2xm1" : "=t"(r) : "0"(f.value()));
  return Extended::wrap(r);
}

// Overflow and underflow raise their flags as a product would.
inline Extended scaleByPowerOfTwo(Extended r, Extended n) {
  long double scaled;
  asm("fscale" : "=t"(scaled) : "0"(r.value()), "u"(n.value()));
  return Extended::wrap(scaled);
}

// The x87 logarithm: fyl2x, ln 2 · log₂ x with ln 2 taken to 64 bits, rounded once.
inline Extended naturalLog(Extended x) { return Extended::wrap(std::log(x.value())); }

inline Extended nextAbove(Extended x) {
  return Extended::wrap(std::nextafter(x.value(), std::numeric_limits<long double>::infinity()));
}

// The processor's own conversion in the current rounding mode (to nearest, ties to even), as
// the library's llrint does it, without the call.
inline std::int64_t roundToInteger(Extended v) {
  std::int64_t n;
  asm("fistpll %0" : "=m"(n) : "t"(v.value()) : "st");
  return n;
}

inline bool isNaN(Extended v) { return std::isnan(v.value()); }
inline bool isInfinite(Extended v) { return std::isinf(v.value()); }
inline bool signBit(Extended v) { return std::signbit(v.value()); }
inline Extended abs(Extended v) { return Extended::wrap(std::fabs(v.value())); }

DecimalDigits decimalDigits(Extended magnitude, int count);

// The processor's own status flags record the faults; nothing to add.
inline void clearBackEndFaultFlags() {}
inline unsigned backEndFaultFlags() { return 0; }

}  // namespace calc
