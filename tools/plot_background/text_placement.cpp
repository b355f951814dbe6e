// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "text_placement.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "qt_colour.h"

namespace plotbg {

namespace {

constexpr int scratchWidth = 256;    // [px] wider than any text of the picture
constexpr int scratchHeight = 64;    // [px]
const QPoint scratchOrigin{16, 48};  // baseline origin on the scratch image

QFont makeFont(const TextStyle& style, int pixelSize, int stretch) {
  QFont font(QString::fromLatin1(style.family));
  font.setPixelSize(pixelSize);
  font.setStretch(stretch);
  if (style.antialiased) {
    font.setStyleStrategy(
        QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    font.setHintingPreference(QFont::PreferVerticalHinting);
  } else {
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
  }
  if (QFontInfo(font).family() != font.family()) {
    throw std::runtime_error(std::string("font not installed: ") + style.family);
  }
  return font;
}

// Ink of `text` relative to its baseline origin; empty when the text leaves no ink.
QRect inkRect(const QString& text, const QFont& font) {
  QImage scratch(scratchWidth, scratchHeight, QImage::Format_RGB32);
  const QRgb grey = toQRgb(stripColour);
  scratch.fill(grey);
  QPainter painter(&scratch);
  painter.setFont(font);
  painter.setPen(toQColor(textCoreColour));
  painter.drawText(scratchOrigin, text);
  painter.end();
  QRect ink;
  for (int y = 0; y < scratch.height(); ++y) {
    for (int x = 0; x < scratch.width(); ++x) {
      if (scratch.pixel(x, y) != grey) {
        ink |= QRect(x, y, 1, 1);
      }
    }
  }
  return ink.translated(-scratchOrigin);
}

bool inside(const QRect& ink, PixelBox box) {
  return ink.left() >= box.left && ink.right() <= box.right && ink.top() >= box.top &&
         ink.bottom() <= box.bottom;
}

// Tries stretches from widestStretch down, at the style's size and then a pixel smaller each
// round, and keeps the first font whose ink, drawn at the origin that `originFor` picks for
// that font, lies inside `box`.
PlacedText fitByStretch(const QString& text, const TextStyle& style, PixelBox box,
                        const std::function<QPoint(const QFont&)>& originFor) {
  const int smallestSize = style.pixelSize * smallestSizePercent / 100;
  for (int pixelSize = style.pixelSize; pixelSize >= smallestSize; --pixelSize) {
    for (int stretch = widestStretch; stretch >= narrowestStretch; --stretch) {
      const QFont font = makeFont(style, pixelSize, stretch);
      const QPoint origin = originFor(font);
      if (inside(inkRect(text, font).translated(origin), box)) {
        return {text, font, origin};
      }
    }
  }
  throw std::runtime_error("text does not fit its box: " + text.toStdString());
}

}  // namespace

PlacedText placeInBox(const QString& text, const TextStyle& style, PixelBox box) {
  return fitByStretch(text, style, box, [&](const QFont& font) {
    return QPoint(box.left, box.top) - inkRect(text, font).topLeft();
  });
}

PlacedText placeUnderTick(const QString& number, const TextStyle& style, PixelBox box,
                          double centre) {
  const QString label = number + QString::fromLatin1(unitSuffix);
  return fitByStretch(label, style, box, [&](const QFont& font) {
    const QRect numberInk = inkRect(number, font);
    const double numberCentre = (numberInk.left() + numberInk.right()) / 2.0;
    const auto x = static_cast<int>(std::lrint(centre - numberCentre));
    return QPoint(x, box.top - inkRect(label, font).top());
  });
}

void drawText(QPainter& painter, const PlacedText& placed, Rgb colour) {
  painter.setFont(placed.font);
  painter.setPen(toQColor(colour));
  painter.drawText(placed.origin, placed.text);
}

}  // namespace plotbg
