// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/curve_cursor.h"

#include <algorithm>

#include "calc/calculator.h"
#include "calc/exitance.h"

namespace calc {

// Builds a wavelength-sorted list of notable places on the curve and works out how a moving cursor
// relates to them. The functions share no state: the caller passes the list from CurveLandmarks on
// to the others. LandmarksReached relies on its order for moves towards longer wavelengths, while
// NextLandmarkNm scans it whole and would accept any order.
std::vector<LandmarkPlace> CurveLandmarks(std::int32_t temperature, std::optional<Band> band) {
  std::vector<LandmarkPlace> landmarks{{Landmark::Maximum, PeakWavelengthNmAt(temperature)},
                                       {Landmark::VisibleStart, kVisibleFromNm},
                                       {Landmark::VisibleEnd, kVisibleToNm}};
  if (band) {
    landmarks.push_back({Landmark::BandStart, band->fromNm});
    landmarks.push_back({Landmark::BandEnd, band->toNm});
  }
  // Entries were added in the order of Landmark, and only a stable sort keeps that order where
  // wavelengths tie, as with a band starting at 380 nm.
  std::stable_sort(landmarks.begin(), landmarks.end(), [](LandmarkPlace a, LandmarkPlace b) {
    return a.wavelengthNm < b.wavelengthNm;
  });
  return landmarks;
}

std::vector<LandmarkPlace> LandmarksReached(const std::vector<LandmarkPlace>& landmarks,
                                            std::int32_t fromNm, std::int32_t toNm) {
  std::vector<LandmarkPlace> reached;
  std::copy_if(landmarks.begin(), landmarks.end(), std::back_inserter(reached),
               [&](LandmarkPlace place) {
                 // Leaving out the start and including the end reports a landmark once over
                 // successive steps: 370 to 380 gives 380, then 380 to 390 does not. Equal ends
                 // match nothing.
                 return fromNm < toNm ? place.wavelengthNm > fromNm && place.wavelengthNm <= toNm
                                      : place.wavelengthNm < fromNm && place.wavelengthNm >= toNm;
               });
  if (toNm < fromNm) {
    // Sorting again instead of reversing keeps tied landmarks in their given order.
    std::stable_sort(reached.begin(), reached.end(), [](LandmarkPlace a, LandmarkPlace b) {
      return a.wavelengthNm > b.wavelengthNm;
    });
  }
  return reached;
}

std::optional<std::int32_t> NextLandmarkNm(const std::vector<LandmarkPlace>& landmarks,
                                           std::int32_t atNm, bool longer) {
  std::optional<std::int32_t> next;
  for (const LandmarkPlace place : landmarks) {
    const bool beyond = longer ? place.wavelengthNm > atNm : place.wavelengthNm < atNm;
    // Keeps the nearest candidate so far.
    if (beyond && (!next || (longer ? place.wavelengthNm < *next : place.wavelengthNm > *next))) {
      next = place.wavelengthNm;
    }
  }
  return next;
}

std::int32_t CursorMovedNm(std::int32_t atNm, std::int32_t stepNm) {
  return std::clamp(atNm + stepNm, kBandShortestNm, kBandLongestNm);
}

}  // namespace calc
