// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Generates the program icon: a 32 × 32 miniature of the plot with a 256-colour palette,
// drawn pixel by pixel, and the larger icons and the scalable SVG, which draw the same motif
// smoothly for their size: a black-body curve with the spectrum under its peak.
//
// Regenerate (from the repository root, after building):
//     build/tools/pictures/make_icon assets
// writes assets/icon.png, assets/icon_48.png, assets/icon_64.png, assets/icon_128.png,
// assets/icon_256.png and assets/icon.svg.

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRect>
#include <QTextStream>
#include <array>
#include <cmath>

#include "picture_tools.h"

namespace {

constexpr int iconSize = 32;      // [px] the pixel design; the larger icons are drawn in its units
constexpr int paletteSize = 256;  // [entries] an 8-bit palette, most entries unused
constexpr int baselineRow = 25;   // bottom row of the curve area

// Top row of the curve area in each column of the field (columns 1..30): a flat foot, a steep
// rise to the peak at columns 8 and 9, and a long tail that meets the baseline at the right frame.
constexpr std::array<int, 30> curveTop = {25, 25, 25, 21, 15, 9,  6,  5,  5,  6,
                                          8,  10, 12, 14, 15, 17, 18, 19, 20, 20,
                                          21, 21, 22, 22, 23, 23, 24, 24, 24, 25};

constexpr QRgb nearBlack = qRgb(1, 1, 1);        // frame and the dark parts of the area
constexpr QRgb fieldGrey = qRgb(215, 215, 215);  // the field around the curve area

// The visible spectrum under the peak, one column each from blue to red.
constexpr int firstStripeColumn = 4;
constexpr std::array<QRgb, 9> stripeColours = {
    qRgb(1, 1, 49),    qRgb(1, 1, 125),  qRgb(1, 1, 167),  qRgb(1, 114, 249), qRgb(71, 244, 141),
    qRgb(208, 192, 1), qRgb(233, 56, 1), qRgb(166, 40, 1), qRgb(83, 20, 1)};

// Palette indices: the two plain colours first, then the stripes in order.
constexpr uint nearBlackIndex = 0;
constexpr uint fieldGreyIndex = 1;
constexpr uint firstStripeIndex = 2;

QList<QRgb> iconPalette() {
  QList<QRgb> palette(paletteSize, qRgb(0, 0, 0));
  palette[nearBlackIndex] = nearBlack;
  palette[fieldGreyIndex] = fieldGrey;
  for (std::size_t i = 0; i < stripeColours.size(); ++i) {
    palette[static_cast<qsizetype>(firstStripeIndex + i)] = stripeColours[i];
  }
  return palette;
}

bool isFrame(int x, int y) { return x == 0 || y == 0 || x == iconSize - 1 || y == iconSize - 1; }

bool isInCurveArea(int x, int y) {
  return y <= baselineRow && y >= curveTop[static_cast<std::size_t>(x - 1)];
}

// Palette index of the icon's pixel at column x, row y.
uint designIndexAt(int x, int y) {
  if (isFrame(x, y)) {
    return nearBlackIndex;
  }
  if (!isInCurveArea(x, y)) {
    return fieldGreyIndex;
  }
  const int stripe = x - firstStripeColumn;
  if (stripe >= 0 && stripe < static_cast<int>(stripeColours.size())) {
    return firstStripeIndex + static_cast<uint>(stripe);
  }
  return nearBlackIndex;
}

QImage drawIcon() {
  QImage icon(iconSize, iconSize, QImage::Format_Indexed8);
  icon.setColorTable(iconPalette());
  for (int y = 0; y < iconSize; ++y) {
    for (int x = 0; x < iconSize; ++x) {
      icon.setPixel(x, y, designIndexAt(x, y));
    }
  }
  return icon;
}

// The smooth motif, in the units of the 32-pixel design (one unit per design pixel, y down):
// the same frame and field, and a curve area that stands on the design's one-unit strip along
// row 25 and rises above it as a black-body curve, its peak between design columns 8 and 9 at
// the design's peak row.
constexpr double areaBottom = baselineRow + 1;  // [unit] bottom edge of row 25
constexpr double stripTop = baselineRow;        // [unit] top edge of row 25
constexpr double peakX = 9.0;                   // [unit] between columns 8 and 9
constexpr double peakTop = 5.0;                 // [unit] top edge of the peak row
constexpr double wienX = 4.965114231744276;     // x·λ/(hc/kT) at the peak of B(λ)
constexpr double smoothStep = 0.125;            // [unit] between the points of the outline
constexpr double stripeCount = static_cast<double>(stripeColours.size());

// Height of the black-body curve at x, as a fraction of its peak: B(λ) ∝ λ⁻⁵/(e^(c/λ) − 1)
// with λ ∝ x and c chosen so that the peak lies at peakX.
double curveFraction(double x) {
  const double c = wienX * peakX;
  const auto planck = [c](double at) { return std::pow(at, -5.0) / std::expm1(c / at); };
  return planck(x) / planck(peakX);
}

// The outline of the curve area, closed along the bottom edge.
QPolygonF areaOutline() {
  QPolygonF outline;
  outline << QPointF(1, areaBottom);
  for (double x = 1; x <= iconSize - 1; x += smoothStep) {
    outline << QPointF(x, stripTop - (stripTop - peakTop) * curveFraction(x));
  }
  outline << QPointF(iconSize - 1, areaBottom);
  return outline;
}

// The spectrum under the peak: the stripe colours as one gradient, each colour at the middle
// of its design column.
QLinearGradient spectrumGradient() {
  QLinearGradient gradient(firstStripeColumn, 0, firstStripeColumn + stripeCount, 0);
  for (std::size_t i = 0; i < stripeColours.size(); ++i) {
    gradient.setColorAt((static_cast<double>(i) + 0.5) / stripeCount, QColor(stripeColours[i]));
  }
  return gradient;
}

// The smooth icon at size × size pixels, opaque, antialiased.
QImage drawSmoothIcon(int size) {
  QImage icon(size, size, QImage::Format_RGB32);
  QPainter painter(&icon);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(static_cast<double>(size) / iconSize, static_cast<double>(size) / iconSize);
  painter.fillRect(QRectF(0, 0, iconSize, iconSize), QColor(nearBlack));
  painter.fillRect(QRectF(1, 1, iconSize - 2, iconSize - 2), QColor(fieldGrey));
  QPainterPath area;
  area.addPolygon(areaOutline());
  painter.fillPath(area, QColor(nearBlack));
  painter.setClipPath(area);
  painter.fillRect(QRectF(firstStripeColumn, 0, stripeCount, areaBottom), spectrumGradient());
  return icon;
}

QString svgPoints(const QPolygonF& outline) {
  QStringList points;
  for (const QPointF& point : outline) {
    points << QStringLiteral("%1,%2").arg(point.x(), 0, 'f', 3).arg(point.y(), 0, 'f', 3);
  }
  return points.join(QLatin1Char(' '));
}

// The smooth motif as SVG on the 32-unit grid, so that it scales to any size.
QString iconSvg() {
  QString svg;
  QTextStream out(&svg);
  const QString outline = svgPoints(areaOutline());
  const QLinearGradient gradient = spectrumGradient();
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << iconSize << "\" height=\""
      << iconSize << "\" viewBox=\"0 0 " << iconSize << ' ' << iconSize << "\">\n"
      << "  <defs>\n"
      << "    <linearGradient id=\"spectrum\" gradientUnits=\"userSpaceOnUse\" x1=\""
      << gradient.start().x() << "\" y1=\"0\" x2=\"" << gradient.finalStop().x()
      << "\" y2=\"0\">\n";
  for (const QGradientStop& stop : gradient.stops()) {
    out << "      <stop offset=\"" << QString::number(stop.first, 'f', 4) << "\" stop-color=\""
        << stop.second.name() << "\"/>\n";
  }
  out << "    </linearGradient>\n"
      << "    <clipPath id=\"area\"><polygon points=\"" << outline << "\"/></clipPath>\n"
      << "  </defs>\n"
      << "  <rect x=\"0\" y=\"0\" width=\"" << iconSize << "\" height=\"" << iconSize
      << "\" fill=\"" << QColor(nearBlack).name() << "\"/>\n"
      << "  <rect x=\"1\" y=\"1\" width=\"" << iconSize - 2 << "\" height=\"" << iconSize - 2
      << "\" fill=\"" << QColor(fieldGrey).name() << "\"/>\n"
      << "  <polygon points=\"" << outline << "\" fill=\"" << QColor(nearBlack).name() << "\"/>\n"
      << "  <rect x=\"" << firstStripeColumn << "\" y=\"0\" width=\"" << stripeCount
      << "\" height=\"" << areaBottom << "\" fill=\"url(#spectrum)\" clip-path=\"url(#area)\"/>\n"
      << "</svg>\n";
  return svg;
}

}  // namespace

int main(int argc, char** argv) {
  const QImage icon = drawIcon();
  bool saved = pictures::savePng(icon, pictures::outputPath(argc, argv, "icon.png"));
  for (const int size : {48, 64, 128, 256}) {
    const QString name = QStringLiteral("icon_%1.png").arg(size);
    saved =
        pictures::savePng(drawSmoothIcon(size), pictures::outputPath(argc, argv, name)) && saved;
  }
  saved = pictures::saveText(iconSvg(), pictures::outputPath(argc, argv, "icon.svg")) && saved;
  return saved ? 0 : 1;
}
