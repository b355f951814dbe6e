// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/kept_curves.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "calc/plot_geometry.h"
#include "test_support/case_name.h"

namespace {

using calc::KeptCurveSet;
using calc::LabelBox;

// ---- Told apart by eyes with a colour-vision deficiency --------------------------------------

using Matrix = std::array<std::array<double, 3>, 3>;

// What an eye sees of linear RGB, after Machado, Oliveira and Fernandes (2009), severity 1.
struct Vision {
  const char* name;
  // Row i holds the weights of red, green and blue in simulated channel i. The values apply to
  // linear light, so a colour must be decoded before it is multiplied.
  Matrix simulation;
};
// Normal vision is the identity matrix, so it takes the same path as the deficiencies and needs no
// special case.
constexpr Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

// Undoes the sRGB encoding of a channel from 0 to 255. Channel 10 is 0.0392 and falls on the
// straight part, giving about 0.0030; channel 11 is 0.0431 and already takes the power.
double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// CIE L*a*b* (D65) of the colour 0xRRGGBB as `vision` sees it.
std::array<double, 3> seen(std::uint32_t colour, const Vision& vision) {
  const std::array<double, 3> rgb{linear(static_cast<int>(colour >> 16) & 0xFF),
                                  linear(static_cast<int>(colour >> 8) & 0xFF),
                                  linear(static_cast<int>(colour) & 0xFF)};
  // The braces set the sums to zero, which the += below relies on.
  std::array<double, 3> simulated{};
  for (std::size_t i = 0; i < 3; ++i) {
    for (std::size_t j = 0; j < 3; ++j) {
      simulated[i] += vision.simulation[i][j] * rgb[j];
    }
    // The matrices can leave the displayable range: pure green gives a protanope a red of
    // 1.052583, and pure blue one of −0.204868.
    simulated[i] = std::clamp(simulated[i], 0.0, 1.0);
  }
  const auto [r, g, b] = simulated;
  // x and z are divided by the D65 white, whose y is 1 already, so white comes out near L* = 100
  // with a* and b* near 0.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  // Near zero the cube root is too steep, so a straight line takes over. Black gives f = 16/116 on
  // all three axes, hence L* = 0.
  const auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double difference(std::uint32_t a, std::uint32_t b, const Vision& vision) {
  const std::array<double, 3> p = seen(a, vision);
  const std::array<double, 3> q = seen(b, vision);
  // The plain distance in L*a*b*, the CIE 1976 difference; black and white are about 100 apart.
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Packs in the order that seen() unpacks: red in bits 16 to 23, green in 8 to 15, blue lowest.
constexpr std::uint32_t packed(calc::RgbColour colour) {
  return std::uint32_t{colour.r} << 16 | std::uint32_t{colour.g} << 8 | colour.b;
}

// A colour difference of 20 (CIE 1976) is plain at a glance, even on thin lines.
constexpr double kPlainDifference = 20;

TEST(KeptCurveColours, StandApartForEveryColourVision) {
  // The kept curves must also stand apart from the plot's two other colours and from black.
  std::vector<std::uint32_t> others{packed(calc::kFillBoundaryColour),
                                    packed(calc::kAboveCurveColour), 0x000000};
  for (const Vision& vision : kVisions) {
    for (std::size_t i = 0; i < KeptCurveSet::kColours.size(); ++i) {
      const std::uint32_t colour = KeptCurveSet::kColours[i];
      // Stopping at j < i takes each pair once and never compares a colour with itself, where the
      // difference would be 0.
      for (std::size_t j = 0; j < i; ++j) {
        EXPECT_GE(difference(colour, KeptCurveSet::kColours[j], vision), kPlainDifference)
            << vision.name << ": kept colours " << i << " and " << j;
      }
      for (const std::uint32_t other : others) {
        EXPECT_GE(difference(colour, other, vision), kPlainDifference)
            << vision.name << ": kept colour " << i << " and " << std::hex << other;
      }
    }
  }
}

// Without colour, each curve has a line pattern of its own, and the first is solid.
TEST(KeptCurveDashes, DifferForEachColour) {
  EXPECT_EQ(KeptCurveSet::dashOf(KeptCurveSet::kColours[0]), (KeptCurveSet::Dash{0, 0}));
  for (std::size_t i = 0; i < KeptCurveSet::kColours.size(); ++i) {
    // Ties the lookup by colour to the position in the table, so reordering kColours without
    // kDashes gives the curves other patterns, and the first must stay solid.
    EXPECT_EQ(KeptCurveSet::dashOf(KeptCurveSet::kColours[i]), KeptCurveSet::kDashes[i]);
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(KeptCurveSet::kDashes[i], KeptCurveSet::kDashes[j]);
    }
  }
}

// ---- Labels that never overlap ---------------------------------------------------------------

struct StackCase {
  const char* why;
  std::vector<LabelBox> labels;
  std::vector<LabelBox> stacked;
};

class StackLabels : public testing::TestWithParam<StackCase> {};

TEST_P(StackLabels, MovesLabelsOffTheOnesBefore) {
  const StackCase& c = GetParam();
  // StackLabels moves the boxes in place and the parameter is const, so it works on a copy.
  std::vector<LabelBox> labels = c.labels;
  calc::StackLabels(labels, calc::kPlotHeight);
  // The whole list is compared in its order, so a label that moves without need fails as well as
  // one that overlaps.
  EXPECT_EQ(labels, c.stacked);
}

// The numbers act as left, top, width and height. A moved label lands 15 away, its height of 14
// plus a gap of 1: from 10 to 25, or at the bottom from 470 up to 455. Boxes that share an edge,
// as at 10 + 50 = 60, count as overlapping. In the last case the third label leaves 10 for 25,
// finds that taken and ends at 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, StackLabels,
    testing::Values(StackCase{"apart, they stay",
                              {{10, 10, 50, 14}, {100, 10, 50, 14}},
                              {{10, 10, 50, 14}, {100, 10, 50, 14}}},
                    StackCase{"one place: stacked downwards",
                              {{10, 10, 50, 14}, {10, 10, 50, 14}, {10, 10, 50, 14}},
                              {{10, 10, 50, 14}, {10, 25, 50, 14}, {10, 40, 50, 14}}},
                    StackCase{"partly over the one before",
                              {{10, 10, 50, 14}, {40, 20, 50, 14}},
                              {{10, 10, 50, 14}, {40, 25, 50, 14}}},
                    StackCase{"touching is too close",
                              {{10, 10, 50, 14}, {60, 10, 50, 14}},
                              {{10, 10, 50, 14}, {60, 25, 50, 14}}},
                    StackCase{"at the bottom: stacked upwards",
                              {{10, 470, 50, 14}, {10, 470, 50, 14}},
                              {{10, 470, 50, 14}, {10, 455, 50, 14}}},
                    StackCase{"past the second to the third's free place",
                              {{10, 10, 50, 14}, {10, 25, 50, 14}, {10, 10, 50, 14}},
                              {{10, 10, 50, 14}, {10, 25, 50, 14}, {10, 40, 50, 14}}}),
    caseName<StackCase>);

}  // namespace
