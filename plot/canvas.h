// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A drawing surface on a Bitmap with a current position, a pen and a brush.

#include <span>

#include "plot/bitmap.h"
#include "plot/boundary_fill.h"
#include "plot/geometry.h"
#include "plot/line.h"

namespace plot {

// The pen is solid, one pixel wide and in copy mode: every pixel it draws takes the pen
// colour. The canvas keeps the pen colour, the brush colour and the current position
// until they are changed; it starts with a black pen, a white brush, at (0, 0).
class Canvas {
 public:
  explicit Canvas(Bitmap& picture) : picture_(picture) {}

  void setPenColour(Colour colour) { penColour_ = colour; }
  void setBrushColour(Colour colour) { brushColour_ = colour; }

  // Draws `source` 1:1 at (0, 0), see Bitmap::draw.
  void draw(const Bitmap& source) { picture_.draw(source); }

  // Sets the current position; draws nothing.
  void moveTo(TPoint point) { position_ = point; }

  // Draws a line from the current position to `point` with the pen (see drawLine: start
  // pixel included, end pixel excluded), then makes `point` the current position.
  void lineTo(TPoint point) {
    drawLine(picture_, position_, point, penColour_);
    position_ = point;
  }

  // Paints with the brush from each seed in turn, stopping at `boundary` (see boundaryFill).
  void boundaryFill(std::span<const TPoint> seeds, Colour boundary) {
    plot::boundaryFill(picture_, seeds, boundary, brushColour_);
  }

 private:
  Bitmap& picture_;
  TPoint position_{};
  Colour penColour_ = rgb(0, 0, 0);
  Colour brushColour_ = rgb(255, 255, 255);
};

}  // namespace plot
