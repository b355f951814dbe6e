// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_support/case_name.h"

namespace {

struct FixedCase {
  const char* why;
  const char* value;  // decimal, taken as the nearest extended value
  int precision;
  int decimals;
  const char* separator;
  const char* expected;
};

class FixedText : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedText, FormatsAsDisplayed) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(
      calc::fixedText(calc::Extended::fromDecimal(c.value), c.precision, c.decimals, c.separator),
      c.expected)
      << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedText,
    testing::Values(
        FixedCase{"two integer digits, cut", "64.16453232", 4, 2, ".", "64.16"},
        FixedCase{"below one, rounded up into the second decimal", "0.0567", 4, 2, ".", "0.06"},
        FixedCase{"three integer digits leave one decimal, zero-filled", "324.83294487", 4, 2, ".",
                  "324.80"},
        FixedCase{"four integer digits, two filled zeros", "1619.4087", 4, 2, ".", "1619.00"},
        FixedCase{"more integer digits than precision: scientific", "45927.0", 4, 2, ".",
                  "4.593E04"},
        FixedCase{"run of nines carries into the scientific form", "9999.5", 4, 2, ".", "1E04"},
        FixedCase{"nothing kept, next digit rounds up to one unit", "0.006", 4, 2, ".", "0.01"},
        FixedCase{"nothing kept, next digit cuts to zero", "0.004", 4, 2, ".", "0.00"},
        FixedCase{"too small for the decimals: zero", "0.0006", 6, 1, ".", "0.0"},
        FixedCase{"exact zero", "0.0", 6, 5, ".", "0.00000"},
        FixedCase{"negative value", "-1.5", 6, 2, ".", "-1.50"},
        FixedCase{"negative value rounding to zero loses its sign", "-0.001", 6, 2, ".", "0.00"},
        FixedCase{"exact half of the kept digits goes away from zero", "97.65625", 6, 5, ".",
                  "97.65630"},
        FixedCase{"just below the half, beyond the 18th digit, goes down", "97.656249999999999", 6,
                  5, ".", "97.65620"},
        FixedCase{"18-digit expansion ties to even", "1000000000000000025.0", 18, 0, ".",
                  "1.00000000000000002E18"},
        FixedCase{"18-digit expansion, odd neighbour rounds up", "1000000000000000035.0", 18, 0,
                  ".", "1.00000000000000004E18"},
        FixedCase{"exponent padded to the decimals", "123456.0", 2, 3, ".", "1.2E005"},
        FixedCase{"no exponent padding above four decimals", "123456.0", 2, 5, ".", "1.2E5"},
        FixedCase{"precision below two is clamped to two", "1234.5", 1, 0, ".", "1.2E3"},
        FixedCase{"no decimals, no separator", "7.6", 6, 0, ".", "8"},
        FixedCase{"comma separator, fixed form", "64.16453232", 4, 2, ",", "64,16"},
        FixedCase{"comma separator, scientific form", "45927.0", 4, 2, ",", "4,593E04"},
        FixedCase{"multi-byte separator", "0.5", 6, 5, "\u066B", "0\u066B50000"}),
    caseName<FixedCase>);

struct SignificantCase {
  const char* why;
  const char* value;  // decimal
  const char* separator;
  const char* expected;
};

class SignificantText : public testing::TestWithParam<SignificantCase> {};

TEST_P(SignificantText, ThreeDigitsPlainOrAsAPowerOfTen) {
  const SignificantCase& c = GetParam();
  EXPECT_EQ(calc::significantText(calc::Extended::fromDecimal(c.value), 3, c.separator), c.expected)
      << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignificantText,
    testing::Values(
        SignificantCase{"two integer digits and one decimal", "84.3449", ".", "84.3"},
        SignificantCase{"hundred without decimals", "99.96", ".", "100"},
        SignificantCase{"trailing zero is significant and kept", "1.2", ".", "1.20"},
        SignificantCase{"smallest plain value keeps its leading zeros", "0.0012", ".", "0.00120"},
        SignificantCase{"below a thousandth: power of ten", "0.000999", ".", "9.99 × 10⁻⁴"},
        SignificantCase{"rounding up to a thousand takes the power form", "999.6", ".",
                        "1.00 × 10³"},
        SignificantCase{"large value", "84266.48", ".", "8.43 × 10⁴"},
        SignificantCase{"tiny value far below the double range", "1.87e-610", ".", "1.87 × 10⁻⁶¹⁰"},
        SignificantCase{"ties go to even on the exact value", "0.125", ".", "0.125"},
        SignificantCase{"comma separator", "84.3449", ",", "84,3"},
        SignificantCase{"comma separator in the power form", "84266.48", ",", "8,43 × 10⁴"},
        SignificantCase{"zero", "0.0", ".", "0"}),
    caseName<SignificantCase>);

TEST(FileNumberText, TenSignificantDigitsInScientificNotation) {
  EXPECT_EQ(calc::fileNumberText(calc::Extended::fromDecimal("84266.48418699")), "8.426648419e+04");
  EXPECT_EQ(calc::fileNumberText(calc::Extended::fromDecimal("0.1")), "1.000000000e-01");
  EXPECT_EQ(calc::fileNumberText(calc::Extended::fromDecimal("1.87e-610")), "1.870000000e-610");
  EXPECT_EQ(calc::fileNumberText(calc::Extended::fromDecimal("3.0")), "3.000000000e+00");
}

TEST(DecText, PlainDigitsWithSign) {
  EXPECT_EQ(calc::decText(5800), "5800");
  EXPECT_EQ(calc::decText(0), "0");
  EXPECT_EQ(calc::decText(-1598743), "-1598743");
}

TEST(RoundToInteger, HalvesGoToEven) {
  const auto round = [](const char* v) {
    return calc::roundToInteger(calc::Extended::fromDecimal(v));
  };
  EXPECT_EQ(round("4.5"), 4);
  EXPECT_EQ(round("5.5"), 6);
  EXPECT_EQ(round("-2.5"), -2);
  EXPECT_EQ(round("2.5000000000000001"), 3);
}

}  // namespace
