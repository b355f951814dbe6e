// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
// clang-format off
#include <cstdint>  // first: mpfr.h declares its intmax_t functions only after it
#include <mpfr.h>
// clang-format on

#include <array>
#include <cmath>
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
  thread_local bool set = false;
  if (!set) {
    mpfr_set_emax(kMaxExponent);
    mpfr_set_emin(kMinExponent);
    set = true;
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

// A number hi + lo with |lo| ≤ ½ ulp(hi): about 106 significant bits in plain doubles. Each
// operation below is exact or rounds like IEEE doubles, and calc/ is built without fused
// multiply-add, so every processor gives the same bits.
struct DoubleDouble {
  double hi = 0.0;
  double lo = 0.0;
};

constexpr int kLowBits = 11;  // 64 − 53
constexpr std::uint64_t kLowMask = (std::uint64_t{1} << kLowBits) - 1;
constexpr double kSplitter = 134217729.0;  // 2²⁷ + 1, Dekker's split
constexpr int kTableBits = 6;              // 2^f = 2^(k/64) · 2^r with |r| ≤ 1/128
constexpr int kTableHalf = 1 << (kTableBits - 1);
constexpr int kTaylorTerms = 12;  // (ln 2/128)¹³/13! < 2⁻¹¹⁵
// Relative error of the approximation below, with a wide margin: about 40 rounding errors of
// 2⁻¹⁰⁴ each and a truncation under 2⁻¹¹⁵.
constexpr mpfr_exp_t kFastErrorBits = 90;
constexpr mpfr_prec_t kWidePrecision = 192;  // [bits] for the table and the final rounding
// Below 2⁻⁹⁰⁰ the doubles of the fast path would lose bits.
constexpr std::int32_t kSmallestFastExponent = -900;
constexpr std::int32_t kLargestFastExponent = -1;  // |f| < ½: the table covers |k| ≤ 32

DoubleDouble twoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

DoubleDouble quickTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

DoubleDouble twoProduct(double a, double b) {
  const double p = a * b;
  const double ta = kSplitter * a;
  const double ah = ta - (ta - a);
  const double al = a - ah;
  const double tb = kSplitter * b;
  const double bh = tb - (tb - b);
  const double bl = b - bh;
  return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

DoubleDouble operator+(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble s = twoSum(a.hi, b.hi);
  return quickTwoSum(s.hi, s.lo + (a.lo + b.lo));
}

DoubleDouble operator*(DoubleDouble a, DoubleDouble b) {
  const DoubleDouble p = twoProduct(a.hi, b.hi);
  return quickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}

DoubleDouble toDoubleDouble(mpfr_srcptr x) {
  const double hi = mpfr_get_d(x, MPFR_RNDN);
  mpfr_t rest;
  mpfr_init2(rest, kWidePrecision);
  mpfr_sub_d(rest, x, hi, MPFR_RNDN);
  const double lo = mpfr_get_d(rest, MPFR_RNDN);
  mpfr_clear(rest);
  return {hi, lo};
}

// ln 2, 2^(k/64) and 2^(k/64) − 1 for |k| ≤ 32, and 1/(n+1)! for the Taylor series, each the
// double-double nearest to the exact value, computed once by MPFR.
struct FastTables {
  DoubleDouble ln2;
  std::array<DoubleDouble, 2 * kTableHalf + 1> power;
  std::array<DoubleDouble, 2 * kTableHalf + 1> powerMinusOne;
  std::array<DoubleDouble, kTaylorTerms> taylor;

  FastTables() {
    mpfr_t x;
    mpfr_init2(x, kWidePrecision);
    mpfr_const_log2(x, MPFR_RNDN);
    ln2 = toDoubleDouble(x);
    for (int k = -kTableHalf; k <= kTableHalf; ++k) {
      const auto i = static_cast<std::size_t>(k + kTableHalf);
      mpfr_set_si_2exp(x, k, -kTableBits, MPFR_RNDN);
      mpfr_exp2(x, x, MPFR_RNDN);
      power[i] = toDoubleDouble(x);
      mpfr_sub_ui(x, x, 1, MPFR_RNDN);
      powerMinusOne[i] = toDoubleDouble(x);
    }
    mpfr_set_ui(x, 1, MPFR_RNDN);
    for (std::size_t n = 0; n < taylor.size(); ++n) {
      mpfr_div_ui(x, x, static_cast<unsigned long>(n + 1), MPFR_RNDN);
      taylor[n] = toDoubleDouble(x);
    }
    mpfr_clear(x);
  }
};

const FastTables& fastTables() {
  static const FastTables tables;
  return tables;
}

// 2^f − 1 for |f| ≤ ½ given exactly as a double-double: 2^(k/64) · e^(r·ln 2) − 1 with
// k = nearest(64f), r = f − k/64, the exponential by its Taylor series.
DoubleDouble fastTwoToThePowerMinusOne(DoubleDouble f) {
  const FastTables& t = fastTables();
  const double k = std::nearbyint(f.hi * (1 << kTableBits));
  const DoubleDouble r = twoSum(f.hi - std::ldexp(k, -kTableBits), f.lo);  // both steps exact
  const DoubleDouble g = r * t.ln2;
  DoubleDouble series = t.taylor.back();
  for (std::size_t n = t.taylor.size() - 1; n-- > 0;) {
    series = t.taylor[n] + g * series;
  }
  const DoubleDouble expm1 = g * series;
  const auto i = static_cast<std::size_t>(static_cast<int>(k) + kTableHalf);
  return k == 0.0 ? expm1 : t.powerMinusOne[i] + t.power[i] * expm1;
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

  // The exact value of a regular e as a double-double: the top 53 and the low 11 bits.
  static DoubleDouble split(const Extended& e) {
    const double sign = e.negative_ ? -1.0 : 1.0;
    return {sign * std::ldexp(static_cast<double>(e.significand_ >> kLowBits), e.exponent_ - 53),
            sign * std::ldexp(static_cast<double>(e.significand_ & kLowMask), e.exponent_ - 64)};
  }
  static std::int32_t exponentOf(const Extended& e) { return e.exponent_; }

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

// Rounds an approximation of relative error below 2^−kFastErrorBits into result, if that
// decides the correctly rounded value; false otherwise.
bool roundApproximation(MpfrRegister& result, DoubleDouble approximation) {
  mpfr_t wide;
  mpfr_init2(wide, kWidePrecision);
  mpfr_set_d(wide, approximation.hi, MPFR_RNDN);
  mpfr_add_d(wide, wide, approximation.lo, MPFR_RNDN);
  const bool decided =
      mpfr_can_round(wide, kFastErrorBits, MPFR_RNDN, MPFR_RNDZ, kPrecision + 1) != 0;
  if (decided) {
    mpfr_set(result.get(), wide, MPFR_RNDN);
  }
  mpfr_clear(wide);
  return decided;
}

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

// 2^f − 1 (for any f; |f| ≤ ½ in use) first in double-double arithmetic, which is about eight times
// faster than MPFR's own function and rounds correctly whenever its error bound leaves one
// candidate; MPFR decides the rare rest and the arguments too small for doubles.
Extended twoToThePowerMinusOne(Extended f) {
  const std::int32_t exponent = MpfrRegister::exponentOf(f);
  if (f.kind() == Extended::Kind::Regular && exponent > kSmallestFastExponent &&
      exponent <= kLargestFastExponent) {
    MpfrRegister result;
    if (roundApproximation(result, fastTwoToThePowerMinusOne(MpfrRegister::split(f)))) {
      return result.value();
    }
  }
  return apply(mpfr_exp2m1, f);
}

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
  useExtendedRange();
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
