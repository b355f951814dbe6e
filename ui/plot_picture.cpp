// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_picture.h"

#include <cstddef>
#include <cstring>

namespace ui {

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
