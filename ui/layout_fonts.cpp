// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/layout_fonts.h"

#include <QWidget>
#include <array>
#include <cstddef>

namespace ui {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

constexpr int kDefaultPixelSize = 11;  // [px]

const std::array<LayoutFont, 8>& fontTable() {
  static const std::array<LayoutFont, 8> table{{
      {kSansSerifFace, 13, true, kWhite},        // A: purple-panel captions, radio buttons
      {kSansSerifFace, 13, true, kBlack},        // B: result fields
      {kSansSerifFace, 16, true, std::nullopt},  // C: temperature field, window text
      {kSansSerifFace, 16, true, kWhite},        // D: "nm"
      {kSansSerifFace, 19, true, kWhite},        // E: "K"
      {kSansSerifFace, 13, true, std::nullopt},  // F: push buttons, button text
      {kSansSerifFace, 13, false, kWhite},       // G: credit line
      {kVerdanaFace, 13, false, kWhite},         // H: axis values
  }};
  return table;
}

}  // namespace

void installFontSubstitutes() {
  QFont::insertSubstitution(QString::fromLatin1(kSansSerifFace),
                            QString::fromLatin1(kSansSerifSubstitute));
  QFont::insertSubstitution(QString::fromLatin1(kVerdanaFace),
                            QString::fromLatin1(kVerdanaSubstitute));
}

const LayoutFont& layoutFont(FontKey key) { return fontTable()[static_cast<std::size_t>(key)]; }

QFont toQFont(const LayoutFont& font) {
  QFont result(QString::fromLatin1(font.face));
  result.setPixelSize(font.pixelSize);
  result.setBold(font.bold);
  return result;
}

QFont defaultWindowFont() { return toQFont({kSansSerifFace, kDefaultPixelSize, false, {}}); }

void applyFont(QWidget* widget, FontKey key, QPalette::ColorRole textRole) {
  const LayoutFont& font = layoutFont(key);
  widget->setFont(toQFont(font));
  if (font.colour) {
    QPalette palette = widget->palette();
    palette.setColor(textRole, *font.colour);
    widget->setPalette(palette);
  }
}

}  // namespace ui
