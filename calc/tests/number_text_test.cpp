// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "test_support/case_name.h"

namespace {

// `precision` is the number of significant digits kept and `decimals` the number of places shown
// after the separator. With 4 and 2, 324.83294487 keeps 324.8, and a zero fills the second place:
// "324.80".
struct FixedCase {
  const char* why;
  // The literals need their L suffix. In double, 97.65625 - 1e-15 would round back to 97.65625 and
  // land on the half that the case means to miss.
  long double value;
  int precision;
  int decimals;
  // A string rather than a char, because a separator such as U+066B takes two bytes in UTF-8.
  const char* separator;
  const char* expected;
};

class FixedText : public testing::TestWithParam<FixedCase> {};

TEST_P(FixedText, FormatsAsDisplayed) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(calc::fixedText(c.value, c.precision, c.decimals, c.separator), c.expected) << c.why;
}

// Rounding comes before the choice of form: 9999.5 at four digits becomes 10000, whose five
// integer digits exceed the precision, so it turns into "1E04". Halves go away from zero at the
// kept digits (97.65625 gives 97.6563, then a filled zero), but the 18-digit cases expect ties to
// even. The exponent is padded to `decimals` digits up to four, hence E04 for two and E005 for
// three.
INSTANTIATE_TEST_SUITE_P(
    Cases, FixedText,
    testing::Values(
        FixedCase{"two integer digits, cut", 64.16453232L, 4, 2, ".", "64.16"},
        FixedCase{"below one, rounded up into the second decimal", 0.0567L, 4, 2, ".", "0.06"},
        FixedCase{"three integer digits leave one decimal, zero-filled", 324.83294487L, 4, 2, ".",
                  "324.80"},
        FixedCase{"four integer digits, two filled zeros", 1619.4087L, 4, 2, ".", "1619.00"},
        FixedCase{"more integer digits than precision: scientific", 45927.0L, 4, 2, ".",
                  "4.593E04"},
        FixedCase{"run of nines carries into the scientific form", 9999.5L, 4, 2, ".", "1E04"},
        FixedCase{"nothing kept, next digit rounds up to one unit", 0.006L, 4, 2, ".", "0.01"},
        FixedCase{"nothing kept, next digit cuts to zero", 0.004L, 4, 2, ".", "0.00"},
        FixedCase{"too small for the decimals: zero", 0.0006L, 6, 1, ".", "0.0"},
        FixedCase{"exact zero", 0.0L, 6, 5, ".", "0.00000"},
        FixedCase{"negative value", -1.5L, 6, 2, ".", "-1.50"},
        FixedCase{"negative value rounding to zero loses its sign", -0.001L, 6, 2, ".", "0.00"},
        FixedCase{"exact half of the kept digits goes away from zero", 97.65625L, 6, 5, ".",
                  "97.65630"},
        FixedCase{"just below the half, beyond the 18th digit, goes down", 97.65625L - 1e-15L, 6, 5,
                  ".", "97.65620"},
        FixedCase{"18-digit expansion ties to even", 1000000000000000025.0L, 18, 0, ".",
                  "1.00000000000000002E18"},
        FixedCase{"18-digit expansion, odd neighbour rounds up", 1000000000000000035.0L, 18, 0, ".",
                  "1.00000000000000004E18"},
        FixedCase{"exponent padded to the decimals", 123456.0L, 2, 3, ".", "1.2E005"},
        FixedCase{"no exponent padding above four decimals", 123456.0L, 2, 5, ".", "1.2E5"},
        FixedCase{"precision below two is clamped to two", 1234.5L, 1, 0, ".", "1.2E3"},
        FixedCase{"no decimals, no separator", 7.6L, 6, 0, ".", "8"},
        FixedCase{"comma separator, fixed form", 64.16453232L, 4, 2, ",", "64,16"},
        FixedCase{"comma separator, scientific form", 45927.0L, 4, 2, ",", "4,593E04"},
        FixedCase{"multi-byte separator", 0.5L, 6, 5, "\u066B", "0\u066B50000"}),
    caseName<FixedCase>);

// Carries no precision, as the test asks for three digits throughout.
struct SignificantCase {
  const char* why;
  long double value;
  const char* separator;
  const char* expected;
};

class SignificantText : public testing::TestWithParam<SignificantCase> {};

TEST_P(SignificantText, ThreeDigitsPlainOrAsAPowerOfTen) {
  const SignificantCase& c = GetParam();
  EXPECT_EQ(calc::significantText(c.value, 3, c.separator), c.expected) << c.why;
}

// The form depends on the rounded value: 99.96 becomes 100 and stays plain, while 999.6 becomes
// 1000 and must read "1.00 × 10³". At the low end 0.0012 is still plain and 0.000999 is not. The
// 1.87e-610 case would be zero if the value passed through a double.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignificantText,
    testing::Values(
        SignificantCase{"two integer digits and one decimal", 84.3449L, ".", "84.3"},
        SignificantCase{"hundred without decimals", 99.96L, ".", "100"},
        SignificantCase{"trailing zero is significant and kept", 1.2L, ".", "1.20"},
        SignificantCase{"smallest plain value keeps its leading zeros", 0.0012L, ".", "0.00120"},
        SignificantCase{"below a thousandth: power of ten", 0.000999L, ".", "9.99 × 10⁻⁴"},
        SignificantCase{"rounding up to a thousand takes the power form", 999.6L, ".",
                        "1.00 × 10³"},
        SignificantCase{"large value", 84266.48L, ".", "8.43 × 10⁴"},
        SignificantCase{"tiny value far below the double range", 1.87e-610L, ".", "1.87 × 10⁻⁶¹⁰"},
        SignificantCase{"ties go to even on the exact value", 0.125L, ".", "0.125"},
        SignificantCase{"comma separator", 84.3449L, ",", "84,3"},
        SignificantCase{"comma separator in the power form", 84266.48L, ",", "8,43 × 10⁴"},
        SignificantCase{"zero", 0.0L, ".", "0"}),
    caseName<SignificantCase>);

// Ten digits means one before the point and nine after, so 84266.48418699 rounds to
// 8.426648419e+04. Trailing zeros stay, and the exponent has at least two digits, growing to three
// for -610.
TEST(FileNumberText, TenSignificantDigitsInScientificNotation) {
  EXPECT_EQ(calc::fileNumberText(84266.48418699L), "8.426648419e+04");
  EXPECT_EQ(calc::fileNumberText(0.1L), "1.000000000e-01");
  EXPECT_EQ(calc::fileNumberText(1.87e-610L), "1.870000000e-610");
  EXPECT_EQ(calc::fileNumberText(3.0L), "3.000000000e+00");
}

TEST(DecText, PlainDigitsWithSign) {
  EXPECT_EQ(calc::decText(5800), "5800");
  EXPECT_EQ(calc::decText(0), "0");
  EXPECT_EQ(calc::decText(-1598743), "-1598743");
}

// Differs from fixedText, which takes a half of its kept digits away from zero: here 4.5 goes down
// to 4 and 5.5 goes up to 6.
TEST(RoundToInteger, HalvesGoToEven) {
  EXPECT_EQ(calc::roundToInteger(4.5L), 4);
  EXPECT_EQ(calc::roundToInteger(5.5L), 6);
  EXPECT_EQ(calc::roundToInteger(-2.5L), -2);
  // Just above the half, so it must go up. As a double the literal would be exactly 2.5 and round
  // to 2, which makes this a check that full precision is kept.
  EXPECT_EQ(calc::roundToInteger(2.5000000000000001L), 3);
}

}  // namespace
