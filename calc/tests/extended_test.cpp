// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// What every back-end of Extended must share with the x87 extended format: one rounding to a
// 64-bit significand, ties to even, the exponent range with its subnormals, correctly rounded
// decimal constants, and the same faults. Expected values are worked out by hand in powers
// of two.

#include "calc/extended.h"

#include <gtest/gtest.h>

#include <functional>

#include "test_support/case_name.h"
#include "test_support/keep_value.h"

namespace {

using calc::Extended;

// Checks single results and fault flags of Extended against values built from exact powers of two,
// with no reference library. Each table row holds functions, not values, so the arithmetic runs
// inside its test: Rounding compares two computed values, and Faults clears the flags, runs one
// computation and reads them. power() gives 2^n down to the smallest subnormal, 2^-16445, and the
// expected values rest on its being exact.
Extended power(int n) { return calc::scaleByPowerOfTwo(Extended{1}, Extended{n}); }

struct ValueCase {
  const char* why;
  std::function<Extended()> compute;
  std::function<Extended()> expected;
};

class Rounding : public testing::TestWithParam<ValueCase> {};

// Equality ignores the sign of a zero, so the row that rounds to zero does not check it.
TEST_P(Rounding, GivesTheX87Value) {
  EXPECT_TRUE(GetParam().compute() == GetParam().expected()) << GetParam().why;
}

// The unit above 1 is 2^-63. So 1 + 2^-64 lies half a unit up and returns to 1, while 1 + 3 ·
// 2^-64 lies one and a half units up, between an odd and an even last bit, and goes to two units,
// 1 + 2^-62.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rounding,
    testing::Values(
        ValueCase{"a tie below an even last bit rounds down",
                  [] { return Extended{1} + power(-64); }, [] { return Extended{1}; }},
        ValueCase{"a tie below an odd last bit rounds up to even",
                  [] { return Extended{1} + Extended{3} * power(-64); },
                  [] { return Extended{1} + power(-62); }},
        ValueCase{"a subnormal product keeps only the bits above 2^-16445",
                  [] { return (Extended{1} + power(-63)) * power(-16400); },
                  [] { return power(-16400); }},
        ValueCase{"half the smallest subnormal is a tie that goes to zero",
                  [] { return power(-16445) / Extended{2}; }, [] { return Extended{0}; }},
        ValueCase{"one and a half of the smallest subnormal ties up to two of it",
                  [] { return power(-16445) * Extended::fromDecimal("1.5"); },
                  [] { return power(-16444); }},
        ValueCase{"0.1 is 0xCCCCCCCCCCCCCCCD · 2^-67, rounded up in its last bit",
                  [] { return Extended::fromDecimal("0.1"); },
                  [] {
                    // The two 32-bit halves, 0xCCCCCCCC and 0xCCCCCCCD, are exact as doubles and
                    // together fill the 64 bits, so nothing is rounded on the way to the expected
                    // value.
                    return (Extended{3435973836.0} * power(32) + Extended{3435973837.0}) *
                           power(-67);
                  }},
        ValueCase{"one unit above 1 is 2^-63", [] { return calc::nextAbove(Extended{1}); },
                  [] { return Extended{1} + power(-63); }}),
    caseName<ValueCase>);

struct FaultCase {
  const char* why;
  std::function<void()> compute;
  unsigned expected;
};

class Faults : public testing::TestWithParam<FaultCase> {};

// The whole set of flags is compared, so a second fault beside the expected one fails as well:
// zero divided by zero must not also report a division by zero.
TEST_P(Faults, RaiseTheirFlagAlone) {
  calc::clearFaultFlags();
  GetParam().compute();
  EXPECT_EQ(calc::raisedFaultFlags(), GetParam().expected) << GetParam().why;
}

// The overflow rows sit right at the limits: 2^16383 · 2 is 2^16384, the first power of two beyond
// the format, and 2^1024 the first beyond a double. In the last row a third of the smallest
// subnormal rounds to zero and must leave no flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, Faults,
    testing::Values(
        FaultCase{"the largest binade doubled overflows", [] { keep(power(16383) * Extended{2}); },
                  calc::kOverflowFault},
        FaultCase{"a value beyond the double range overflows the double",
                  [] { keep(static_cast<double>(power(1024))); }, calc::kOverflowFault},
        FaultCase{"one divided by zero", [] { keep(Extended{1} / Extended{0}); },
                  calc::kDivisionByZeroFault},
        FaultCase{"zero divided by zero", [] { keep(Extended{0} / Extended{0}); },
                  calc::kInvalidOperationFault},
        FaultCase{"logarithm of a negative number", [] { keep(calc::naturalLog(Extended{-1})); },
                  calc::kInvalidOperationFault},
        FaultCase{"underflow is ordinary", [] { keep(power(-16445) / Extended{3}); }, 0u}),
    caseName<FaultCase>);

}  // namespace
