// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Extended-precision building blocks of the calculator.
//
// Every value the calculator shows follows from 80-bit x87 arithmetic: a 64-bit
// mantissa, round to nearest with ties to even. The build refuses targets where
// `long double` is anything else, because the texts and pixel positions would change.

#include <cfloat>
#include <limits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit x87 extended format (64-bit mantissa); "
              "this target's long double differs, and every displayed digit depends on it");
static_assert(std::numeric_limits<long double>::max_exponent == 16384,
              "long double must have the x87 extended exponent range");
static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE binary64");
static_assert(std::numeric_limits<float>::digits == 24, "float must be IEEE binary32");

namespace calc {

// e^x formed as 2^(x·log₂e): y = x·log₂e rounded to extended, n = y rounded to the
// nearest integer (ties to even), 2^(y − n) in extended precision, scaled by 2^n.
// Overflows (FE_OVERFLOW, result +inf) once x·log₂e reaches 16384.
long double extendedExp(long double x);

// Natural logarithm formed as ln 2 · log₂ x with one rounding to extended.
long double extendedLn(long double x);

// t^y for t > 0, formed as e^(y · ln t).
long double extendedPow(long double t, long double y);

}  // namespace calc
