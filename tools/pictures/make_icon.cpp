// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Generates the program icon: a 32 × 32 miniature of the plot with a 256-colour palette,
// plus nearest-neighbour enlargements and a scalable SVG of the same pixel design.
//
// Regenerate (from the repository root, after building):
//     build/tools/pictures/make_icon assets
// writes assets/icon.png, assets/icon_48.png, assets/icon_64.png, assets/icon_128.png,
// assets/icon_256.png and assets/icon.svg.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTextStream>
#include <array>

#include "picture_tools.h"

namespace {

constexpr int iconSize = 32;      // [px] the designed size; larger files are enlargements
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

// Enlarges an indexed image to size × size, each target pixel taking the source pixel under
// its centre; the palette is kept, so the enlargement shows exactly the same colours.
QImage enlargeNearest(const QImage& source, int size) {
  QImage target(size, size, QImage::Format_Indexed8);
  target.setColorTable(source.colorTable());
  for (int y = 0; y < size; ++y) {
    const int sourceY = (2 * y + 1) * source.height() / (2 * size);
    for (int x = 0; x < size; ++x) {
      const int sourceX = (2 * x + 1) * source.width() / (2 * size);
      target.setPixel(x, y, static_cast<uint>(source.pixelIndex(sourceX, sourceY)));
    }
  }
  return target;
}

void writeSvgRect(QTextStream& out, QRect rect, QRgb colour) {
  out << "  <rect x=\"" << rect.x() << "\" y=\"" << rect.y() << "\" width=\"" << rect.width()
      << "\" height=\"" << rect.height() << "\" fill=\"" << QColor(colour).name() << "\"/>\n";
}

// The icon as SVG on a 32-unit grid with crisp edges, so that it scales to any size and still
// matches the pixel design: the frame, the field over it, then the curve area as one
// rectangle per column (every column of the area is a single colour from its top to row 25).
QString iconSvg() {
  QString svg;
  QTextStream out(&svg);
  out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << iconSize << "\" height=\""
      << iconSize << "\" viewBox=\"0 0 " << iconSize << ' ' << iconSize
      << "\" shape-rendering=\"crispEdges\">\n";
  writeSvgRect(out, QRect(0, 0, iconSize, iconSize), nearBlack);
  writeSvgRect(out, QRect(1, 1, iconSize - 2, iconSize - 2), fieldGrey);
  const QList<QRgb> palette = iconPalette();
  for (int x = 1; x < iconSize - 1; ++x) {
    const int top = curveTop[static_cast<std::size_t>(x - 1)];
    writeSvgRect(out, QRect(x, top, 1, baselineRow + 1 - top),
                 palette[designIndexAt(x, baselineRow)]);
  }
  out << "</svg>\n";
  return svg;
}

}  // namespace

int main(int argc, char** argv) {
  const QImage icon = drawIcon();
  bool saved = pictures::savePng(icon, pictures::outputPath(argc, argv, "icon.png"));
  for (const int size : {48, 64, 128, 256}) {
    const QString name = QStringLiteral("icon_%1.png").arg(size);
    saved = pictures::savePng(enlargeNearest(icon, size), pictures::outputPath(argc, argv, name)) &&
            saved;
  }
  saved = pictures::saveText(iconSvg(), pictures::outputPath(argc, argv, "icon.svg")) && saved;
  return saved ? 0 : 1;
}
