// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/extended.h"

#include <cfenv>

namespace calc {

namespace {

constexpr int kHardwareFaults = FE_OVERFLOW | FE_DIVBYZERO | FE_INVALID;

const Extended kLog2E = Extended::fromDecimal("1.4426950408889634073599246810018921");  // log₂e

}  // namespace

Extended extendedExp(Extended x) {
  const Extended y = x * kLog2E;
  const Extended n = nearestInteger(y);
  return scaleByPowerOfTwo(twoToThePowerMinusOne(y - n) + Extended{1}, n);
}

Extended extendedLn(Extended x) { return naturalLog(x); }

Extended extendedPow(Extended t, Extended y) { return extendedExp(y * extendedLn(t)); }

void clearFaultFlags() {
  std::feclearexcept(kHardwareFaults);
  clearBackEndFaultFlags();
}

unsigned raisedFaultFlags() {
  const int raised = std::fetestexcept(kHardwareFaults);
  return ((raised & FE_OVERFLOW) != 0 ? kOverflowFault : 0u) |
         ((raised & FE_DIVBYZERO) != 0 ? kDivisionByZeroFault : 0u) |
         ((raised & FE_INVALID) != 0 ? kInvalidOperationFault : 0u) | backEndFaultFlags();
}

}  // namespace calc
