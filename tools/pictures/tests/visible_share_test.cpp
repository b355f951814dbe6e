// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The visible share plotted on the information sheet, against the shares that the program's
// own rectangle sum gives at the presets and the ends of the range. The chart integrates with
// Simpson's rule and the measured radiation constant, so the two agree to well within 1 %.

#include "visible_share.h"

#include <gtest/gtest.h>

namespace {

struct ShareCase {
  const char* why;
  double kelvin;
  double percent;
};

void PrintTo(const ShareCase& share, std::ostream* out) { *out << share.why; }

class VisibleShareTest : public ::testing::TestWithParam<ShareCase> {};

TEST_P(VisibleShareTest, MatchesTheProgramsShareWithinOnePercent) {
  const ShareCase& share = GetParam();
  EXPECT_NEAR(pictures::visibleShare(share.kelvin) * 100, share.percent, share.percent / 100);
}

INSTANTIATE_TEST_SUITE_P(
    Range, VisibleShareTest,
    ::testing::Values(ShareCase{"CoolestBodyBarelyVisible", 1000, 6.0e-4},
                      ShareCase{"LightBulb", 2500, 4.85}, ShareCase{"ProximaCentauri", 3040, 11.4},
                      ShareCase{"Sun", 5800, 43.9}, ShareCase{"NearTheMaximum", 7040, 46.8},
                      ShareCase{"Regulus", 13000, 28.4},
                      ShareCase{"HottestBodyMostlyUltraviolet", 30000, 5.22}),
    [](const ::testing::TestParamInfo<ShareCase>& row) { return std::string(row.param.why); });

TEST(VisibleShareMaximumTest, LiesBetween6500And7500Kelvin) {
  const double nearMaximum = pictures::visibleShare(7000);
  EXPECT_GT(nearMaximum, pictures::visibleShare(6500));
  EXPECT_GT(nearMaximum, pictures::visibleShare(7500));
}

}  // namespace
