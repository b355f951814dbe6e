// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The cursor that the keyboard moves along the curve, in whole nanometres over the bands' range,
// and the places on the curve it tells of as it reaches them: the maximum, the edges of the
// visible band and the ends of the band between the band markers.

#include <cstdint>
#include <optional>
#include <vector>

#include "calc/band.h"

namespace calc {

enum class Landmark { Maximum, VisibleStart, VisibleEnd, BandStart, BandEnd };

struct LandmarkPlace {
  Landmark landmark;
  std::int32_t wavelengthNm;  // [nm]
  friend bool operator==(LandmarkPlace, LandmarkPlace) = default;
};

// The landmarks of the curve at `temperature` (with the band's ends where a band is marked),
// ordered by wavelength; at one wavelength, in the order of Landmark.
std::vector<LandmarkPlace> CurveLandmarks(std::int32_t temperature, std::optional<Band> band);

// The landmarks a cursor moving from `fromNm` to `toNm` passes or lands on, in the order it
// reaches them; not those where it starts.
std::vector<LandmarkPlace> LandmarksReached(const std::vector<LandmarkPlace>& landmarks,
                                            std::int32_t fromNm, std::int32_t toNm);

// The wavelength of the first landmark beyond `atNm` towards longer wavelengths (`longer`) or
// shorter ones; nothing where there is none.
std::optional<std::int32_t> NextLandmarkNm(const std::vector<LandmarkPlace>& landmarks,
                                           std::int32_t atNm, bool longer);

// The cursor at `atNm` moved by `stepNm` (negative: towards shorter wavelengths), kept within
// kBandShortestNm..kBandLongestNm.
std::int32_t CursorMovedNm(std::int32_t atNm, std::int32_t stepNm);

}  // namespace calc
