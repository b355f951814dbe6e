// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Curves kept for comparison, the same in every front-end: up to three temperatures, each with
// a colour of its own, and their curves placed in the current curve's scale so that their
// heights stay true beside it. The front-ends draw them; they never enter the plot picture.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "calc/calculator.h"
#include "calc/curve_points.h"
#include "calc/extended.h"
#include "calc/window_choices.h"

namespace calc {

class KeptCurveSet {
 public:
  static constexpr std::size_t kCapacity = kKeptCurveCapacity;
  // Thin-line colours, 0xRRGGBB: none is the current curve's yellow, the grey above it or a
  // colour of the spectrum band under it, and they differ clearly from one another and from the
  // yellow, the grey and the black below the curve, also to eyes with a red, green or blue
  // colour-vision deficiency.
  static constexpr std::array<std::uint32_t, kCapacity> kColours = {0xFF00FF, 0xFFAA77, 0xAAFFFF};
  // Each colour's line pattern, so that the curves are told apart without colour: drawn `on`
  // pixels, then left out `off` pixels, along the curve; {0, 0} is a solid line.
  struct Dash {
    int on;   // [px]
    int off;  // [px]
    friend constexpr bool operator==(Dash, Dash) = default;
  };
  static constexpr std::array<Dash, kCapacity> kDashes = {{{0, 0}, {8, 4}, {2, 3}}};
  // The pattern that goes with one of kColours.
  static Dash dashOf(std::uint32_t colour);

  struct Curve {
    std::int32_t temperature;  // [K]
    std::uint32_t colour;      // 0xRRGGBB
    CurveExitances exitances;  // worked out once, placed in the current scale each time
  };

  // Keeps the curve of `temperature`; false when it was already kept (nothing changes). With
  // three kept, the oldest is replaced and its colour passes to the new one.
  bool keep(std::int32_t temperature);
  // Whether there was anything to clear.
  bool clear();
  bool contains(std::int32_t temperature) const;
  bool empty() const { return curves_.empty(); }
  // Oldest first.
  const std::vector<Curve>& curves() const { return curves_; }
  std::vector<std::int32_t> temperatures() const;

 private:
  std::uint32_t freeColour() const;
  std::vector<Curve> curves_;
};

// A kept curve placed in the plot picture.
struct PlacedKeptCurve {
  std::int32_t temperature;  // [K]
  std::uint32_t colour;      // 0xRRGGBB
  KeptCurveSet::Dash dash;
  CurvePointTable points;  // entries 1..2500, in picture pixels
};

// The kept curves, oldest first, placed as the current curve is.
std::vector<PlacedKeptCurve> PlaceKeptCurves(const KeptCurveSet& kept,
                                             const CurvePlacement& placement);

// Where a placed curve peaks within a picture `pictureWidth` pixels wide: its highest point
// (smallest Y) among the samples left of the picture's right edge, the first of equals; the
// point its temperature label is written beside.
TPoint LabelAnchor(const CurvePointTable& points, int pictureWidth);

// A kept curve's label in the plot picture, its top left corner and size in pixels.
struct LabelBox {
  int left;
  int top;
  int width;
  int height;
  friend constexpr bool operator==(LabelBox, LabelBox) = default;
};

// Moves labels, taken in the order given, so that none overlaps one before it or touches it: a
// label that would is set just below the label it meets, or just above it where below would
// leave a picture `height` pixels high.
void StackLabels(std::vector<LabelBox>& labels, int height);

}  // namespace calc
