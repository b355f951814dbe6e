// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/curve_sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calc/calculator.h"

namespace calc {

namespace {

constexpr double kAmplitude = 0.5 * 32767;  // of full scale: loud enough, never clipped
constexpr double kFadeSeconds = 0.02;       // [s] in and out, so that the ends do not click

// Little-endian bytes of an unsigned value, as RIFF writes every number.
void appendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes += static_cast<char>((value >> (8 * i)) & 0xFFu);
  }
}

// `total` samples of a tone whose pitch [Hz] at sample i is pitchAt(i), its phase running on
// as the pitch changes, faded in and out.
template <typename PitchAt>
std::vector<std::int16_t> tone(std::size_t total, const PitchAt& pitchAt) {
  const auto fade = static_cast<std::size_t>(kFadeSeconds * kSoundRate);
  std::vector<std::int16_t> sound;
  sound.reserve(total);
  double phase = 0;  // [turns]
  for (std::size_t i = 0; i < total; ++i) {
    phase = std::fmod(phase + pitchAt(i) / kSoundRate, 1.0);
    const double envelope =
        std::min({1.0, double(i) / double(fade), double(total - i) / double(fade)});
    sound.push_back(static_cast<std::int16_t>(
        std::lround(kAmplitude * envelope * std::sin(2 * std::numbers::pi * phase))));
  }
  return sound;
}

}  // namespace

double PitchOfHeight(double height) { return kLowestPitch * std::exp2(kPitchOctaves * height); }

std::vector<double> CurvePitches(std::int32_t temperature) {
  const std::vector<ExitanceSample> samples = ExitanceSamples(temperature);
  Extended highest{0};
  for (const ExitanceSample& sample : samples) {
    highest = std::max(highest, sample.exitancePerNm);
  }
  std::vector<double> pitches;
  pitches.reserve(samples.size());
  for (const ExitanceSample& sample : samples) {
    const double height = static_cast<double>(sample.exitancePerNm / highest);
    pitches.push_back(PitchOfHeight(height));
  }
  return pitches;
}

std::vector<std::int16_t> CurveSweep(std::int32_t temperature) {
  const std::vector<double> pitches = CurvePitches(temperature);
  const auto total = static_cast<std::size_t>(kSweepSeconds * kSoundRate);
  return tone(total, [&](std::size_t i) { return pitches[i * pitches.size() / total]; });
}

std::vector<std::int16_t> CursorTone(double pitch) {
  return tone(static_cast<std::size_t>(kCursorToneSeconds * kSoundRate),
              [pitch](std::size_t) { return pitch; });
}

std::vector<std::int16_t> CursorToneAt(std::int32_t wavelengthNm, std::int32_t temperature) {
  constexpr double kPercent = 100.0;
  const Readout readout = ReadoutAtWavelength(wavelengthNm, temperature);
  return CursorTone(PitchOfHeight(static_cast<double>(readout.percentOfMaximum) / kPercent));
}

std::string WaveFile(const std::vector<std::int16_t>& samples) {
  constexpr std::uint32_t kBytesPerSample = 2;
  const auto data = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
  std::string bytes = "RIFF";
  appendLittleEndian(bytes, 36 + data, 4);
  bytes += "WAVEfmt ";
  appendLittleEndian(bytes, 16, 4);                            // the format chunk's size
  appendLittleEndian(bytes, 1, 2);                             // PCM
  appendLittleEndian(bytes, 1, 2);                             // mono
  appendLittleEndian(bytes, kSoundRate, 4);                    // samples per second
  appendLittleEndian(bytes, kSoundRate * kBytesPerSample, 4);  // bytes per second
  appendLittleEndian(bytes, kBytesPerSample, 2);               // bytes per frame
  appendLittleEndian(bytes, 16, 2);                            // bits per sample
  bytes += "data";
  appendLittleEndian(bytes, data, 4);
  for (const std::int16_t sample : samples) {
    appendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  }
  return bytes;
}

}  // namespace calc
