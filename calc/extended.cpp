// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/extended.h"

#include <cfenv>

namespace calc {

namespace {

// The processor's status flags, where it has them (WebAssembly has none: its back-end records
// every fault itself).
#if defined(FE_OVERFLOW) && defined(FE_DIVBYZERO) && defined(FE_INVALID)
constexpr int kOverflow = FE_OVERFLOW;
constexpr int kDivisionByZero = FE_DIVBYZERO;
constexpr int kInvalid = FE_INVALID;
#else
// Zero masks turn off the hardware half: clearFaultFlags skips its fenv call and every mask test
// in raisedFaultFlags is false.
constexpr int kOverflow = 0;
constexpr int kDivisionByZero = 0;
constexpr int kInvalid = 0;
#endif
constexpr int kHardwareFaults = kOverflow | kDivisionByZero | kInvalid;

const Extended kOne{1};
const Extended kLog2E = Extended::fromDecimal("1.4426950408889634073599246810018921");  // log₂e

}  // namespace

// Computes e^x as 2^(x·log₂e), split into a whole power n and a remainder of at most about one
// half: x = 10 gives y ≈ 14.427, n = 14 and remainder 0.427.
[[gnu::flatten]] Extended extendedExp(Extended x) {
  const Extended y = x * kLog2E;
  const Extended n = nearestInteger(y);
  return scaleByPowerOfTwo(twoToThePowerMinusOne(y - n) + kOne, n);
}

Extended extendedLn(Extended x) { return naturalLog(x); }

Extended extendedPow(Extended t, Extended y) { return extendedExp(y * extendedLn(t)); }

// Status flags stay set until cleared, so without this call before a computation an earlier fault
// would be blamed on it.
void clearFaultFlags() {
  if constexpr (kHardwareFaults != 0) {
    std::feclearexcept(kHardwareFaults);
  }
  clearBackEndFaultFlags();
}

unsigned raisedFaultFlags() {
  const int raised = kHardwareFaults != 0 ? std::fetestexcept(kHardwareFaults) : 0;
  // Platform bit values differ, so each is translated to the calculator's own bit before the back
  // end's record is merged in.
  return ((raised & kOverflow) != 0 ? kOverflowFault : 0u) |
         ((raised & kDivisionByZero) != 0 ? kDivisionByZeroFault : 0u) |
         ((raised & kInvalid) != 0 ? kInvalidOperationFault : 0u) | backEndFaultFlags();
}

}  // namespace calc
