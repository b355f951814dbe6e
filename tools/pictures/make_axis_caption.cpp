// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Generates the vertical axis caption beside the plot: the words "Spectral Radiance" in white on
// the plot panel's grey, unsmoothed, turned a quarter turn anticlockwise so that they read upwards.
//
// Regenerate (from the repository root, after building):
//     build/tools/pictures/make_axis_caption assets
// writes assets/axis_caption.png. The fonts-dejavu-core package must be installed.

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>

#include "picture_tools.h"

namespace {

const QSize captionSize(35, 165);            // [px] width × height of the upright picture
const QRgb groundColour = qRgb(77, 77, 77);  // the plot panel's grey, so the picture's edges vanish
const QRgb inkColour = qRgb(255, 255, 255);
const QString captionText = QStringLiteral("Spectral Radiance");

// Where the ink lies in the upright picture: columns 9..26 (letter tops at the left) and
// rows 5..161 (first letter at the bottom).
const QRect uprightInkBox(QPoint(9, 5), QPoint(26, 161));

// DejaVu Sans at a 19-px em gives capitals and ascenders of 14 px, small letters of 10 px and
// descenders of 4 px, so the line is 18 px tall. Tightened by 0.8 px per letter, the 17
// characters span the 157 px of the ink box.
constexpr int fontPixelSize = 19;       // [px] em height
constexpr double letterSpacing = -0.8;  // [px] added to every advance

QFont captionFont() {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(fontPixelSize);
  font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

bool isInk(QRgb pixel) { return qGray(pixel) >= 128; }

// The text as a horizontal line on a scratch image, every pixel either ground or ink (drawn
// without anti-aliasing, then thresholded so that no stray shade can survive).
QImage renderLine(const QFont& font) {
  QImage line(2 * captionSize.height(), 2 * captionSize.width(), QImage::Format_RGB32);
  line.fill(groundColour);
  QPainter painter(&line);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(QColor(inkColour));
  painter.drawText(QPoint(fontPixelSize, captionSize.width()), captionText);
  painter.end();
  for (int y = 0; y < line.height(); ++y) {
    for (int x = 0; x < line.width(); ++x) {
      line.setPixel(x, y, isInk(line.pixel(x, y)) ? inkColour : groundColour);
    }
  }
  return line;
}

QRect inkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == inkColour) {
        box |= QRect(x, y, 1, 1);
      }
    }
  }
  return box;
}

// A quarter turn anticlockwise: the source's right edge becomes the top, its top the left edge.
QImage turnAnticlockwise(const QImage& source) {
  QImage turned(source.height(), source.width(), QImage::Format_RGB888);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      turned.setPixel(y, source.width() - 1 - x, source.pixel(x, y));
    }
  }
  return turned;
}

// The ink box that the line must have before the turn, so that it lands on uprightInkBox.
QRect lineInkBox() {
  return QRect(captionSize.height() - 1 - uprightInkBox.bottom(), uprightInkBox.left(),
               uprightInkBox.height(), uprightInkBox.width());
}

// The caption, or a null image when the rendered text does not have the size of the ink box.
QImage drawCaption() {
  const QImage line = renderLine(captionFont());
  const QRect ink = inkBox(line);
  const QRect target = lineInkBox();
  if (ink.size() != target.size()) {
    pictures::reportError(
        QStringLiteral("the text measures %1 × %2 px, the caption needs %3 × %4 px")
            .arg(ink.width())
            .arg(ink.height())
            .arg(target.width())
            .arg(target.height()));
    return QImage();
  }
  QImage placed(captionSize.height(), captionSize.width(), QImage::Format_RGB32);
  placed.fill(groundColour);
  QPainter painter(&placed);
  painter.drawImage(target.topLeft(), line, ink);
  painter.end();
  return turnAnticlockwise(placed);
}

}  // namespace

int main(int argc, char** argv) {
  pictures::preferOffscreenPlatform();
  QGuiApplication application(argc, argv);
  if (!pictures::hasFontStyles(captionFont().family(), {QStringLiteral("Book")})) {
    return 1;
  }
  const QImage caption = drawCaption();
  if (caption.isNull()) {
    return 1;
  }
  return pictures::savePng(caption, pictures::outputPath(argc, argv, "axis_caption.png")) ? 0 : 1;
}
