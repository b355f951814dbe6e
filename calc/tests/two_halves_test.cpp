// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Work split over two threads: both halves run, the second on the helper thread where the
// machine has two cores, and each half's faults reach the caller.

#include "calc/two_halves.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "calc/extended.h"

namespace {

using calc::Extended;

// Keeps the compiler from folding or dropping a computation whose flags matter.
void keep(Extended v) { asm volatile("" : : "g"(&v) : "memory"); }

TEST(TwoHalves, BothHalvesRunTheSecondBesideTheCaller) {
  std::vector<int> values(1000, 0);
  std::thread::id second;
  for (int round = 0; round < 3; ++round) {
    calc::runInTwoHalves(
        [&] {
          for (std::size_t i = 0; i < 500; ++i) {
            values[i] += 1;
          }
        },
        [&] {
          second = std::this_thread::get_id();
          for (std::size_t i = 500; i < 1000; ++i) {
            values[i] += 2;
          }
        });
  }
  EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 500), std::vector<int>(500, 3));
  EXPECT_EQ(std::vector<int>(values.begin() + 500, values.end()), std::vector<int>(500, 6));
  if (std::thread::hardware_concurrency() >= 2) {
    EXPECT_NE(second, std::this_thread::get_id());
  }
}

TEST(TwoHalves, EachHalfsFaultsReachTheCaller) {
  struct Case {
    std::string why;
    bool firstDividesByZero;
    bool secondDividesByZero;
  };
  const std::vector<Case> cases{{"a fault in the first half stays raised here", true, false},
                                {"a fault in the second half is returned", false, true},
                                {"no fault", false, false}};
  const auto half = [](bool dividesByZero) {
    return [dividesByZero] { keep(Extended{1} / Extended{dividesByZero ? 0 : 2}); };
  };
  for (const Case& c : cases) {
    calc::clearFaultFlags();
    const unsigned returned =
        calc::runInTwoHalves(half(c.firstDividesByZero), half(c.secondDividesByZero));
    const unsigned here = calc::raisedFaultFlags();
    EXPECT_EQ(here | returned,
              c.firstDividesByZero || c.secondDividesByZero ? calc::kDivisionByZeroFault : 0u)
        << c.why;
    if (std::thread::hardware_concurrency() >= 2) {
      EXPECT_EQ(returned, c.secondDividesByZero ? calc::kDivisionByZeroFault : 0u) << c.why;
      EXPECT_EQ(here, c.firstDividesByZero ? calc::kDivisionByZeroFault : 0u) << c.why;
    }
  }
}

}  // namespace
