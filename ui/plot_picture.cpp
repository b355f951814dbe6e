// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_picture.h"

#include <cstddef>
#include <cstring>

#include "ui/translation.h"

// Registers the built-in pictures of the static library; must sit outside any namespace.
static void registerPictures() { Q_INIT_RESOURCE(resources); }

namespace ui {

QImage builtInPicture(const char* path) {
  registerPictures();
  return QImage(localizedPicture(QString::fromLatin1(path))).convertToFormat(QImage::Format_RGB888);
}

plot::Bitmap toBitmap(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
  plot::Bitmap bitmap(rgb.width(), rgb.height());
  const auto rowBytes = static_cast<std::size_t>(rgb.width()) * plot::kBytesPerPixel;
  for (int y = 0; y < rgb.height(); ++y) {
    std::memcpy(bitmap.pixelBytes(0, y), rgb.constScanLine(y), rowBytes);
  }
  return bitmap;
}

QImage viewOf(const plot::Bitmap& bitmap) {
  return QImage(bitmap.bits(), bitmap.width(), bitmap.height(),
                static_cast<qsizetype>(bitmap.stride()), QImage::Format_RGB888);
}

}  // namespace ui
