// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The curve as sound, for a learner who cannot see it: a tone sweeps the curve from 10 nm to
// 5008 nm in about three seconds, its pitch following the curve's height, from kLowestPitch at
// no height to kPitchOctaves octaves above at the curve's maximum.

#include <cstdint>
#include <string>
#include <vector>

namespace calc {

inline constexpr int kSoundRate = 44100;       // [samples/s]
inline constexpr double kSweepSeconds = 3.0;   // [s] the whole curve
inline constexpr double kLowestPitch = 220.0;  // [Hz] the pitch of no height
inline constexpr double kPitchOctaves = 2.0;   // from no height to the maximum

inline constexpr double kCursorToneSeconds = 0.12;  // [s] the cursor's tone at each step

// The pitch [Hz] of a height relative to the curve's maximum (0 to 1):
// kLowestPitch · 2^(kPitchOctaves · height).
double PitchOfHeight(double height);

// The pitch [Hz] at each of the curve's samples (calc::ExitanceSamples), its height relative to
// the curve's highest sample, as PitchOfHeight gives it.
std::vector<double> CurvePitches(std::int32_t temperature);

// The sweep as 16-bit mono samples at kSoundRate: each of the curve's samples holds its pitch
// for an equal share of kSweepSeconds, the tone's phase running on between them, with short
// fades at both ends.
std::vector<std::int16_t> CurveSweep(std::int32_t temperature);

// A tone of `pitch` [Hz] for kCursorToneSeconds, 16-bit mono at kSoundRate, faded in and out.
std::vector<std::int16_t> CursorTone(double pitch);
// The cursor's tone at `wavelengthNm` on the curve at `temperature`: the pitch of the curve's
// height there relative to its maximum.
std::vector<std::int16_t> CursorToneAt(std::int32_t wavelengthNm, std::int32_t temperature);

// A WAV file (RIFF, 16-bit PCM, mono, kSoundRate) holding `samples`.
std::string WaveFile(const std::vector<std::int16_t>& samples);

}  // namespace calc
