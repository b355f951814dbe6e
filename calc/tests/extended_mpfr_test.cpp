// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later
//
// The software back-end's own shortcut for 2^f − 1 against MPFR's correctly rounded
// mpfr_exp2m1, on arguments spread over every binade the exponential hands it.

// clang-format off
#include <cstdint>  // first: mpfr.h declares its intmax_t functions only after it
#include <mpfr.h>
// clang-format on

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "calc/extended.h"
#include "test_support/case_name.h"

namespace {

using calc::Extended;

constexpr int kPrecision = 64;  // [bits]
constexpr int kDigits = 30;     // decimal digits that tell two 64-bit values apart
constexpr int kCases = 50000;

// A random 64-bit value of magnitude in [2^−(binades+1), ½), either sign, with its decimal text.
std::string randomArgument(std::mt19937_64& random, int binades) {
  mpfr_t f;
  mpfr_init2(f, kPrecision);
  const std::uint64_t bits = random() | (std::uint64_t{1} << 63);
  mpfr_set_uj_2exp(f, bits, -65 - static_cast<long>(random() % static_cast<unsigned>(binades)),
                   MPFR_RNDN);
  if ((random() & 1) != 0) {
    mpfr_neg(f, f, MPFR_RNDN);
  }
  char text[64];
  mpfr_snprintf(text, sizeof text, "%.40Re", f);  // 41 digits: read back exactly
  mpfr_clear(f);
  return text;
}

// 2^f − 1 as sign, 30 significant digits and exponent: enough to tell 64-bit values apart.
std::string correctlyRounded(const std::string& argument) {
  mpfr_t f;
  mpfr_t r;
  mpfr_init2(f, kPrecision);
  mpfr_init2(r, kPrecision);
  mpfr_set_str(f, argument.c_str(), 10, MPFR_RNDN);
  mpfr_exp2m1(r, f, MPFR_RNDN);
  mpfr_exp_t exponent = 0;
  char digits[kDigits + 2];
  mpfr_get_str(digits, &exponent, 10, kDigits, r, MPFR_RNDN);
  mpfr_clears(f, r, static_cast<mpfr_ptr>(nullptr));
  return std::string(digits) + "e" + std::to_string(exponent);
}

std::string ours(const std::string& argument) {
  const Extended r = calc::twoToThePowerMinusOne(Extended::fromDecimal(argument));
  const calc::DecimalDigits d = calc::decimalDigits(calc::abs(r), kDigits);
  return (calc::signBit(r) ? "-" : "") + d.digits + "e" + std::to_string(d.exponent);
}

struct Spread {
  const char* why;
  int binades;
};

class TwoToThePowerMinusOne : public testing::TestWithParam<Spread> {};

TEST_P(TwoToThePowerMinusOne, EqualsMpfrCorrectlyRounded) {
  std::mt19937_64 random(20261214);
  int wrong = 0;
  for (int i = 0; i < kCases && wrong < 5; ++i) {
    const std::string f = randomArgument(random, GetParam().binades);
    const std::string expected = correctlyRounded(f);
    const std::string got = ours(f);
    if (got != expected) {
      ADD_FAILURE() << "2^f − 1 for f = " << f << ": " << got << ", not " << expected;
      ++wrong;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TwoToThePowerMinusOne,
                         testing::Values(Spread{"the top binades, where the table is used", 3},
                                         Spread{"down to the doubles limit", 880},
                                         Spread{"below it, MPFR alone", 2000}),
                         caseName<Spread>);

}  // namespace
