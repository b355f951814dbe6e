// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/curve_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "calc/calculator.h"
#include "calc/window_choices.h"

namespace {

// The highest pitch sounds at the sample nearest the law's maximum (hc / (k T x), x the root of
// 5 (1 − e^−x) = x, with the law's constants; the samples 2 nm apart), two octaves above the
// lowest; the pitch rises before it and falls after.
TEST(CurvePitches, PeakAtTheMaximumAndFollowTheCurve) {
  for (const std::int32_t temperature :
       {std::int32_t{calc::kLowestTemperature}, calc::kLightBulb, calc::kSun, calc::kRegulus,
        std::int32_t{calc::kHighestTemperature}}) {
    const std::vector<double> pitches = calc::CurvePitches(temperature);
    const std::vector<calc::ExitanceSample> samples = calc::ExitanceSamples(temperature);
    ASSERT_EQ(pitches.size(), samples.size());
    const auto top = std::max_element(pitches.begin(), pitches.end());
    const auto at = static_cast<std::size_t>(top - pitches.begin());
    const double peakNm = 1.9878e-25 / (1.3806e-23 * temperature * 4.965114231744276) * 1e9;
    EXPECT_NEAR(double(samples[at].wavelengthNm), peakNm, 1.01) << temperature << " K";
    EXPECT_DOUBLE_EQ(*top, calc::kLowestPitch * 4);
    EXPECT_TRUE(std::is_sorted(pitches.begin(), top + 1)) << temperature << " K";
    EXPECT_TRUE(std::is_sorted(top, pitches.end(), std::greater<>())) << temperature << " K";
  }
}

// A WAV file a player reads: RIFF, 16-bit PCM, mono, at the sound's rate, three seconds long.
TEST(CurveSweep, IsAThreeSecondWaveFile) {
  const std::vector<std::int16_t> sweep = calc::CurveSweep(calc::kSun);
  EXPECT_EQ(sweep.size(), std::size_t(3 * calc::kSoundRate));
  EXPECT_EQ(sweep.front(), 0);  // faded in
  const std::string wave = calc::WaveFile(sweep);
  ASSERT_EQ(wave.size(), 44 + 2 * sweep.size());
  const auto number = [&wave](std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
      value |= std::uint32_t(static_cast<unsigned char>(wave[at + i])) << (8 * i);
    }
    return value;
  };
  EXPECT_EQ(wave.substr(0, 4), "RIFF");
  EXPECT_EQ(number(4, 4), wave.size() - 8);
  EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(number(20, 2), 1u);  // PCM
  EXPECT_EQ(number(22, 2), 1u);  // mono
  EXPECT_EQ(number(24, 4), std::uint32_t(calc::kSoundRate));
  EXPECT_EQ(number(34, 2), 16u);
  EXPECT_EQ(wave.substr(36, 4), "data");
  EXPECT_EQ(number(40, 4), 2 * sweep.size());
  std::int16_t second = 0;
  std::memcpy(&second, wave.data() + 46, 2);
  EXPECT_EQ(second, sweep[1]);
}

}  // namespace
