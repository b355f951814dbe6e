// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window's fonts, one key per combination of face, height, weight and colour. The
// layout names the faces "MS Sans Serif" and "Verdana"; where they are missing, the
// substitutes installed here take their place with the same pixel heights.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <optional>

class QWidget;

namespace ui {

enum class FontKey { A, B, C, D, E, F, G, H };

struct LayoutFont {
  const char* face;
  int pixelSize;  // [px] em height
  bool bold;
  std::optional<QColor> colour;  // empty: the palette's own text colour stays
};

// The face that stands in for each layout face: Liberation Sans has Arial's metrics, which
// fit every caption of the layout; DejaVu Sans shares Verdana's wide digits.
inline constexpr const char* kSansSerifFace = "MS Sans Serif";
inline constexpr const char* kSansSerifSubstitute = "Liberation Sans";
inline constexpr const char* kVerdanaFace = "Verdana";
inline constexpr const char* kVerdanaSubstitute = "DejaVu Sans";

// Makes the layout faces resolve to their substitutes; safe to call more than once.
void installFontSubstitutes();

const LayoutFont& layoutFont(FontKey key);
QFont toQFont(const LayoutFont& font);
// The window's default font: "MS Sans Serif" 11 px regular.
QFont defaultWindowFont();

// Gives the widget the font of `key` and, where the key fixes one, the colour of the palette
// role its text is drawn with. Only that role changes: a radio button's check mark, for one,
// keeps the platform's colours.
void applyFont(QWidget* widget, FontKey key, QPalette::ColorRole textRole);

}  // namespace ui
