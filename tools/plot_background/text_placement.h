// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Placing texts so that their ink lands inside given pixel boxes.
//
// "Ink" is every pixel that a text changes on the strip grey. The ink of a text is
// measured on a scratch image, then the text is drawn at an integer offset that puts the
// ink where it belongs. Glyphs are positioned on whole pixels relative to the origin, so
// the same text and font at a shifted integer origin give the same ink, shifted.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include "background_layout.h"

class QPainter;

namespace plotbg {

struct PlacedText {
  QString text;
  QFont font;
  QPoint origin;  // baseline origin in picture coordinates
};

// Text with the top-left corner of its ink at the box's top-left corner.
PlacedText placeInBox(const QString& text, const TextStyle& style, PixelBox box);

// "<number> nm" with the ink of the number centred on column `centre` and the ink's top
// on the box's top row.
PlacedText placeUnderTick(const QString& number, const TextStyle& style, PixelBox box,
                          double centre);

void drawText(QPainter& painter, const PlacedText& placed, Rgb colour);

}  // namespace plotbg
