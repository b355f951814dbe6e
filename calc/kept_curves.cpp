// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calc/kept_curves.h"

#include <algorithm>
#include <utility>

namespace calc {

// Maintains a short list of temperatures with their colours and exitances, and turns it into
// curves and labels for drawing. Exitances are worked out once, when a temperature is added;
// PlaceKeptCurves then places them for whatever placement it is given, LabelAnchor finds a curve's
// peak and StackLabels moves label boxes apart. New curves go to the back of the list, so the
// front is the oldest.
bool KeptCurveSet::keep(std::int32_t temperature) {
  if (contains(temperature)) {
    return false;
  }
  CurveExitances exitances = ExitancesOfCurve(temperature);
  if (curves_.size() == kCapacity) {
    // Read before the erase destroys the front curve. Handing the colour on keeps the colours
    // distinct, since the other curves still hold theirs.
    const std::uint32_t colour = curves_.front().colour;
    curves_.erase(curves_.begin());
    curves_.push_back({temperature, colour, std::move(exitances)});
  } else {
    curves_.push_back({temperature, freeColour(), std::move(exitances)});
  }
  return true;
}

bool KeptCurveSet::clear() {
  const bool hadCurves = !curves_.empty();
  curves_.clear();
  return hadCurves;
}

bool KeptCurveSet::contains(std::int32_t temperature) const {
  return std::any_of(curves_.begin(), curves_.end(), [temperature](const Curve& curve) {
    return curve.temperature == temperature;
  });
}

std::vector<std::int32_t> KeptCurveSet::temperatures() const {
  std::vector<std::int32_t> temperatures;
  for (const Curve& curve : curves_) {
    temperatures.push_back(curve.temperature);
  }
  return temperatures;
}

std::uint32_t KeptCurveSet::freeColour() const {
  for (const std::uint32_t colour : kColours) {
    if (std::none_of(curves_.begin(), curves_.end(),
                     [colour](const Curve& curve) { return curve.colour == colour; })) {
      return colour;
    }
  }
  // Not reached from keep(), which asks only while fewer than kCapacity curves are held, so at
  // least one of the kCapacity colours is unused.
  return kColours.front();
}

KeptCurveSet::Dash KeptCurveSet::dashOf(std::uint32_t colour) {
  // kColours and kDashes run in parallel: 0xFFAA77 at index 1 gets {8, 4}. A colour outside the
  // table gets the solid line.
  const auto found = std::find(kColours.begin(), kColours.end(), colour);
  return found == kColours.end() ? kDashes.front()
                                 : kDashes[static_cast<std::size_t>(found - kColours.begin())];
}

std::vector<PlacedKeptCurve> PlaceKeptCurves(const KeptCurveSet& kept,
                                             const CurvePlacement& placement) {
  std::vector<PlacedKeptCurve> placed;
  placed.reserve(kept.curves().size());
  for (const KeptCurveSet::Curve& curve : kept.curves()) {
    placed.push_back({curve.temperature, curve.colour, KeptCurveSet::dashOf(curve.colour),
                      PlaceCurve(curve.exitances, placement)});
  }
  return placed;
}

TPoint LabelAnchor(const CurvePointTable& points, int pictureWidth) {
  TPoint top = points[0];
  // Stopping at the first sample past the edge relies on X not decreasing along the table. The
  // first point is taken untested, so there is a result even when no sample lies inside.
  for (std::size_t i = 1; i < kCurveSampleCount && points[i].X < pictureWidth; ++i) {
    if (points[i].Y < top.Y) {
      top = points[i];
    }
  }
  return top;
}

namespace {

constexpr int kLabelSpacing = 1;  // [px] kept free between stacked labels

// The spacing makes touching boxes count as overlapping: below a box with top 10 and height 12, a
// label at top 22 still meets it (22 < 23), one at top 23 does not.
bool overlap(const LabelBox& a, const LabelBox& b) {
  return a.left < b.left + b.width + kLabelSpacing && b.left < a.left + a.width + kLabelSpacing &&
         a.top < b.top + b.height + kLabelSpacing && b.top < a.top + a.height + kLabelSpacing;
}

// The first of `placed` that `label` overlaps.
const LabelBox* firstOverlapped(const std::vector<LabelBox>& placed, std::size_t count,
                                const LabelBox& label) {
  for (std::size_t i = 0; i < count; ++i) {
    if (overlap(placed[i], label)) {
      return &placed[i];
    }
  }
  return nullptr;
}

}  // namespace

// Each move goes past a label before it, below or above; as many moves as there are labels
// before it settle every arrangement a picture's height leaves room for.
void StackLabels(std::vector<LabelBox>& labels, int height) {
  for (std::size_t i = 1; i < labels.size(); ++i) {
    LabelBox& label = labels[i];
    // The count bounds the loop, because in a crowded picture a label set above one box and below
    // another could go back and forth between them.
    for (std::size_t move = 0; move < 2 * i; ++move) {
      const LabelBox* met = firstOverlapped(labels, i, label);
      if (met == nullptr) {
        break;
      }
      const int below = met->top + met->height + kLabelSpacing;
      // With height 100, a met label at top 80 and both 15 high, below is 96 and would end at 111,
      // so the label goes to 80 − 15 − 1 = 64.
      label.top = below + label.height <= height
                      ? below
                      : std::max(0, met->top - label.height - kLabelSpacing);
    }
  }
}

}  // namespace calc
