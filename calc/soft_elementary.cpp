// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The portable back-end's elementary functions, each correctly rounded: 2^f − 1 and the
// natural logarithm. Each is worked out to many more bits than it keeps, with a bound on its
// error, and rounded where every value within the bound rounds alike; otherwise it is worked
// out again to twice as many bits. 2^f − 1 first tries double-double arithmetic, which decides
// almost every argument the exponential hands it.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "calc/extended.h"
#include "calc/soft_core.h"

namespace calc {

namespace {

using Kind = Extended::Kind;
using soft::Wide;

// A binary number of 64·N significant bits and an unbounded exponent: magnitude
// limbs · 2^(exponent − 64·N), the limbs least significant first with the top bit of the last
// one set, or zero. Each operation truncates its exact result to 64·N bits.
template <std::size_t N>
struct WideFloat {
  static constexpr std::int64_t kBits = 64 * static_cast<std::int64_t>(N);

  bool negative = false;
  std::int64_t exponent = 0;
  std::array<std::uint64_t, N> limbs{};

  bool isZero() const { return limbs[N - 1] == 0; }

  static WideFloat of(Extended v) {
    WideFloat w;
    if (v.kind() == Kind::Regular) {
      w.negative = v.negative();
      w.exponent = v.exponent();
      w.limbs[N - 1] = v.significand();
    }
    return w;
  }

  static WideFloat of(std::int64_t v) { return of(Extended{static_cast<double>(v)}); }

  WideFloat operator-() const {
    WideFloat w = *this;
    w.negative = !negative;
    return w;
  }

  // Shifts the limbs left until the top bit is set, taking bits from `below` (a further limb
  // under the last) first.
  void normalize(std::uint64_t below = 0) {
    if (limbs[N - 1] == 0 && below == 0 &&
        std::all_of(limbs.begin(), limbs.end(), [](std::uint64_t l) { return l == 0; })) {
      return;
    }
    while ((limbs[N - 1] >> 63) == 0) {
      std::uint64_t carry = below >> 63;
      below <<= 1;
      for (std::uint64_t& limb : limbs) {
        const std::uint64_t next = limb >> 63;
        limb = (limb << 1) | carry;
        carry = next;
      }
      --exponent;
    }
  }
};

template <std::size_t N>
WideFloat<N> operator*(const WideFloat<N>& a, const WideFloat<N>& b) {
  WideFloat<N> product;
  if (a.isZero() || b.isZero()) {
    return product;
  }
  std::array<std::uint64_t, 2 * N> full{};
  for (std::size_t i = 0; i < N; ++i) {
    std::uint64_t carry = 0;
    for (std::size_t j = 0; j < N; ++j) {
      const Wide part = Wide{a.limbs[i]} * b.limbs[j] + full[i + j] + carry;
      full[i + j] = static_cast<std::uint64_t>(part);
      carry = static_cast<std::uint64_t>(part >> 64);
    }
    full[i + N] = carry;
  }
  product.negative = a.negative != b.negative;
  product.exponent = a.exponent + b.exponent;
  std::copy(full.begin() + N, full.end(), product.limbs.begin());
  product.normalize(full[N - 1]);
  return product;
}

// The limbs of `w` shifted right by `bits` into N + 1 limbs, the lowest one a guard limb.
template <std::size_t N>
std::array<std::uint64_t, N + 1> aligned(const WideFloat<N>& w, std::int64_t bits) {
  std::array<std::uint64_t, N + 1> out{};
  std::copy(w.limbs.begin(), w.limbs.end(), out.begin() + 1);
  const std::int64_t whole = bits / 64;
  const int part = static_cast<int>(bits % 64);
  if (whole > static_cast<std::int64_t>(N)) {
    out.fill(0);
    return out;
  }
  for (std::size_t i = 0; i <= N; ++i) {
    const std::size_t from = i + static_cast<std::size_t>(whole);
    const std::uint64_t low = from <= N ? out[from] : 0;
    const std::uint64_t high = from + 1 <= N ? out[from + 1] : 0;
    out[i] = part == 0 ? low : (low >> part) | (high << (64 - part));
  }
  return out;
}

template <std::size_t N>
WideFloat<N> operator+(WideFloat<N> a, WideFloat<N> b) {
  if (a.isZero()) {
    return b;
  }
  if (b.isZero()) {
    return a;
  }
  const auto larger = [](const WideFloat<N>& x, const WideFloat<N>& y) {
    return x.exponent != y.exponent
               ? x.exponent > y.exponent
               : !std::lexicographical_compare(x.limbs.rbegin(), x.limbs.rend(), y.limbs.rbegin(),
                                               y.limbs.rend());
  };
  if (!larger(a, b)) {
    std::swap(a, b);
  }
  const auto big = aligned(a, 0);
  const auto small = aligned(b, a.exponent - b.exponent);
  std::array<std::uint64_t, N + 1> sum{};
  std::uint64_t carry = 0;
  const bool subtract = a.negative != b.negative;
  for (std::size_t i = 0; i <= N; ++i) {
    const Wide x = Wide{big[i]};
    const Wide y = Wide{small[i]} + carry;
    if (subtract) {
      sum[i] = static_cast<std::uint64_t>(x - y);
      carry = x < y ? 1 : 0;
    } else {
      const Wide s = x + y;
      sum[i] = static_cast<std::uint64_t>(s);
      carry = static_cast<std::uint64_t>(s >> 64);
    }
  }
  WideFloat<N> result;
  result.negative = a.negative;
  result.exponent = a.exponent;
  if (!subtract && carry != 0) {  // one bit more: shift right by one
    for (std::size_t i = 0; i <= N; ++i) {
      sum[i] = (sum[i] >> 1) | (i < N ? sum[i + 1] << 63 : std::uint64_t{1} << 63);
    }
    ++result.exponent;
  }
  std::copy(sum.begin() + 1, sum.end(), result.limbs.begin());
  result.normalize(sum[0]);
  if (result.isZero()) {
    result.negative = false;
  }
  return result;
}

template <std::size_t N>
WideFloat<N> operator-(const WideFloat<N>& a, const WideFloat<N>& b) {
  return a + -b;
}

// a / divisor for 0 < divisor < 2³², the series' divisors: long division in 32-bit digits, each
// step a division of 64 bits by 32 (a 128-bit division is a library routine on most processors).
template <std::size_t N>
WideFloat<N> operator/(const WideFloat<N>& a, std::uint32_t divisor) {
  WideFloat<N> quotient = a;
  std::uint64_t rest = 0;  // < divisor
  // One 32-bit digit of the quotient of rest · 2³² + digit.
  const auto step = [&](std::uint64_t digit) {
    const std::uint64_t part = (rest << 32) | digit;
    rest = part % divisor;
    return part / divisor;
  };
  for (std::size_t i = N; i-- > 0;) {
    const std::uint64_t high = step(a.limbs[i] >> 32);
    quotient.limbs[i] = (high << 32) | step(a.limbs[i] & 0xFFFFFFFF);
  }
  const std::uint64_t below = step(0) << 32;
  quotient.normalize(below | step(0));
  return quotient;
}

// a / b for non-zero b, one quotient bit at a time.
template <std::size_t N>
WideFloat<N> operator/(const WideFloat<N>& a, const WideFloat<N>& b) {
  WideFloat<N> quotient;
  if (a.isZero()) {
    return quotient;
  }
  std::array<std::uint64_t, N + 1> rest{};
  std::array<std::uint64_t, N + 1> divisor{};
  std::copy(a.limbs.begin(), a.limbs.end(), rest.begin());
  std::copy(b.limbs.begin(), b.limbs.end(), divisor.begin());
  const auto atLeast = [&] {
    return !std::lexicographical_compare(rest.rbegin(), rest.rend(), divisor.rbegin(),
                                         divisor.rend());
  };
  const auto doubleRest = [&] {
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : rest) {
      const std::uint64_t next = limb >> 63;
      limb = (limb << 1) | carry;
      carry = next;
    }
  };
  quotient.exponent = a.exponent - b.exponent + 1;
  if (!atLeast()) {
    doubleRest();
    --quotient.exponent;
  }
  for (std::int64_t bit = WideFloat<N>::kBits - 1; bit >= 0; --bit) {
    if (atLeast()) {
      std::uint64_t borrow = 0;
      for (std::size_t i = 0; i <= N; ++i) {
        const Wide x = rest[i];
        const Wide y = Wide{divisor[i]} + borrow;
        rest[i] = static_cast<std::uint64_t>(x - y);
        borrow = x < y ? 1 : 0;
      }
      quotient.limbs[static_cast<std::size_t>(bit / 64)] |= std::uint64_t{1} << (bit % 64);
    }
    doubleRest();
  }
  quotient.negative = a.negative != b.negative;
  return quotient;
}

// 128 bits of w's limbs from limb `first` up (`first` + 1 the upper), as one wide integer.
template <std::size_t N>
Wide limbPair(const WideFloat<N>& w, std::size_t first) {
  return (Wide{w.limbs[first + 1]} << 64) | w.limbs[first];
}

template <std::size_t N>
bool anyLimbBelow(const WideFloat<N>& w, std::size_t end) {
  return std::any_of(w.limbs.begin(), w.limbs.begin() + static_cast<std::ptrdiff_t>(end),
                     [](std::uint64_t limb) { return limb != 0; });
}

// w, truncated, rounded to a format.
template <std::size_t N>
soft::Rounded roundPlain(const WideFloat<N>& w, const soft::Format& format) {
  return soft::roundToFormat(limbPair(w, N - 2), w.exponent - 128, anyLimbBelow(w, N - 2), format);
}

// w rounded to the extended format, if every value within 2^lostBits units of w's last bit
// rounds alike. Its top 128 bits (`top`) and the 128 below them (`rest`) tell: a rounding
// boundary lies at a whole number of top's units, so only a value whose rest comes within the
// error of a whole unit can be undecided.
template <std::size_t N>
std::optional<soft::Rounded> roundIfDecided(const WideFloat<N>& w, int lostBits) {
  static_assert(N >= 4);
  const Wide top = limbPair(w, N - 2);
  const Wide rest = limbPair(w, N - 4);
  const int restShift = 64 * (static_cast<int>(N) - 4);  // bits below rest
  const Wide error = lostBits > restShift ? (Wide{1} << (lostBits - restShift)) + 1 : 2;
  const std::int64_t exp2 = w.exponent - 128;
  const bool lowWraps = rest < error;
  const bool highWraps = rest + error < rest;
  const soft::Rounded low =
      soft::roundToFormat(lowWraps ? top - 1 : top, exp2, rest - error != 0, soft::kExtendedFormat);
  const soft::Rounded high = soft::roundToFormat(highWraps ? top + 1 : top, exp2, rest + error != 0,
                                                 soft::kExtendedFormat);
  if (!(low == high)) {
    return std::nullopt;
  }
  return roundPlain(w, soft::kExtendedFormat);
}

// The double nearest to w.
template <std::size_t N>
double nearestDouble(const WideFloat<N>& w) {
  if (w.isZero()) {
    return 0.0;
  }
  const soft::Rounded r = roundPlain(w, soft::kDoubleFormat);
  const double magnitude =
      std::ldexp(static_cast<double>(r.units), static_cast<int>(r.ulpExponent));
  return w.negative ? -magnitude : magnitude;
}

// e^x − 1 for |x| < 1 by its Taylor series, to the working precision.
template <std::size_t N>
WideFloat<N> exponentialMinusOne(const WideFloat<N>& x) {
  WideFloat<N> sum = x;
  WideFloat<N> term = x;
  for (std::uint32_t k = 2; !term.isZero(); ++k) {
    term = (term * x) / k;
    if (term.exponent < sum.exponent - WideFloat<N>::kBits - 2) {
      break;
    }
    sum = sum + term;
  }
  return sum;
}

// ln 2 = 2 · atanh(1/3) = 2 · Σ 1 / ((2j + 1) · 3^(2j+1)).
template <std::size_t N>
WideFloat<N> lnTwoBySeries() {
  WideFloat<N> power = WideFloat<N>::of(1) / 3;
  WideFloat<N> sum = power;
  for (std::uint32_t j = 1;; ++j) {
    power = power / 9;
    const WideFloat<N> term = power / (2 * j + 1);
    if (term.exponent < sum.exponent - WideFloat<N>::kBits - 2) {
      break;
    }
    sum = sum + term;
  }
  ++sum.exponent;
  return sum;
}

template <std::size_t N>
const WideFloat<N>& lnTwo() {
  static const WideFloat<N> value = lnTwoBySeries<N>();
  return value;
}

// 2^f − 1 to the working precision, for |f| < 16384.
template <std::size_t N>
WideFloat<N> twoToThePowerMinusOneWide(Extended f) {
  const Extended n = nearestInteger(f);
  const WideFloat<N> r = WideFloat<N>::of(f) - WideFloat<N>::of(n);
  const WideFloat<N> expm1 = exponentialMinusOne(r * lnTwo<N>());
  if (n.kind() == Kind::Zero) {
    return expm1;
  }
  WideFloat<N> power = expm1 + WideFloat<N>::of(1);
  power.exponent += roundToInteger(n);
  return power - WideFloat<N>::of(1);
}

// ln x for a regular x > 0 to the working precision: k · ln 2 + 2 · atanh((y − 1)/(y + 1)),
// x = y · 2^k with √½ < y ≤ √2.
// A regular x > 0 as y · 2^k with √½ < y ≤ √2: y returned, k in `k`.
Extended reducedForLog(Extended x, std::int64_t& k) {
  constexpr std::uint64_t kRootTwoSignificand = 0xB504F333F9DE6484;  // √2 · 2⁶³, rounded down
  const bool above = x.significand() > kRootTwoSignificand;
  k = std::int64_t{x.exponent()} - (above ? 0 : 1);
  return Extended::regular(false, above ? 0 : 1, x.significand());
}

template <std::size_t N>
WideFloat<N> naturalLogWide(Extended x) {
  std::int64_t k = 0;
  const WideFloat<N> y = WideFloat<N>::of(reducedForLog(x, k));
  const WideFloat<N> one = WideFloat<N>::of(1);
  const WideFloat<N> s = (y - one) / (y + one);
  WideFloat<N> sum = s;
  WideFloat<N> power = s;
  const WideFloat<N> square = s * s;
  for (std::uint32_t j = 1; !s.isZero(); ++j) {
    power = power * square;
    const WideFloat<N> term = power / (2 * j + 1);
    if (term.isZero() || term.exponent < sum.exponent - WideFloat<N>::kBits - 2) {
      break;
    }
    sum = sum + term;
  }
  ++sum.exponent;
  return WideFloat<N>::of(k) * lnTwo<N>() + sum;
}

// A correctly rounded result from `compute` at 256 bits, or at 512 where that is undecided.
// A result still undecided at 512 bits is exact (2^f − 1 for an integral f), and rounds as
// it stands.
template <class Compute>
Extended correctlyRounded(Compute compute) {
  constexpr int kLostBits = 24;  // units of the last bit: a generous bound on the error
  const WideFloat<4> narrow = compute.template operator()<4>();
  if (const auto r = roundIfDecided(narrow, kLostBits)) {
    return soft::toExtended(narrow.negative, *r);
  }
  const WideFloat<8> wide = compute.template operator()<8>();
  const auto r = roundIfDecided(wide, kLostBits);
  return soft::toExtended(wide.negative, r ? *r : roundPlain(wide, soft::kExtendedFormat));
}

// Double-double arithmetic: hi + lo with |lo| ≤ ½ ulp(hi), about 106 significant bits. Each
// step is exact or rounds like IEEE doubles, and calc/ is built without fused multiply-add,
// so every processor gives the same bits.
struct DoubleDouble {
  double hi = 0.0;
  double lo = 0.0;
};

constexpr double kSplitter = 134217729.0;  // 2²⁷ + 1, Dekker's split
constexpr int kTableBits = 10;             // 2^f = 2^(k/1024) · 2^r with |r| ≤ 1/2048
constexpr int kTableHalf = 1 << (kTableBits - 1);
constexpr int kTaylorTerms = 9;  // (ln 2/2048)¹⁰/10! < 2⁻¹²⁰
// The terms from g⁵/5! on (below 2⁻⁵³ of g) are summed in plain doubles: their error stays
// under 2⁻¹⁰⁶.
constexpr std::size_t kDoubleDoubleTerms = 4;
// Relative error of the approximation below, with a wide margin: about 15 rounding errors of
// 2⁻¹⁰⁴ each, the plain doubles' 2⁻¹⁰⁶ and a truncation under 2⁻¹²⁰.
constexpr int kFastErrorBits = 90;
// Below 2⁻⁹⁰⁰ the doubles of the fast path would lose bits; |f| < ½ keeps |k| ≤ 32.
constexpr std::int32_t kSmallestFastExponent = -900;
constexpr std::int32_t kLargestFastExponent = -1;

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

template <std::size_t N>
DoubleDouble nearestDoubleDouble(const WideFloat<N>& w) {
  const double hi = nearestDouble(w);
  return {hi, nearestDouble(w - WideFloat<N>::of(Extended{hi}))};
}

// ln 2, 2^(k/1024) and 2^(k/1024) − 1 for |k| ≤ 512, and 1/(n+1)! for the Taylor series, each
// the double-double nearest to the exact value, worked out once at 256 bits: the powers by
// steps of 2^(±1/1024) from 1, whose 512 truncations stay far below the double-doubles' error.
struct FastTables {
  DoubleDouble ln2;
  DoubleDouble log2e;  // 1/ln 2
  std::array<DoubleDouble, 2 * kTableHalf + 1> power;
  std::array<DoubleDouble, 2 * kTableHalf + 1> powerMinusOne;
  std::array<DoubleDouble, kTaylorTerms> taylor;
  Wide fixedLn2;                                    // ln 2 · 2¹²⁸, truncated
  std::array<Wide, 2 * kTableHalf + 1> fixedPower;  // 2^(k/1024) · 2¹²⁷, truncated

  FastTables() {
    using Wide4 = WideFloat<4>;
    const Wide4 log2 = lnTwo<4>();
    ln2 = nearestDoubleDouble(log2);
    log2e = nearestDoubleDouble(Wide4::of(1) / log2);
    fixedLn2 = limbPair(log2, 2);  // ln 2 lies in [½, 1): its top 128 bits are ln 2 · 2¹²⁸
    const Wide4 one = Wide4::of(1);
    for (const int direction : {1, -1}) {
      Wide4 step = Wide4::of(std::int64_t{direction}) * log2;
      step.exponent -= kTableBits;
      step = exponentialMinusOne(step) + one;
      Wide4 value = one;
      for (int k = 0; k <= kTableHalf; ++k) {
        const auto i = static_cast<std::size_t>(direction * k + kTableHalf);
        power[i] = nearestDoubleDouble(value);
        powerMinusOne[i] = nearestDoubleDouble(value - one);
        // value lies in [2^−½, 2^½]: its exponent is 0 or 1.
        fixedPower[i] = limbPair(value, 2) >> (1 - value.exponent);
        value = value * step;
      }
    }
    Wide4 reciprocal = Wide4::of(1);
    for (std::size_t n = 0; n < taylor.size(); ++n) {
      reciprocal = reciprocal / static_cast<std::uint32_t>(n + 1);
      taylor[n] = nearestDoubleDouble(reciprocal);
    }
  }
};

const FastTables& fastTables() {
  static const FastTables tables;
  return tables;
}

// The bits of `from` read as a `To` of the same size (std::bit_cast, which not every standard
// library that builds this file has yet).
template <typename To, typename From>
To bitsAs(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof(To));
  return to;
}

// 2^n for a normal double's exponent range, −1022 ≤ n ≤ 1023.
double powerOfTwo(std::int64_t n) {
  return bitsAs<double>(static_cast<std::uint64_t>(n + 1023) << 52);
}

// The exact value of a regular f, |f| ≥ 2⁻⁹⁰⁰, as a double-double: its top 53 and low 11 bits.
DoubleDouble split(Extended f) {
  constexpr int kLowBits = 11;
  const double sign = f.negative() ? -1.0 : 1.0;
  return {sign * static_cast<double>(f.significand() >> kLowBits) * powerOfTwo(f.exponent() - 53),
          sign * static_cast<double>(f.significand() & ((1u << kLowBits) - 1)) *
              powerOfTwo(f.exponent() - 64)};
}

// A normal double's significand as a 53-bit integer, and the power of two of its last bit.
std::uint64_t unitsOf(double d, std::int64_t& lastBit) {
  const auto bits = bitsAs<std::uint64_t>(d);
  lastBit = static_cast<std::int64_t>((bits >> 52) & 0x7FF) - 1075;
  return (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
}

// 2^f − 1 for |f| < ½ given exactly as a double-double: 2^(k/64) · e^(r·ln 2) − 1 with
// k = nearest(64f), r = f − k/64, the exponential by its Taylor series.
DoubleDouble fastTwoToThePowerMinusOne(DoubleDouble f) {
  const FastTables& t = fastTables();
  constexpr double kRounder = 6755399441055744.0;  // 1.5 · 2⁵²: adding it rounds to an integer
  const double k = (f.hi * (1 << kTableBits) + kRounder) - kRounder;
  const DoubleDouble r = twoSum(f.hi - k / (1 << kTableBits), f.lo);  // both steps exact
  const DoubleDouble g = r * t.ln2;
  double tail = t.taylor.back().hi;
  for (std::size_t n = t.taylor.size() - 1; n-- > kDoubleDoubleTerms;) {
    tail = t.taylor[n].hi + g.hi * tail;
  }
  DoubleDouble series{tail, 0.0};
  for (std::size_t n = kDoubleDoubleTerms; n-- > 0;) {
    series = t.taylor[n] + g * series;
  }
  const DoubleDouble expm1 = g * series;
  const auto i = static_cast<std::size_t>(static_cast<int>(k) + kTableHalf);
  return k == 0.0 ? expm1 : t.powerMinusOne[i] + t.power[i] * expm1;
}

// What the fast paths below answer where they cannot decide the rounding: a NaN, never their
// result. (An Extended, unlike an optional one, travels in registers.)
const Extended kUndecided = Extended::special(Kind::NaN, false);

bool decided(Extended v) { return v.kind() != Kind::NaN; }

// sig · 2^exp2, a normal number below 2¹⁶³⁸³ (sig with at least 64 + 2 bits, its bits below
// the top 64 more than 1 + log₂ error), rounded to an Extended, if every value within `error`
// units of sig's last bit rounds alike: if no midpoint between two extended values lies that
// near. Otherwise kUndecided.
[[gnu::always_inline]] inline Extended roundIfFarFromMidpoint(bool negative, Wide sig,
                                                              std::int64_t exp2, Wide error) {
  const int length = soft::bitLength(sig);
  const int dropped = length - soft::kExtendedFormat.precision;
  const Wide rest = sig & (soft::shiftLeft(1, dropped) - 1);
  const Wide half = soft::shiftLeft(1, dropped - 1);
  if ((rest > half ? rest - half : half - rest) <= error) {
    return kUndecided;
  }
  const auto top = static_cast<std::int32_t>(length + exp2);
  std::uint64_t units = static_cast<std::uint64_t>(soft::shiftRight(sig, dropped));
  if (rest > half && ++units == 0) {  // rounded up into the next binade
    return Extended::regular(negative, top + 1, std::uint64_t{1} << 63);
  }
  return Extended::regular(negative, top, units);
}

// A double-double's value (a normal number, |lo| ≤ ½ ulp(hi)) rounded to an Extended, if
// every value within 2^−kFastErrorBits of it, relatively, rounds alike. Otherwise kUndecided.
Extended roundIfDecided(DoubleDouble v) {
  constexpr int kHiShift = 74;  // the hi significand's place in 128 bits, room for lo below
  std::int64_t hiBit = 0;
  const Wide hi = Wide{unitsOf(v.hi, hiBit)} << kHiShift;
  const std::int64_t exp2 = hiBit - kHiShift;
  Wide sum = hi;
  if (v.lo != 0.0) {
    std::int64_t loBit = 0;
    const std::uint64_t loUnits = unitsOf(v.lo, loBit);
    const std::int64_t shift = loBit - exp2;  // ≤ 21: |lo| ≤ ½ ulp(hi)
    const Wide lo = shift >= 0 ? Wide{loUnits} << shift : shift > -64 ? loUnits >> -shift : 0;
    sum = std::signbit(v.lo) == std::signbit(v.hi) ? sum + lo : sum - lo;
  }
  // The truncation of lo, two units, is well within the error bound.
  const Wide error = Wide{1} << (soft::bitLength(sum) - kFastErrorBits);
  return roundIfFarFromMidpoint(std::signbit(v.hi), sum, exp2, error);
}

// The top 128 bits of the 256-bit product a · b, up to three units below the exact value (the
// product of the low halves and the low halves of the cross products are left out).
Wide highProduct(Wide a, Wide b) {
  const auto aHigh = static_cast<std::uint64_t>(a >> 64);
  const auto aLow = static_cast<std::uint64_t>(a);
  const auto bHigh = static_cast<std::uint64_t>(b >> 64);
  const auto bLow = static_cast<std::uint64_t>(b);
  return soft::fullProduct(aHigh, bHigh) + (soft::fullProduct(aHigh, bLow) >> 64) +
         (soft::fullProduct(aLow, bHigh) >> 64);
}

// a · b · 2^−shift for 64 < shift < 128, a < 2^118 and a's high half times b below 2^128,
// up to two units below the exact value.
Wide productShifted(Wide a, std::uint64_t b, int shift) {
  const auto aHigh = static_cast<std::uint64_t>(a >> 64);
  const auto aLow = static_cast<std::uint64_t>(a);
  return (soft::fullProduct(aHigh, b) >> (shift - 64)) + (soft::fullProduct(aLow, b) >> shift);
}

// 1/n! · 2^bits, truncated.
constexpr Wide inverseFactorial(int n, int bits) {
  Wide factorial = 1;
  for (int i = 2; i <= n; ++i) {
    factorial *= static_cast<unsigned>(i);
  }
  return (Wide{1} << bits) / factorial;
}

// The fixed-point path takes 2⁻⁸ ≤ |f| < ½, where |2^f − 1| ≥ 2⁻⁹; smaller arguments, whose
// results would lose relative precision in fixed point, take the double-double path.
constexpr std::int32_t kSmallestFixedExponent = -7;
constexpr int kFixedPlaces = 127;  // the result's fixed point: value · 2¹²⁷
// Its error bound, 2⁻¹⁰⁰, with a wide margin over the analysis (below 2⁻¹⁰⁸).
constexpr int kFixedErrorBits = 100;

// (a · b) · 2⁻⁷⁴ for 64-bit words, truncated.
std::uint64_t scaledProduct(std::uint64_t a, std::uint64_t b) {
  return static_cast<std::uint64_t>(soft::fullProduct(a, b) >> 74);
}

// 2^f − 1 for 2⁻⁸ ≤ |f| < ½ in 128-bit fixed point: 2^f = 2^(k/1024) · e^g with
// k = ⌊1024 f⌋ and g = (f − k/1024) · ln 2 in [0, ln 2/1024), e^g − 1 = g + g² · (½ + g · A₃),
// A_n = 1/n! + g · A_{n+1}. An error in A_n reaches the result multiplied by g^n < 2^(−10.5 n),
// so A₅ = 1/5! + … + g⁴/9! is worked out in 64 bits (units 2⁻⁶⁴, by Estrin's scheme, which keeps
// the chain of dependent products short), A₄ in 64 bits with units 2⁻⁶⁸, and only A₃, the last
// steps and the product with 2^(k/1024) in 128 bits. On processors with a 64 × 64 → 128-bit
// product this is a few times faster than the double-double path.
Extended fixedTwoToThePowerMinusOne(Extended f) {
  const FastTables& t = fastTables();
  constexpr int kStepShift = 128 - kTableBits;  // |f| · 2¹²⁸ in steps of 2⁻¹⁰
  constexpr Wide kStep = Wide{1} << kStepShift;
  // |f| · 2¹²⁸, exactly: 64 + exponent ≤ 63 keeps it below 2¹²⁷.
  const Wide magnitude = soft::shiftLeft(f.significand(), 64 + f.exponent());
  auto steps = static_cast<int>(magnitude >> kStepShift);
  Wide rest = magnitude - Wide{static_cast<unsigned>(steps)} * kStep;
  if (f.negative() && rest != 0) {  // k = −⌈1024 |f|⌉
    rest = kStep - rest;
    ++steps;
  }
  const int k = f.negative() ? -steps : steps;
  const Wide g = highProduct(rest, t.fixedLn2);          // g · 2¹²⁸ < 2^117.5
  const Wide square = highProduct(g, g);                 // g² · 2¹²⁸
  const auto g74 = static_cast<std::uint64_t>(g >> 54);  // g · 2⁷⁴ < 2^63.5
  const auto square74 = scaledProduct(g74, g74);         // g² · 2⁷⁴
  const auto c = [](int n) { return static_cast<std::uint64_t>(inverseFactorial(n, 64)); };
  const std::uint64_t low = c(5) + scaledProduct(g74, c(6));
  const std::uint64_t high = c(7) + scaledProduct(g74, c(8)) + scaledProduct(square74, c(9));
  const std::uint64_t a5 = low + scaledProduct(square74, high);
  const std::uint64_t a4 = static_cast<std::uint64_t>(inverseFactorial(4, 68)) +
                           static_cast<std::uint64_t>(soft::fullProduct(g74, a5) >> 70);
  const Wide a3 = inverseFactorial(3, kFixedPlaces) + productShifted(g, a4, 69);
  const Wide tail = inverseFactorial(2, kFixedPlaces) + highProduct(g, a3);
  const Wide growth = (g >> 1) + highProduct(square, tail);  // e^g − 1, units 2⁻¹²⁷
  const Wide power = t.fixedPower[static_cast<std::size_t>(k + kTableHalf)];
  constexpr Wide kOne = Wide{1} << kFixedPlaces;
  const Wide gained = highProduct(power, growth) << 1;  // 2^(k/1024) · (e^g − 1)
  // 2^f − 1 = (2^(k/1024) − 1) + 2^(k/1024) · (e^g − 1), negative where k < 0.
  const bool negative = power < kOne;
  const Wide result = negative ? (kOne - power) - gained : (power - kOne) + gained;
  return roundIfFarFromMidpoint(negative, result, -kFixedPlaces,
                                Wide{1} << (kFixedPlaces - kFixedErrorBits));
}

// ln x for a regular x > 0 from the double logarithm of its reduced part, by one Newton step
// in double-double arithmetic: with x = y · 2^k and p ≈ −log₂ y (from std::log, whose accuracy
// is checked, not assumed), y · 2^p = 1 + u for a tiny u, and ln x = (k − p) · ln 2 + ln(1 + u),
// ln(1 + u) = u − u²/2 within 2⁻¹³⁶. Its error stays below 2⁻¹⁰⁰ absolutely, so a result of at
// least 1/16 is decided at the double-double path's relative bound; other results, and a seed
// too far off, give kUndecided.
Extended fastNaturalLog(Extended x) {
  const FastTables& t = fastTables();
  std::int64_t k = 0;
  const DoubleDouble y = split(reducedForLog(x, k));
  const double power = -std::log(y.hi) * t.log2e.hi;  // ≈ −log₂ y, |power| ≤ ½ (+ rounding)
  if (!(std::fabs(power) < 0.5)) {
    return kUndecided;
  }
  const DoubleDouble growth = fastTwoToThePowerMinusOne({power, 0.0});  // 2^p − 1
  const DoubleDouble u = (y + DoubleDouble{-1.0, 0.0}) + y * growth;    // y · 2^p − 1
  constexpr double kLargestStep = 0x1p-45;  // |u| below it: u³/3 < 2⁻¹³⁶
  if (!(std::fabs(u.hi) < kLargestStep)) {
    return kUndecided;
  }
  const DoubleDouble logOnePlusU = u + DoubleDouble{-0.5 * u.hi * u.hi, 0.0};
  const DoubleDouble result =
      (DoubleDouble{static_cast<double>(k), 0.0} + DoubleDouble{-power, 0.0}) * t.ln2 + logOnePlusU;
  constexpr double kSmallestDecided = 0.0625;
  if (!(std::fabs(result.hi) >= kSmallestDecided)) {
    return kUndecided;
  }
  return roundIfDecided(result);
}

constexpr std::int32_t kOverflowingPower = 15;  // 2^f overflows once f ≥ 2¹⁴ (exponent 15)
constexpr std::int32_t kNegligiblePower = 8;    // f ≤ −2⁷ ≤ −66: 2^f − 1 rounds to −1

}  // namespace

Extended twoToThePowerMinusOne(Extended f) {
  switch (f.kind()) {
    case Kind::Zero:
    case Kind::NaN:
      return f;
    case Kind::Infinite:
      return f.negative() ? Extended{-1} : f;
    case Kind::Regular:
      break;
  }
  if (f.exponent() >= kSmallestFixedExponent && f.exponent() <= kLargestFastExponent) {
    if (const Extended r = fixedTwoToThePowerMinusOne(f); decided(r)) {
      return r;
    }
  }
  if (f.exponent() > kSmallestFastExponent && f.exponent() <= kLargestFastExponent) {
    if (const Extended r = roundIfDecided(fastTwoToThePowerMinusOne(split(f))); decided(r)) {
      return r;
    }
  }
  if (f.exponent() >= kOverflowingPower) {
    return f.negative() ? Extended{-1} : soft::toExtended(false, {1, 16384, true});
  }
  if (f.negative() && f.exponent() >= kNegligiblePower) {
    return Extended{-1};
  }
  return correctlyRounded([f]<std::size_t N>() { return twoToThePowerMinusOneWide<N>(f); });
}

Extended naturalLog(Extended x) {
  if (isNaN(x)) {
    return x;
  }
  if (x.kind() == Kind::Zero) {
    soft::raiseFault(kDivisionByZeroFault);
    return Extended::special(Kind::Infinite, true);
  }
  if (x.negative()) {
    soft::raiseFault(kInvalidOperationFault);
    return Extended::special(Kind::NaN, false);
  }
  if (isInfinite(x)) {
    return x;
  }
  if (x.exponent() == 1 && x.significand() == (std::uint64_t{1} << 63)) {
    return Extended{};  // ln 1 = +0, the one exact case
  }
  if (const Extended r = fastNaturalLog(x); decided(r)) {
    return r;
  }
  return correctlyRounded([x]<std::size_t N>() { return naturalLogWide<N>(x); });
}

}  // namespace calc
