// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/extended.h"

#include <cmath>

namespace calc {

namespace {

constexpr long double kLog2E = 1.4426950408889634073599246810018921L;  // log₂e, nearest extended

// The x87 instructions below are the extended-precision primitives the exponential is
// built from; the build accepts x86 targets only.
#if !defined(__x86_64__) && !defined(__i386__)
#error "The calculator needs the x87 floating-point unit."
#endif

// Nearest integer, ties to even (the default rounding mode), as an extended value.
long double roundToEven(long double y) {
  long double n;
  asm("frndint" : "=t"(n) : "0"(y));
  return n;
}

// 2^f − 1 for |f| ≤ ½, in extended precision.
long double powerOfTwoMinusOne(long double f) {
  long double r;
  asm("f2xm1" : "=t"(r) : "0"(f));
  return r;
}

// r · 2^n for an integral n; overflow and underflow raise their flags as a product would.
long double scaleByPowerOfTwo(long double r, long double n) {
  long double scaled;
  asm("fscale" : "=t"(scaled) : "0"(r), "u"(n));
  return scaled;
}

}  // namespace

long double extendedExp(long double x) {
  const long double y = x * kLog2E;
  const long double n = roundToEven(y);
  return scaleByPowerOfTwo(powerOfTwoMinusOne(y - n) + 1.0L, n);
}

long double extendedLn(long double x) {
  // The x87 logarithm computes ln 2 · log₂ x with a single rounding.
  return std::log(x);
}

long double extendedPow(long double t, long double y) { return extendedExp(y * extendedLn(t)); }

}  // namespace calc
