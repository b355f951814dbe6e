// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/overall_color.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "test_support/case_name.h"

namespace {

// Compares the packed colour as a whole. Red is the lowest byte, so 0x000043FF at 1000 K means red
// 255, green 67 and blue 0.
struct ColorCase {
  const char* why;
  std::int32_t temperature;  // [K]
  std::uint32_t expected;    // 0x00BBGGRR
};

class OverallColor : public testing::TestWithParam<ColorCase> {};

TEST_P(OverallColor, MatchesTable) {
  const ColorCase& c = GetParam();
  // Printed in hex because the channels can be read off two digits at a time, unlike in the
  // decimal values of the assertion.
  EXPECT_EQ(calc::overallColor(c.temperature), c.expected)
      << c.why << std::hex << " got 0x" << calc::overallColor(c.temperature);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverallColor,
    testing::Values(ColorCase{"lowest: red from the log branch, limited", 1000, 0x000043FF},
                    ColorCase{"light bulb", 2500, 0x00479FFF},
                    ColorCase{"red dwarf", 3040, 0x006DB3FF}, ColorCase{"sun", 5800, 0x00EAF3FF},
                    ColorCase{"green threshold is strict: log branch gives white", 6500,
                              0x00FFFFFF},
                    ColorCase{"green power branch just above the threshold", 6510, 0x00FFFBFF},
                    ColorCase{"hot star", 13000, 0x00FFD0BA},
                    ColorCase{"highest", 30000, 0x00FFBF9F}),
    caseName<ColorCase>);

// Isolates one channel, so a rounding or limiting edge can be stated without working out the other
// two.
struct ChannelCase {
  const char* why;
  std::int32_t temperature;  // [K]
  int shift;                 // 0 red, 8 green, 16 blue
  std::uint32_t expected;
};

class OverallColorChannel : public testing::TestWithParam<ChannelCase> {};

TEST_P(OverallColorChannel, EdgeOfRange) {
  const ChannelCase& c = GetParam();
  // The shift brings the channel to the lowest byte and the mask drops those above: 0x00EAF3FF
  // shifted by 8 is 0xEAF3, masked 0xF3.
  EXPECT_EQ((calc::overallColor(c.temperature) >> c.shift) & 0xFFu, c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OverallColorChannel,
    testing::Values(ChannelCase{"red power branch far above 255 is limited", 1010, 0, 255},
                    ChannelCase{"blue still negative", 1740, 16, 0},
                    ChannelCase{"blue first positive", 1750, 16, 1},
                    ChannelCase{"blue rounds up to 255 before the limit", 6450, 16, 255},
                    ChannelCase{"red just below 255 rounds up", 6520, 0, 255},
                    ChannelCase{"red rounds down", 6530, 0, 254}),
    caseName<ChannelCase>);

// An independent evaluation in double precision through pow and log; at no whole kelvin
// does a channel lie near enough to a half for the two to round differently.
std::uint32_t referenceChannel(double raw) {
  // Limiting must come before the conversion: at 1000 K the blue formula gives about -107, and
  // converting a negative double to an unsigned type is undefined.
  const double limited = std::fmin(std::fmax(raw, 0.0), 255.0);
  return static_cast<std::uint32_t>(std::floor(limited + 0.5));
}

std::uint32_t referenceColor(int temperature) {
  const double t = temperature;
  const double red = t > 1000 ? std::pow(t, -1.5) * 5.61e7 + 148 : std::log(t) * 369 - 2244;
  // The strict comparison matters. At 6500 K the log branch gives about 254.7, rounded to 255, but
  // the power branch about 251.2, so using >= would turn white into a slightly different colour.
  const double green = t > 6500 ? std::pow(t, -1.5) * 3.52e7 + 184 : std::log(t) * 100.04 - 623.6;
  const double blue = std::log(t) * 194.18 - 1448.6;
  // Packs as 0x00BBGGRR; each channel is at most 255, so none spills into the next.
  return referenceChannel(red) + 256u * referenceChannel(green) + 65536u * referenceChannel(blue);
}

TEST(OverallColorSweep, EveryKelvinMatchesAnIndependentEvaluation) {
  for (int t = 1000; t <= 30000; ++t) {
    // ASSERT stops at the first mismatch, so a wrong constant gives one failure with its
    // temperature instead of up to 29001.
    ASSERT_EQ(calc::overallColor(t), referenceColor(t)) << t << " K";
  }
}

}  // namespace
