// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
#include <mpfr.h>

#include <array>
#include <cstdint>  // before mpfr.h, which then declares its intmax_t functions
#include <limits>
#include <stdexcept>
#include <string>

#include "calc/extended.h"

#if MPFR_VERSION < MPFR_VERSION_NUM(4, 2, 0)
#error "The software extended back-end needs GNU MPFR 4.2 or newer (mpfr_exp2m1)."
#endif
static_assert(GMP_NAIL_BITS == 0, "MPFR limbs must use all their bits");

namespace calc {

namespace {

constexpr mpfr_prec_t kPrecision = 64;  // [bits] the x87 significand
// The x87 exponent range in MPFR's terms (0.1xxx₂ · 2^e): the largest finite value lies
// below 2¹⁶³⁸⁴, the smallest subnormal 2⁻¹⁶⁴⁴⁵ is 0.1₂ · 2⁻¹⁶⁴⁴⁴.
constexpr mpfr_exp_t kMaxExponent = 16384;
constexpr mpfr_exp_t kMinExponent = -16444;
constexpr int kLimbs = (kPrecision + GMP_NUMB_BITS - 1) / GMP_NUMB_BITS;
constexpr int kDecimalBufferExtra = 2;  // sign and terminating NUL of mpfr_get_str

// MPFR keeps its exponent range per thread; every operation makes sure it is the x87 one.
void useExtendedRange() {
  if (mpfr_get_emax() != kMaxExponent || mpfr_get_emin() != kMinExponent) {
    mpfr_set_emax(kMaxExponent);
    mpfr_set_emin(kMinExponent);
  }
}

int mpfrKind(Extended::Kind kind) {
  switch (kind) {
    case Extended::Kind::Zero:
      return MPFR_ZERO_KIND;
    case Extended::Kind::Regular:
      return MPFR_REGULAR_KIND;
    case Extended::Kind::Infinite:
      return MPFR_INF_KIND;
    case Extended::Kind::NaN:
      break;
  }
  return MPFR_NAN_KIND;
}

Extended::Kind ourKind(int mpfrKindMagnitude) {
  switch (mpfrKindMagnitude) {
    case MPFR_ZERO_KIND:
      return Extended::Kind::Zero;
    case MPFR_REGULAR_KIND:
      return Extended::Kind::Regular;
    case MPFR_INF_KIND:
      return Extended::Kind::Infinite;
    default:
      return Extended::Kind::NaN;
  }
}

}  // namespace

// An MPFR number over limbs of its own, holding one Extended for the length of an operation.
class MpfrRegister {
 public:
  MpfrRegister() {
    useExtendedRange();
    mpfr_custom_init(limbs_.data(), kPrecision);
    mpfr_custom_init_set(value_, MPFR_ZERO_KIND, 0, kPrecision, limbs_.data());
  }
  explicit MpfrRegister(const Extended& e) {
    useExtendedRange();
    for (int i = 0; i < kLimbs; ++i) {
      limbs_[static_cast<std::size_t>(i)] =
          static_cast<mp_limb_t>(e.significand_ >> (i * GMP_NUMB_BITS));
    }
    const int kind = mpfrKind(e.kind_);
    mpfr_custom_init_set(value_, e.negative_ ? -kind : kind, e.exponent_, kPrecision,
                         limbs_.data());
  }
  MpfrRegister(const MpfrRegister&) = delete;
  MpfrRegister& operator=(const MpfrRegister&) = delete;

  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }

  // Rounds the result of an MPFR operation (its ternary value given) to the subnormal grid
  // where it is that small, then returns it.
  Extended finish(int ternary, mpfr_rnd_t rounding = MPFR_RNDN) {
    mpfr_subnormalize(value_, ternary, rounding);
    return value();
  }

  Extended value() const {
    Extended e;
    const int kind = mpfr_custom_get_kind(value_);
    e.negative_ = kind < 0;
    e.kind_ = ourKind(kind < 0 ? -kind : kind);
    if (e.kind_ == Extended::Kind::Regular) {
      e.exponent_ = static_cast<std::int32_t>(mpfr_custom_get_exp(value_));
      for (int i = 0; i < kLimbs; ++i) {
        e.significand_ |= static_cast<std::uint64_t>(limbs_[static_cast<std::size_t>(i)])
                          << (i * GMP_NUMB_BITS);
      }
    }
    return e;
  }

 private:
  std::array<mp_limb_t, kLimbs> limbs_{};
  mpfr_t value_;
};

namespace {

using Binary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
using Unary = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
using Predicate = int (*)(mpfr_srcptr, mpfr_srcptr);

Extended apply(Binary operation, Extended a, Extended b) {
  const MpfrRegister x(a);
  const MpfrRegister y(b);
  MpfrRegister result;
  return result.finish(operation(result.get(), x.get(), y.get(), MPFR_RNDN));
}

Extended apply(Unary operation, Extended a) {
  const MpfrRegister x(a);
  MpfrRegister result;
  return result.finish(operation(result.get(), x.get(), MPFR_RNDN));
}

bool holds(Predicate predicate, Extended a, Extended b) {
  const MpfrRegister x(a);
  const MpfrRegister y(b);
  return predicate(x.get(), y.get()) != 0;
}

}  // namespace

Extended::Extended(std::int32_t v) {
  MpfrRegister r;
  *this = r.finish(mpfr_set_si(r.get(), v, MPFR_RNDN));
}

Extended::Extended(double v) {
  MpfrRegister r;
  *this = r.finish(mpfr_set_d(r.get(), v, MPFR_RNDN));
}

Extended Extended::fromDecimal(std::string_view decimal) {
  const std::string text(decimal);
  MpfrRegister r;
  char* end = nullptr;
  const int ternary = mpfr_strtofr(r.get(), text.c_str(), &end, 10, MPFR_RNDN);
  if (text.empty() || end != text.c_str() + text.size()) {
    throw std::invalid_argument("not a decimal number: " + text);
  }
  return r.finish(ternary);
}

// Like the processor's store to a double: rounded once; a value beyond the double range
// becomes an infinity and raises the overflow flag.
Extended::operator double() const {
  const MpfrRegister x(*this);
  const double d = mpfr_get_d(x.get(), MPFR_RNDN);
  if (kind_ == Kind::Regular && (d == std::numeric_limits<double>::infinity() ||
                                 d == -std::numeric_limits<double>::infinity())) {
    mpfr_set_overflow();
  }
  return d;
}

Extended operator+(Extended a, Extended b) { return apply(mpfr_add, a, b); }
Extended operator-(Extended a, Extended b) { return apply(mpfr_sub, a, b); }
Extended operator*(Extended a, Extended b) { return apply(mpfr_mul, a, b); }
Extended operator/(Extended a, Extended b) { return apply(mpfr_div, a, b); }
bool operator==(Extended a, Extended b) { return holds(mpfr_equal_p, a, b); }
bool operator<(Extended a, Extended b) { return holds(mpfr_less_p, a, b); }
bool operator<=(Extended a, Extended b) { return holds(mpfr_lessequal_p, a, b); }
bool operator>(Extended a, Extended b) { return holds(mpfr_greater_p, a, b); }
bool operator>=(Extended a, Extended b) { return holds(mpfr_greaterequal_p, a, b); }

Extended nearestInteger(Extended y) {
  const MpfrRegister x(y);
  MpfrRegister result;
  return result.finish(mpfr_roundeven(result.get(), x.get()));
}

Extended twoToThePowerMinusOne(Extended f) { return apply(mpfr_exp2m1, f); }

Extended scaleByPowerOfTwo(Extended r, Extended n) {
  const MpfrRegister x(r);
  const MpfrRegister power(n);
  MpfrRegister result;
  if (mpfr_nan_p(power.get()) != 0) {
    mpfr_set_nan(result.get());
    return result.value();
  }
  // Beyond ±LONG_MAX the result over- or underflows all the same.
  const long exponent = mpfr_get_si(power.get(), MPFR_RNDZ);
  return result.finish(mpfr_mul_2si(result.get(), x.get(), exponent, MPFR_RNDN));
}

Extended naturalLog(Extended x) { return apply(mpfr_log, x); }

// One unit in the last place above, on the subnormal grid where x is that small.
Extended nextAbove(Extended x) {
  MpfrRegister result(x);
  mpfr_nextabove(result.get());
  return result.finish(0, MPFR_RNDU);
}

// Like the processor's conversion: NaN or a value outside the 64-bit range is an invalid
// operation and gives the smallest 64-bit integer.
std::int64_t roundToInteger(Extended v) {
  const MpfrRegister x(v);
  if (mpfr_nan_p(x.get()) != 0 || mpfr_fits_intmax_p(x.get(), MPFR_RNDN) == 0) {
    mpfr_set_nanflag();
    return std::numeric_limits<std::int64_t>::min();
  }
  return static_cast<std::int64_t>(mpfr_get_sj(x.get(), MPFR_RNDN));
}

DecimalDigits decimalDigits(Extended magnitude, int count) {
  const MpfrRegister x(magnitude);
  std::string buffer(static_cast<std::size_t>(count + kDecimalBufferExtra), '\0');
  mpfr_exp_t exponent = 0;
  mpfr_get_str(buffer.data(), &exponent, 10, static_cast<std::size_t>(count), x.get(), MPFR_RNDN);
  DecimalDigits expansion;
  expansion.digits = buffer.c_str();
  expansion.exponent = static_cast<int>(exponent);
  return expansion;
}

void clearBackEndFaultFlags() {
  mpfr_clear_overflow();
  mpfr_clear_divby0();
  mpfr_clear_nanflag();
}

unsigned backEndFaultFlags() {
  return (mpfr_overflow_p() != 0 ? kOverflowFault : 0u) |
         (mpfr_divby0_p() != 0 ? kDivisionByZeroFault : 0u) |
         (mpfr_nanflag_p() != 0 ? kInvalidOperationFault : 0u);
}

}  // namespace calc
