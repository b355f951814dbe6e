// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Colours of the window's layout, and how a test reads a pixel of a painted control.

#include <QColor>
#include <QImage>

namespace test {

inline const QColor kWhite(255, 255, 255);
inline const QColor kBlack(0, 0, 0);
inline const QColor kPlot(77, 77, 77);
inline const QColor kPurple(60, 0, 60);

inline QColor pixelAt(const QImage& picture, int x, int y) { return picture.pixelColor(x, y); }

// A palette colour at the 8-bit depth of a painted pixel.
inline QColor painted(const QColor& colour) { return QColor(colour.rgb()); }

}  // namespace test
