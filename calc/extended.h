// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The calculator's extended values and the arithmetic built on them.
//
// `Extended` is a binary floating-point number with a 64-bit significand and the x87
// extended exponent range (15-bit exponent, subnormals down to 2⁻¹⁶⁴⁴⁵); every operation
// rounds its exact result once, to nearest with ties to even. Every displayed digit follows
// from this arithmetic, so the back-ends must agree:
//   - VARELDO_EXTENDED_X87: `long double` where it is the x87 extended format (fast);
//   - VARELDO_EXTENDED_SOFT: standard C++ on 64- and 128-bit integers, on any processor.
// CMake chooses one (cmake/ExtendedBackend.cmake) and names it in its output.
// + − × ÷, the conversions and the decimal constants give the same bits on both. 2^f − 1 and
// ln are correctly rounded on the portable back-end; the x87 instructions (f2xm1, fyl2x) come
// within one unit in the last place and miss the correctly rounded value for a few percent of
// arguments. The state table (tools/state_table) compares every text, colour and curve point
// the window can show and finds that none depends on such a difference.
//
// Each back-end provides, with the same meaning:
//   Extended{int32}, Extended{double}, Extended{float}    exact
//   Extended::fromDecimal("1.3806e-23")                  the nearest value to the decimal
//   + − × ÷, comparisons, static_cast<double>            IEEE semantics at this format
//   nearestInteger(y)             y rounded to an integer, ties to even, as an Extended
//   twoToThePowerMinusOne(f)      2^f − 1 for |f| ≤ ½
//   scaleByPowerOfTwo(r, n)       r · 2^n for an integral n
//   naturalLog(x), nextAbove(x), roundToInteger(x) (to int64, ties to even)
//   isNaN, isInfinite, signBit, abs, decimalDigits(magnitude, count)
//   clearBackEndFaultFlags(), backEndFaultFlags(): faults that the back-end records beside the
//   processor's floating-point status flags.

#include <cstdint>
#include <limits>
#include <string>

static_assert(std::numeric_limits<double>::digits == 53, "double must be IEEE binary64");
static_assert(std::numeric_limits<float>::digits == 24, "float must be IEEE binary32");

namespace calc {

// |v| = 0.d₁d₂…dₙ · 10^exponent, the exact value rounded to n significant digits, ties to even.
struct DecimalDigits {
  std::string digits;  // d₁…dₙ
  int exponent = 0;
};

// Floating-point events that the calculator treats as faults; underflow and inexact results
// are ordinary.
enum FaultFlag : unsigned {
  kOverflowFault = 1u,
  kDivisionByZeroFault = 2u,
  kInvalidOperationFault = 4u,
};

}  // namespace calc

#if defined(VARELDO_EXTENDED_X87)
#include "calc/extended_x87.h"
#elif defined(VARELDO_EXTENDED_SOFT)
#include "calc/extended_soft.h"
#else
#error "No extended arithmetic back-end chosen: configure the project with CMake."
#endif

namespace calc {

// e^x formed as 2^(x·log₂e): y = x·log₂e rounded to extended, n = y rounded to the
// nearest integer (ties to even), 2^(y − n) in extended precision, scaled by 2^n.
// Overflows (kOverflowFault, result +inf) once x·log₂e reaches 16384.
Extended extendedExp(Extended x);

// Natural logarithm, one rounding to extended.
Extended extendedLn(Extended x);

// t^y for t > 0, formed as e^(y · ln t).
Extended extendedPow(Extended t, Extended y);

// Forgets the faults raised so far.
void clearFaultFlags();

// The FaultFlag bits raised since the last clearFaultFlags.
unsigned raisedFaultFlags();

}  // namespace calc
