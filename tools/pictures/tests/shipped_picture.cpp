// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shipped_picture.h"

#include <QDir>

namespace pictures::testing {

QString assetPath(const QString& fileName) {
  return QDir(QStringLiteral(ASSET_DIR)).filePath(fileName);
}

QImage loadAsset(const QString& fileName) { return QImage(assetPath(fileName)); }

// pixel() converts from the image's storage format, palettes included, so the set compares plain
// QRgb values. A null image has zero height and gives an empty set.
QSet<QRgb> coloursOf(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      colours.insert(image.pixel(x, y));
    }
  }
  return colours;
}

}  // namespace pictures::testing
