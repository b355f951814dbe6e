// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "background_painter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "band_colours.h"
#include "qt_colour.h"
#include "text_placement.h"

namespace plotbg {

namespace {

//: The caption of the horizontal axis, under the plot; the generator narrows and shrinks it to
//: its box, but a shorter wording reads better.
const char* const captionText = QT_TRANSLATE_NOOP("PlotBackground", "Wavelength");

// Both row bounds are inclusive, so passing the same row twice paints that one row. The fill spans
// the full width, band columns included.
void fillRows(QImage& image, int firstRow, int lastRow, Rgb colour) {
  for (int y = firstRow; y <= lastRow; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, toQRgb(colour));
    }
  }
}

void paintField(QImage& image) {
  fillRows(image, 0, edgeFirstRow - 1, fieldColour);
  for (int i = 0; i < int(edgeFieldColours.size()); ++i) {
    fillRows(image, edgeFirstRow + i, edgeFirstRow + i, edgeFieldColours.at(std::size_t(i)));
  }
}

// Rows 446 and 447 still belong to the band and replace the edge colours laid by paintField. The
// two rows below derive from the plain colour, not from the faded one of the last band row.
void paintBandColumn(QImage& image, int column) {
  const Rgb plain = bandColour(column);
  for (int y = 0; y <= bandLastRow; ++y) {
    image.setPixel(column, y, toQRgb(bandColourAtRow(plain, y)));
  }
  image.setPixel(column, washedCopyRow, toQRgb(washedCopy(plain)));
  image.setPixel(column, tintRow, toQRgb(darkTint(plain)));
}

void paintBand(QImage& image) {
  for (int x = bandFirstColumn; x <= bandLastColumn; ++x) {
    paintBandColumn(image, x);
  }
}

void paintStrip(QImage& image) {
  fillRows(image, zeroLineRow, zeroLineRow, zeroLineColour);
  fillRows(image, stripFirstRow, pictureHeight - 1, stripColour);
}

void paintTicks(QImage& image) {
  for (int i = 0; i < tickCount; ++i) {
    const ColumnSpan span = tickColumns(i);
    for (int x = span.first; x <= span.last; ++x) {
      for (int y = stripFirstRow; y <= tickDarkLastRow; ++y) {
        image.setPixel(x, y, toQRgb(tickDarkColour));
      }
      image.setPixel(x, tickEndRow, toQRgb(tickEndColour));
    }
  }
}

void paintArrow(QPainter& painter) {
  const double shaftLeft = arrowBox.left;
  const double headTop = arrowBox.top;
  const double tipX = arrowBox.right + 1.0;  // right edge of the tip column
  const double shaftMiddle = (arrowShaftTop + arrowShaftBottom) / 2.0;
  // Mirrors the head's top about the shaft's middle: with the middle at 471 and the top at 464,
  // the bottom edge is 478.
  const double headBottom = 2.0 * shaftMiddle - headTop;
  const QPolygonF outline{{
      {shaftLeft, arrowShaftTop},
      {arrowHeadLeft, arrowShaftTop},
      {arrowHeadLeft, headTop},
      {tipX, shaftMiddle},
      {arrowHeadLeft, headBottom},
      {arrowHeadLeft, arrowShaftBottom},
      {shaftLeft, arrowShaftBottom},
  }};
  QPainterPath path;
  path.addPolygon(outline);
  path.closeSubpath();
  // The shaft's edges at 469.5 and 472.5 cut through pixel rows, which only anti-aliasing can show
  // as a blend with the strip.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.fillPath(path, toQColor(textCoreColour));
}

void paintTickLabels(QPainter& painter) {
  for (int k = 1; k <= innerTickCount; ++k) {
    const ColumnSpan tick = tickColumns(k);
    // Mean of column indices, not of pixel edges: tick 1 covers columns 224 and 225, so its centre
    // is 224.5.
    const double tickCentre = (tick.first + tick.last) / 2.0;
    const QString number = QString::number(nanometresPerTick * k);
    // The box table starts at the 500 nm tick, hence k - 1; the label at 0 nm is drawn by
    // paintTexts.
    const PixelBox box = tickLabelBoxes.at(std::size_t(k - 1));
    drawText(painter, placeUnderTick(number, numberStyle, box, tickCentre), textCoreColour);
  }
}

void paintTexts(QImage& image) {
  QPainter painter(&image);
  drawText(painter,
           placeInBox(QCoreApplication::translate("PlotBackground", captionText), captionStyle,
                      captionBox),
           captionColour);
  drawText(painter, placeInBox(QString::fromLatin1(zeroLabelText), numberStyle, zeroLabelBox),
           textCoreColour);
  paintArrow(painter);
  paintTickLabels(painter);
}

}  // namespace

// A new QImage holds uninitialised pixels, so field, edge rows, zero line and strip must together
// cover the full height. Later steps overwrite earlier ones: the band needs the field under it,
// the ticks need the strip, and anti-aliased texts blend into the finished grey.
QImage renderBackground() {
  QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
  paintField(image);
  paintBand(image);
  paintStrip(image);
  paintTicks(image);
  paintTexts(image);
  return image;
}

bool containsColour(const QImage& image, Rgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The comparison includes alpha, which toQRgb sets to 255, so a translucent pixel with the
      // same red, green and blue does not match.
      if (image.pixel(x, y) == toQRgb(colour)) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace plotbg
