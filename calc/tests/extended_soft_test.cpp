// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The portable back-end against GNU MPFR at 64 bits in the x87 exponent range, subnormalised:
// every operation on random operands over the whole range and on the hard cases (ties,
// the subnormal and overflow boundaries, exact results, signed zeros), bit for bit, with the
// same faults.

// clang-format off
#include <cstdint>  // first: mpfr.h declares its intmax_t functions only after it
#include <mpfr.h>
// clang-format on

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "calc/extended.h"
#include "test_support/case_name.h"

namespace {

using calc::Extended;
using Kind = Extended::Kind;

// Runs the same operation in calc::Extended and in MPFR and compares the outcomes. Operands draws
// the values, Reference turns each into an MPFR number of the same format, and same() judges the
// two results. Where faults are compared with MPFR's, both sets of flags are cleared just before
// their operation and read before the next MPFR or back-end call can disturb them. Exponents
// follow MPFR's convention throughout: a regular value is significand · 2^(exponent − 64), so 1
// has the exponent 1 and the significand 2^63.
constexpr int kPrecision = 64;  // [bits]
// With the significand read as a fraction in [½, 1), this exponent puts the largest finite value
// just below 2^16384.
constexpr mpfr_exp_t kMaxExponent = 16384;
// The exponent of the smallest subnormal, 2^-16445. The smallest normal, 2^-16382, has the
// exponent −16381, and mpfr_subnormalize relies on the distance of 63 between them: it takes
// kMinExponent + kPrecision − 1 as the first exponent with all 64 bits.
constexpr mpfr_exp_t kMinExponent = -16444;

// One MPFR number at the extended format, in its range.
class Reference {
 public:
  // The exponent range is a setting of MPFR itself, not of value_, so it is set anew with each
  // number. The other constructor delegates here, which puts the range in place before set()
  // stores anything.
  Reference() {
    mpfr_set_emax(kMaxExponent);
    mpfr_set_emin(kMinExponent);
    mpfr_init2(value_, kPrecision);
  }
  explicit Reference(Extended v) : Reference() { set(v); }
  // value_ owns memory that the destructor frees, so a member-by-member copy would free it twice.
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  ~Reference() { mpfr_clear(value_); }

  void set(Extended v) {
    switch (v.kind()) {
      case Kind::Zero:
        mpfr_set_zero(value_, v.negative() ? -1 : 1);
        break;
      case Kind::Infinite:
        mpfr_set_inf(value_, v.negative() ? -1 : 1);
        break;
      case Kind::NaN:
        mpfr_set_nan(value_);
        break;
      case Kind::Regular:
        // Exact, as a 64-bit significand fills the 64-bit precision; the rounding mode has nothing
        // to decide. 1 arrives as 2^63 · 2^(1 − 64).
        mpfr_set_uj_2exp(value_, v.significand(), v.exponent() - kPrecision, MPFR_RNDN);
        if (v.negative()) {
          mpfr_neg(value_, value_, MPFR_RNDN);
        }
        break;
    }
  }

  mpfr_ptr get() { return value_; }
  mpfr_srcptr get() const { return value_; }
  // The operation has already rounded once to 64 bits, and a subnormal result must lose more of
  // them. The ternary value says which way that first rounding went: a result just under a tie may
  // have been rounded up onto it, and then it must go down here, not to even.
  void finish(int ternary) { mpfr_subnormalize(value_, ternary, MPFR_RNDN); }

 private:
  mpfr_t value_;
};

// The same value, the same sign of zero, or both NaN.
bool same(Extended ours, const Reference& expected) {
  const Reference got(ours);
  if (mpfr_nan_p(expected.get()) != 0) {
    return calc::isNaN(ours);
  }
  // mpfr_equal_p takes +0 and −0 as equal, so the signs are compared separately. For two NaNs the
  // sign plays no part, as they have returned above.
  return mpfr_nan_p(got.get()) == 0 && mpfr_equal_p(got.get(), expected.get()) != 0 &&
         mpfr_signbit(got.get()) == mpfr_signbit(expected.get());
}

std::string text(Extended v) {
  if (v.kind() != Kind::Regular) {
    return std::string(v.negative() ? "-" : "") + (v.kind() == Kind::Zero       ? "0"
                                                   : v.kind() == Kind::Infinite ? "inf"
                                                                                : "nan");
  }
  std::ostringstream out;
  // The whole significand and its power of two, so that a failing operand can be rebuilt exactly:
  // 1 prints as 0x8000000000000000p-63.
  out << (v.negative() ? "-" : "") << "0x" << std::hex << v.significand() << std::dec << "p"
      << v.exponent() - kPrecision;
  return out.str();
}

// Random operands over the whole range: every binade, the subnormals, the specials now and
// then, and values near one another (for ties and cancellation).
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : random_(seed) {}

  Extended any() {
    // Of 64 picks, one each gives a zero, an infinity and a NaN, 5 the bottom of the range, 6 the
    // top, 26 the values near one and 24 the whole range.
    const unsigned pick = static_cast<unsigned>(random_() % 64);
    if (pick == 0) {
      return Extended::special(Kind::Zero, sign());
    }
    if (pick == 1) {
      return Extended::special(Kind::Infinite, sign());
    }
    if (pick == 2) {
      return Extended::special(Kind::NaN, false);
    }
    // The bottom band runs from −16444 to −16375, so it crosses from the subnormals into the first
    // seven normal binades, where −16381 is the lowest. The last band reaches from −16444 to
    // 16384, both ends included.
    const std::int32_t exponent =
        pick < 8    ? static_cast<std::int32_t>(random_() % 70) - 16444      // subnormals
        : pick < 14 ? 16384 - static_cast<std::int32_t>(random_() % 4)       // the top
        : pick < 40 ? static_cast<std::int32_t>(random_() % 200) - 100       // near one
                    : static_cast<std::int32_t>(random_() % 32829) - 16444;  // anywhere
    return regular(exponent);
  }

  // A value of the given binade, on the subnormal grid where that is below the normals.
  Extended regular(std::int32_t exponent) {
    // The top bit is set because a regular value is normalised here, subnormals included: these
    // have a lower exponent and zeros in their low bits.
    std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
    const int pick = static_cast<int>(random_() % 4);
    if (pick == 0) {
      // Keeps between 1 and 64 leading bits. A shift of 63 leaves the top bit alone, a power of
      // two.
      significand &= ~std::uint64_t{0} << (random_() % 64);  // few bits: exact results
    }
    return valid(sign(), exponent, significand);
  }

  // A value a few units from `v`, or its neighbour in the binade: ties and cancellations.
  Extended near(Extended v) {
    if (v.kind() != Kind::Regular) {
      return any();
    }
    // Flips only the lowest three bits, so the binade stays that of the exponent. With step 0, the
    // same exponent and the opposite sign, a sum cancels to zero; with an exponent one lower, the
    // last bit of one operand lies half a unit below the other's, which makes ties.
    const std::uint64_t step = random_() % 8;
    return valid((random_() & 1) != 0 ? v.negative() : !v.negative(),
                 v.exponent() - static_cast<std::int32_t>(random_() % 3), v.significand() ^ step);
  }

  std::uint64_t next() { return random_(); }

 private:
  // The value of that binade and significand, its exponent kept in range and its bits on the
  // subnormal grid.
  static Extended valid(bool negative, std::int32_t exponent, std::uint64_t significand) {
    // near() may step below the smallest subnormal's exponent. Raising it first also keeps the
    // shift below at 63 or less, as a shift by 64 would be undefined.
    exponent = std::max<std::int32_t>(exponent, -16444);
    significand |= std::uint64_t{1} << 63;
    if (exponent < -16381) {
      // One bit is lost for each binade below the normals. At −16444 that is 63 bits, and just the
      // top one is left: 2^63 · 2^(−16444 − 64) = 2^-16445.
      const int lost = -16381 - exponent;
      significand = significand >> lost << lost;
    }
    return Extended::regular(negative, exponent, significand);
  }

  bool sign() { return (random_() & 1) != 0; }
  std::mt19937_64 random_;
};

// Faults the reference raised: MPFR's flags after an operation, as the calculator names them.
unsigned referenceFaults() {
  // Only overflow and division by zero are translated. MPFR's underflow, inexact and NaN flags are
  // left out, and the tests mask the invalid-operation fault on the other side to match.
  return (mpfr_overflow_p() != 0 ? calc::kOverflowFault : 0u) |
         (mpfr_divby0_p() != 0 ? calc::kDivisionByZeroFault : 0u);
}

struct BinaryCase {
  const char* why;
  std::function<Extended(Extended, Extended)> ours;
  int (*reference)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
};

class BinaryOperation : public testing::TestWithParam<BinaryCase> {};

// The loop ends at the fifth mismatch, so a broken operation reports a few examples and not a
// million.
TEST_P(BinaryOperation, EqualsTheReferenceBitForBit) {
  constexpr int kCases = 1000000;
  Operands operands(20261215);
  int wrong = 0;
  for (int i = 0; i < kCases && wrong < 5; ++i) {
    const Extended a = operands.any();
    const Extended b = (i % 3 == 0) ? operands.near(a) : operands.any();
    const Reference x(a);
    const Reference y(b);
    Reference expected;
    // Cleared after the operands are built, so that only the operation and its subnormal rounding
    // can leave a flag.
    mpfr_clear_flags();
    expected.finish(GetParam().reference(expected.get(), x.get(), y.get(), MPFR_RNDN));
    // Read before same(), which builds another MPFR number.
    const unsigned expectedFaults = referenceFaults();
    calc::clearBackEndFaultFlags();
    const Extended got = GetParam().ours(a, b);
    const unsigned faults = calc::backEndFaultFlags() & ~calc::kInvalidOperationFault;
    if (!same(got, expected) || faults != expectedFaults) {
      ADD_FAILURE() << GetParam().why << " of " << text(a) << " and " << text(b) << ": "
                    << text(got) << " (faults " << faults << ", expected " << expectedFaults << ")";
      ++wrong;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BinaryOperation,
    testing::Values(BinaryCase{"sum", [](Extended a, Extended b) { return a + b; }, mpfr_add},
                    BinaryCase{"difference", [](Extended a, Extended b) { return a - b; },
                               mpfr_sub},
                    BinaryCase{"product", [](Extended a, Extended b) { return a * b; }, mpfr_mul},
                    BinaryCase{"quotient", [](Extended a, Extended b) { return a / b; }, mpfr_div}),
    caseName<BinaryCase>);

TEST(Comparison, OrdersAsTheReference) {
  Operands operands(7);
  for (int i = 0; i < 1000000; ++i) {
    const Extended a = operands.any();
    // Of ten pairs, five are near one another, one is a value with itself and four are
    // independent. The pair of equals matters for NaN, which must not equal even itself.
    const Extended b = (i % 2 == 0) ? operands.near(a) : (i % 5 == 0 ? a : operands.any());
    const Reference x(a);
    const Reference y(b);
    // MPFR's predicates are false when either side is a NaN and take the two zeros as equal, so
    // the operators are held to both rules.
    ASSERT_EQ(a < b, mpfr_less_p(x.get(), y.get()) != 0) << text(a) << " < " << text(b);
    ASSERT_EQ(a == b, mpfr_equal_p(x.get(), y.get()) != 0) << text(a) << " == " << text(b);
    ASSERT_EQ(a <= b, mpfr_lessequal_p(x.get(), y.get()) != 0) << text(a) << " <= " << text(b);
  }
}

struct UnaryCase {
  const char* why;
  int cases;
  // Draws from the test's own generator, so each case can choose the region where its function is
  // hard.
  std::function<Extended(Operands&)> argument;
  std::function<Extended(Extended)> ours;
  std::function<int(mpfr_ptr, mpfr_srcptr)> reference;
};

class UnaryOperation : public testing::TestWithParam<UnaryCase> {};

TEST_P(UnaryOperation, EqualsTheReferenceBitForBit) {
  Operands operands(1215);
  int wrong = 0;
  for (int i = 0; i < GetParam().cases && wrong < 5; ++i) {
    const Extended a = GetParam().argument(operands);
    const Reference x(a);
    Reference expected;
    mpfr_clear_flags();
    expected.finish(GetParam().reference(expected.get(), x.get()));
    const unsigned expectedFaults = referenceFaults();
    calc::clearBackEndFaultFlags();
    const Extended got = GetParam().ours(a);
    const unsigned faults = calc::backEndFaultFlags() & ~calc::kInvalidOperationFault;
    if (!same(got, expected) || faults != expectedFaults) {
      ADD_FAILURE() << GetParam().why << " of " << text(a) << ": " << text(got) << " (faults "
                    << faults << ", expected " << expectedFaults << ")";
      ++wrong;
    }
  }
}

// |f| ≤ ½ in any binade down to the smallest subnormal, most of them where the exponential
// puts them (2⁻⁶⁴ ≤ |f| ≤ ½).
Extended exponentArgument(Operands& operands) {
  const std::uint64_t pick = operands.next() % 8;
  // One argument in eight takes an exponent from −16444 to −1; the others take 0 to −63.
  const auto exponent = pick == 0 ? static_cast<std::int32_t>(operands.next() % 16444) - 16444
                                  : -static_cast<std::int32_t>(operands.next() % 64);
  const Extended f = operands.regular(exponent);
  // Exponent 0 covers [½, 1), which would pass the limit of ½, so only ½ itself is kept from it,
  // with either sign: 2^63 · 2^-64.
  return exponent == 0 ? Extended::regular(f.negative(), 0, std::uint64_t{1} << 63) : f;
}

// 2⁻⁸ ≤ |f| < ½, where 2^f − 1 is worked out in fixed point, most arguments the exponential
// hands it.
Extended fixedPointArgument(Operands& operands) {
  // Exponents −1 to −7: the first is [¼, ½), the last [2⁻⁸, 2⁻⁷).
  return operands.regular(-static_cast<std::int32_t>(operands.next() % 7) - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnaryOperation,
    testing::Values(
        UnaryCase{"2^f − 1 where the exponential uses it", 1000000, exponentArgument,
                  calc::twoToThePowerMinusOne,
                  [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_exp2m1(r, x, MPFR_RNDN); }},
        UnaryCase{"2^f − 1 in fixed point", 1000000, fixedPointArgument,
                  calc::twoToThePowerMinusOne,
                  [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_exp2m1(r, x, MPFR_RNDN); }},
        UnaryCase{"2^f − 1 anywhere", 20000, [](Operands& o) { return o.any(); },
                  calc::twoToThePowerMinusOne,
                  [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_exp2m1(r, x, MPFR_RNDN); }},
        UnaryCase{"natural logarithm", 100000, [](Operands& o) { return o.any(); },
                  calc::naturalLog,
                  [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_log(r, x, MPFR_RNDN); }},
        UnaryCase{
            "natural logarithm from 1/16 to 2⁶⁴, the colour's temperatures among them", 200000,
            [](Operands& o) {
              // Exponents −3 to 64, thus from 2⁻⁴ up to just below 2⁶⁴. The sign is dropped, as a
              // negative argument would only give NaN.
              return abs(o.regular(static_cast<std::int32_t>(o.next() % 68) - 3));
            },
            calc::naturalLog, [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_log(r, x, MPFR_RNDN); }},
        UnaryCase{"natural logarithm near one", 20000,
                  [](Operands& o) { return abs(o.near(Extended{1})); }, calc::naturalLog,
                  [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_log(r, x, MPFR_RNDN); }},
        UnaryCase{"nearest integer", 1000000, [](Operands& o) { return o.any(); },
                  calc::nearestInteger,
                  [](mpfr_ptr r, mpfr_srcptr x) { return mpfr_roundeven(r, x); }},
        UnaryCase{"next value above", 1000000, [](Operands& o) { return o.any(); }, calc::nextAbove,
                  [](mpfr_ptr r, mpfr_srcptr x) {
                    mpfr_set(r, x, MPFR_RNDN);
                    mpfr_nextabove(r);
                    // Among the subnormals mpfr_nextabove steps by a 64-bit unit, far finer than
                    // their grid. Rounding up carries that step to the next grid point: just above
                    // 2^-16445 becomes 2^-16444. The caller's finish() then finds nothing left to
                    // round.
                    return mpfr_subnormalize(r, 0, MPFR_RNDU);
                  }}),
    caseName<UnaryCase>);

TEST(Scaling, EqualsTheReferenceBitForBit) {
  Operands operands(16445);
  for (int i = 0; i < 1000000; ++i) {
    const Extended v = operands.any();
    // From −33000 to 32999. The format spans 32829 binades, so the ends take even the largest
    // value to zero and the smallest subnormal to infinity.
    const auto n = static_cast<std::int32_t>(operands.next() % 66000) - 33000;
    const Reference x(v);
    Reference expected;
    expected.finish(mpfr_mul_2si(expected.get(), x.get(), n, MPFR_RNDN));
    const Extended got = calc::scaleByPowerOfTwo(v, Extended{n});
    ASSERT_TRUE(same(got, expected)) << text(v) << " · 2^" << n << ": " << text(got);
  }
}

// A double's own bits, and back: exact one way, rounded once the other.
TEST(Conversion, ToAndFromDoublesAsTheReference) {
  Operands operands(53);
  for (int i = 0; i < 1000000; ++i) {
    const std::uint64_t bits = operands.next();
    double d = 0.0;
    // Random bits, not random numbers: the double's subnormals, infinities and NaNs all come up.
    std::memcpy(&d, &bits, sizeof d);
    Reference exact;
    exact.finish(mpfr_set_d(exact.get(), d, MPFR_RNDN));
    ASSERT_TRUE(std::isnan(d) ? calc::isNaN(Extended{d}) : same(Extended{d}, exact)) << d;
    const Extended v = operands.any();
    const double ours = static_cast<double>(v);
    const double expected = mpfr_get_d(Reference(v).get(), MPFR_RNDN);
    // Comparing bytes tells −0 from +0, which == would not; NaNs are set apart because their bits
    // may differ.
    ASSERT_TRUE(std::isnan(expected) ? std::isnan(ours)
                                     : std::memcmp(&ours, &expected, sizeof ours) == 0)
        << text(v) << ": " << ours << ", not " << expected;
  }
}

TEST(Conversion, ToIntegersRoundsToEvenAndRefusesWhatDoesNotFit) {
  Operands operands(64);
  for (int i = 0; i < 1000000; ++i) {
    // Exponents −3 to 66, from fractions that round to zero to values beyond 64 bits.
    const Extended v = operands.regular(static_cast<std::int32_t>(operands.next() % 70) - 3);
    const Reference x(v);
    calc::clearBackEndFaultFlags();
    const std::int64_t got = calc::roundToInteger(v);
    if (mpfr_fits_intmax_p(x.get(), MPFR_RNDN) != 0) {
      ASSERT_EQ(got, static_cast<std::int64_t>(mpfr_get_sj(x.get(), MPFR_RNDN))) << text(v);
      ASSERT_EQ(calc::backEndFaultFlags(), 0u) << text(v);
    } else {
      // The smallest integer is also a proper result, for −2⁶³, so the fault flag alone tells a
      // refusal from an answer.
      ASSERT_EQ(got, std::numeric_limits<std::int64_t>::min()) << text(v);
      ASSERT_EQ(calc::backEndFaultFlags(), calc::kInvalidOperationFault) << text(v);
    }
  }
  // ±(2⁶³ − ½), a tie between 2⁶³ − 1 (odd) and 2⁶³: only −2⁶³ fits.
  const Extended belowTop = Extended::regular(false, 63, ~std::uint64_t{0});
  calc::clearBackEndFaultFlags();
  EXPECT_EQ(calc::roundToInteger(belowTop), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(calc::backEndFaultFlags(), calc::kInvalidOperationFault);
  calc::clearBackEndFaultFlags();
  EXPECT_EQ(calc::roundToInteger(calc::soft::negated(belowTop)),
            std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(calc::backEndFaultFlags(), 0u);
}

// Decimal texts of every length and exponent, and values' digits at every count the calculator
// asks for.
TEST(Decimal, ConstantsAndDigitsAsTheReference) {
  Operands operands(10);
  for (int i = 0; i < 20000; ++i) {
    std::string decimal = (operands.next() & 1) != 0 ? "-" : "";
    const auto digits = 1 + operands.next() % 40;
    for (std::uint64_t d = 0; d < digits; ++d) {
      decimal += static_cast<char>('0' + operands.next() % 10);
      if (d == 0 && digits > 1 && (operands.next() & 1) != 0) {
        decimal += '.';
      }
    }
    const long exponent = static_cast<long>(operands.next() % 9960) - 4980;
    // Seven texts in eight keep the exponent within ±39; the eighth may go as far as −4980 or
    // 4979, past both ends of the format, to zero or infinity.
    decimal += "e" + std::to_string(i % 8 == 0 ? exponent : exponent % 40);
    Reference expected;
    expected.finish(mpfr_set_str(expected.get(), decimal.c_str(), 10, MPFR_RNDN));
    ASSERT_TRUE(same(Extended::fromDecimal(decimal), expected)) << decimal;

    const Extended v =
        abs(i % 8 == 0 ? operands.any()
                       : operands.regular(static_cast<std::int32_t>(operands.next() % 400) - 200));
    // Zeros, infinities and NaNs have no digits to compare, and MPFR's names for the last two
    // would not fit the shortest buffer.
    if (v.kind() != Kind::Regular) {
      continue;
    }
    const int count = 2 + static_cast<int>(operands.next() % 30);
    // Two more than the digits: room for a sign and the terminating zero that mpfr_get_str writes.
    std::string buffer(static_cast<std::size_t>(count) + 2, '\0');
    mpfr_exp_t e = 0;
    mpfr_get_str(buffer.data(), &e, 10, static_cast<std::size_t>(count), Reference(v).get(),
                 MPFR_RNDN);
    const calc::DecimalDigits got = calc::decimalDigits(v, count);
    ASSERT_EQ(got.digits, std::string(buffer.c_str())) << text(v) << " to " << count;
    // MPFR puts the decimal point before the first digit, so 1 has the exponent 1 and 0.05 has −1;
    // decimalDigits must count the same way.
    ASSERT_EQ(got.exponent, e) << text(v) << " to " << count;
  }
}

}  // namespace
