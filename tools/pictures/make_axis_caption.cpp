// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Generates the vertical axis caption beside the plot: the words "Spectral Radiance", or their
// translation, in white on the plot panel's grey, unsmoothed, turned a quarter turn
// anticlockwise so that they read upwards.
//
// Regenerate (from the repository root, after building):
//     build/tools/pictures/make_axis_caption assets
// writes assets/axis_caption.png; with a compiled translation as the second argument, the
// caption in that language (`cmake --build build --target regenerate_pictures` makes them all).
// The fonts-dejavu-core package must be installed.
//
// The English caption fills its ink box exactly. A translation is drawn at the largest size up
// to the English one at which it fits the same length, centred there; a translation of two
// lines (a line break in it) may use the picture's whole width but a margin.

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QStringList>

#include "picture_tools.h"

namespace {

const QSize captionSize(35, 165);            // [px] width × height of the upright picture
const QRgb groundColour = qRgb(77, 77, 77);  // the plot panel's grey, so the picture's edges vanish
const QRgb inkColour = qRgb(255, 255, 255);
//: The quantity on the vertical axis: the spectral exitance, in W·m⁻³ (the English words are
//: kept for the English picture). A line break sets the caption on two lines.
const char* const captionText = QT_TRANSLATE_NOOP("AxisCaption", "Spectral Radiance");

// Where the ink lies in the upright picture: columns 9..26 (letter tops at the left) and
// rows 5..161 (first letter at the bottom).
const QRect uprightInkBox(QPoint(9, 5), QPoint(26, 161));
// Where the ink of a caption on more than one line may lie: the same rows, the picture's
// width but two columns each side.
const QRect uprightLinesBox(QPoint(2, 5), QPoint(32, 161));

// DejaVu Sans at a 19-px em gives capitals and ascenders of 14 px, small letters of 10 px and
// descenders of 4 px, so the line is 18 px tall. Tightened by 0.8 px per letter, the 17
// characters span the 157 px of the ink box.
constexpr int fontPixelSize = 19;       // [px] em height
constexpr int smallestPixelSize = 10;   // [px] em height a translation may shrink to
constexpr double letterSpacing = -0.8;  // [px] added to every advance

// The caption's face at `pixelSize`: the English caption tightened to fill its box exactly, a
// translation at the face's own spacing, which keeps the crisp letters apart at every size.
QFont captionFont(int pixelSize = fontPixelSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setLetterSpacing(QFont::AbsoluteSpacing, pictures::translating() ? 0.0 : letterSpacing);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

bool isInk(QRgb pixel) { return qGray(pixel) >= 128; }

// The caption's lines in the language in effect.
QStringList captionLines() {
  return QCoreApplication::translate("AxisCaption", captionText).split(QLatin1Char('\n'));
}

// The text as horizontal lines on a scratch image, every pixel either ground or ink (drawn
// without anti-aliasing, then thresholded so that no stray shade can survive).
QImage renderLines(const QFont& font, const QStringList& lines) {
  QImage line(2 * captionSize.height(), 4 * captionSize.width(), QImage::Format_RGB32);
  line.fill(groundColour);
  QPainter painter(&line);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setFont(font);
  painter.setPen(QColor(inkColour));
  const int lineSpacing = QFontMetrics(font).lineSpacing();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    painter.drawText(QPoint(fontPixelSize, captionSize.width() + int(i) * lineSpacing), lines[i]);
  }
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

// The box in the line image before the turn that lands on `upright` after it.
QRect beforeTurn(const QRect& upright) {
  return QRect(captionSize.height() - 1 - upright.bottom(), upright.left(), upright.height(),
               upright.width());
}

// The lines' ink centred in `room` on the picture, turned upright.
QImage placeAndTurn(const QImage& line, const QRect& ink, const QRect& room) {
  const QPoint offset((room.width() - ink.width()) / 2, (room.height() - ink.height()) / 2);
  QImage placed(captionSize.height(), captionSize.width(), QImage::Format_RGB32);
  placed.fill(groundColour);
  QPainter painter(&placed);
  painter.drawImage(room.topLeft() + offset, line, ink);
  painter.end();
  return turnAnticlockwise(placed);
}

// The caption at the largest size that fits its box, or a null image when none does. The
// English caption must fill its box exactly.
QImage drawCaption() {
  const QStringList lines = captionLines();
  const QRect room = beforeTurn(lines.size() == 1 ? uprightInkBox : uprightLinesBox);
  for (int pixelSize = fontPixelSize; pixelSize >= smallestPixelSize; --pixelSize) {
    const QImage line = renderLines(captionFont(pixelSize), lines);
    const QRect ink = inkBox(line);
    if (ink.width() > room.width() || ink.height() > room.height()) {
      continue;
    }
    if (!pictures::translating() && ink.size() != room.size()) {
      break;
    }
    return placeAndTurn(line, ink, room);
  }
  const QRect ink = inkBox(renderLines(captionFont(), lines));
  pictures::reportError(
      QStringLiteral("the text measures %1 × %2 px at %3 px, the caption has %4 × %5 px")
          .arg(ink.width())
          .arg(ink.height())
          .arg(fontPixelSize)
          .arg(room.width())
          .arg(room.height()));
  return QImage();
}

}  // namespace

int main(int argc, char** argv) {
  pictures::preferOffscreenPlatform();
  QGuiApplication application(argc, argv);
  if (!pictures::installTranslation(argc, argv) ||
      !pictures::hasFontStyles(captionFont().family(), {QStringLiteral("Book")})) {
    return 1;
  }
  const QImage caption = drawCaption();
  if (caption.isNull()) {
    return 1;
  }
  return pictures::savePng(caption, pictures::outputPath(argc, argv, "axis_caption.png")) ? 0 : 1;
}
