// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "plot/line.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace plot {

namespace {

// Holds the exact products of the clipping arithmetic: an offset of up to 2³³ times a
// length of up to 2³², beyond 64 bits.
__extension__ typedef __int128 Wide;

// A line seen along its longer axis. After k steps (0 ≤ k < major) its pixel lies at
// majorStart + majorStep·k on the longer axis and at minorStart + minorStep·n(k) on the
// other, with n(k) = ⌊(2k·minor + major) / (2·major)⌋.
struct Walk {
  bool xMajor;
  std::int64_t majorStart;
  std::int64_t majorStep;  // +1 or −1
  std::int64_t major;      // steps, ≥ 1
  std::int64_t minorStart;
  std::int64_t minorStep;  // +1 or −1
  std::int64_t minor;      // 0..major
};

// The steps first..last, both included; empty when first > last.
struct StepRange {
  std::int64_t first;
  std::int64_t last;
};

// The pixels of a line from `from` to `to`, its end left out: the steps along its longer axis.
std::int64_t stepsOf(TPoint from, TPoint to) {
  return std::max(std::llabs(std::int64_t{to.X} - from.X), std::llabs(std::int64_t{to.Y} - from.Y));
}

// Whether the pixel at `point` lies inside the area.
bool contains(const PixelArea& area, TPoint point) {
  const std::int64_t x = std::int64_t{point.X} - area.left;
  const std::int64_t y = std::int64_t{point.Y} - area.top;
  return x >= 0 && x < area.width && y >= 0 && y < area.height;
}

// The walk with its coordinates taken from the area's top left corner.
Walk walkFor(TPoint from, TPoint to, const PixelArea& area) {
  const std::int64_t dx = std::int64_t{to.X} - from.X;
  const std::int64_t dy = std::int64_t{to.Y} - from.Y;
  const std::int64_t x = std::int64_t{from.X} - area.left;
  const std::int64_t y = std::int64_t{from.Y} - area.top;
  const auto sign = [](std::int64_t d) -> std::int64_t { return d < 0 ? -1 : 1; };
  if (std::llabs(dx) >= std::llabs(dy)) {
    return {true, x, sign(dx), std::llabs(dx), y, sign(dy), std::llabs(dy)};
  }
  return {false, y, sign(dy), std::llabs(dy), x, sign(dx), std::llabs(dx)};
}

// The values v for which start + step·v lies within 0..size − 1.
StepRange valuesInside(std::int64_t start, std::int64_t step, std::int64_t size) {
  if (step > 0) {
    return {-start, size - 1 - start};
  }
  return {start - (size - 1), start};
}

// The first step whose minor offset n(k) is at least `offset`; `major` when none is.
std::int64_t firstStepReaching(const Walk& walk, std::int64_t offset) {
  if (offset <= 0) {
    return 0;
  }
  if (walk.minor == 0) {
    return walk.major;
  }
  // n(k) ≥ offset  ⇔  2k·minor ≥ (2·offset − 1)·major
  const Wide needed = Wide{2 * offset - 1} * walk.major;
  const Wide perStep = Wide{2} * walk.minor;
  const Wide step = (needed + perStep - 1) / perStep;
  return step >= walk.major ? walk.major : static_cast<std::int64_t>(step);
}

// The steps whose pixels lie inside an area of the given width and height, the walk's
// coordinates taken from its top left corner.
StepRange visibleSteps(const Walk& walk, std::int64_t width, std::int64_t height) {
  const std::int64_t majorEnd = walk.majorStart + walk.majorStep * walk.major;
  const std::int64_t minorEnd = walk.minorStart + walk.minorStep * walk.minor;
  const std::int64_t majorSize = walk.xMajor ? width : height;
  const std::int64_t minorSize = walk.xMajor ? height : width;
  const auto inside = [](std::int64_t v, std::int64_t size) { return v >= 0 && v < size; };
  if (inside(walk.majorStart, majorSize) && inside(majorEnd, majorSize) &&
      inside(walk.minorStart, minorSize) && inside(minorEnd, minorSize)) {
    return {0, walk.major - 1};  // both ends inside: so is every pixel between them
  }
  const StepRange majorInside = valuesInside(walk.majorStart, walk.majorStep, majorSize);
  const StepRange offsetsInside = valuesInside(walk.minorStart, walk.minorStep, minorSize);
  return {
      std::max({std::int64_t{0}, majorInside.first, firstStepReaching(walk, offsetsInside.first)}),
      std::min(
          {walk.major - 1, majorInside.last, firstStepReaching(walk, offsetsInside.last + 1) - 1})};
}

// The minor offset n(k) after k steps and the Bresenham error 2k·minor + major −
// 2·major·n(k), which lies within 0..2·major − 1.
struct StepState {
  std::int64_t offset;
  std::int64_t error;
};

StepState stateAt(const Walk& walk, std::int64_t step) {
  if (step == 0) {
    return {0, walk.major};
  }
  const Wide scaled = Wide{2} * step * walk.minor + walk.major;
  const Wide twiceMajor = Wide{2} * walk.major;
  return {static_cast<std::int64_t>(scaled / twiceMajor),
          static_cast<std::int64_t>(scaled % twiceMajor)};
}

// Hands the pixels of the given steps, all inside the area, to plot(x, y, k), k the step, with
// the incremental Bresenham error started at the first of them.
template <typename Plot>
void plotSteps(const Walk& walk, StepRange steps, const PixelArea& area, Plot plot) {
  const std::int64_t twiceMajor = 2 * walk.major;
  const StepState start = stateAt(walk, steps.first);
  std::int64_t error = start.error;
  std::int64_t along = walk.majorStart + walk.majorStep * steps.first;
  std::int64_t across = walk.minorStart + walk.minorStep * start.offset;
  for (std::int64_t k = steps.first; k <= steps.last; ++k) {
    const auto x = static_cast<int>((walk.xMajor ? along : across) + area.left);
    const auto y = static_cast<int>((walk.xMajor ? across : along) + area.top);
    plot(x, y, k);
    along += walk.majorStep;
    error += 2 * walk.minor;
    if (error >= twiceMajor) {
      error -= twiceMajor;
      across += walk.minorStep;
    }
  }
}

// Whether every pixel between two points, on both axes, lies on one side of the area.
bool missesTheArea(TPoint from, TPoint to, const PixelArea& area) {
  const auto beside = [](std::int64_t a, std::int64_t b, std::int64_t low, std::int64_t size) {
    return (a < low && b < low) || (a >= low + size && b >= low + size);
  };
  return beside(from.X, to.X, area.left, area.width) || beside(from.Y, to.Y, area.top, area.height);
}

// Hands every pixel of the line inside the area to plot(x, y, k), the pixel after k steps
// from `from`.
template <typename Plot>
void traceLine(TPoint from, TPoint to, const PixelArea& area, Plot plot) {
  if (from == to || missesTheArea(from, to, area)) {
    return;
  }
  if (stepsOf(from, to) == 1) {  // the start pixel alone
    if (contains(area, from)) {
      plot(from.X, from.Y, 0);
    }
    return;
  }
  const Walk walk = walkFor(from, to, area);
  const StepRange steps = visibleSteps(walk, area.width, area.height);
  if (steps.first <= steps.last) {
    plotSteps(walk, steps, area, plot);
  }
}

// along mod period, for along ≥ 0, without a 64-bit division where it can.
std::int64_t placeAfter(std::int64_t along, std::int64_t period) {
  if (along < 2 * period) {
    return along < period ? along : along - period;
  }
  if (along <= std::int64_t{UINT32_MAX}) {
    return static_cast<std::uint32_t>(along) % static_cast<std::uint32_t>(period);
  }
  return along % period;
}

}  // namespace

void drawLine(Bitmap& picture, TPoint from, TPoint to, Colour colour) {
  traceLine(from, to, {0, 0, picture.width(), picture.height()},
            [&picture, colour](int x, int y, std::int64_t) { picture.setPixel(x, y, colour); });
}

void drawLine(PixelMask& mask, TPoint from, TPoint to) {
  traceLine(from, to, {0, 0, mask.width(), mask.height()},
            [&mask](int x, int y, std::int64_t) { mask.set(x, y); });
}

void tracePolyline(std::span<const TPoint> points, const PixelArea& area, LinePattern pattern,
                   std::vector<TPoint>& pixels) {
  // Points at the end that lie right of the area, as a sweep's do beyond the part shown, add
  // no pixel, nor do the segments between them: the pixels before them are the same without.
  const std::int64_t right = std::int64_t{area.left} + area.width;
  std::size_t count = points.size();
  while (count > 1 && points[count - 1].X >= right && points[count - 2].X >= right) {
    --count;
  }
  points = points.first(count);
  if (points.empty()) {
    return;
  }
  const bool solid = pattern.off <= 0;
  const std::int64_t period = std::int64_t{pattern.on} + pattern.off;
  // The pattern's place at a segment's first pixel is place + pending, modulo the period: the
  // steps of segments that miss the area are only added up, and taken into the place where a
  // segment reaches it.
  std::int64_t place = 0;  // 0 ≤ place < period
  std::int64_t pending = 0;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const TPoint from = points[i];
    const TPoint to = points[i + 1];
    const std::int64_t steps = stepsOf(from, to);
    if (steps == 0) {
      continue;
    }
    if (missesTheArea(from, to, area)) {
      pending += steps;
      continue;
    }
    if (!solid) {
      place = placeAfter(place + pending, period);
    }
    pending = steps;
    if (steps == 1) {  // most of a sweep's segments: their start pixel alone
      if (contains(area, from) && (solid || place < pattern.on)) {
        pixels.push_back(from);
      }
      continue;
    }
    std::int64_t next = 0;
    std::int64_t phase = place;
    traceLine(from, to, area, [&](int x, int y, std::int64_t step) {
      if (solid) {
        pixels.push_back({x, y});
        return;
      }
      if (step != next) {
        phase = (place + step) % period;
      }
      next = step + 1;
      if (phase < pattern.on) {
        pixels.push_back({x, y});
      }
      phase = phase + 1 == period ? 0 : phase + 1;
    });
  }
  if (!solid) {
    place = placeAfter(place + pending, period);
  }
  if (contains(area, points.back()) && (solid || place < pattern.on)) {
    pixels.push_back(points.back());
  }
}

}  // namespace plot
