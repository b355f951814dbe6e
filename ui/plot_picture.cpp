// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_picture.h"

#include <QByteArray>
#include <QResource>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "ui/packed_picture.h"
#include "ui/translation.h"

// Registers the built-in pictures of the static library; must sit outside any namespace.
static void registerPictures() { Q_INIT_RESOURCE(resources); }

namespace ui {

namespace {

// The packed form of kPlotBackgroundPicture, made by the build (ui/CMakeLists.txt).
constexpr const char* kPackedPlotBackground = ":/assets/plot_background.packed";

// The current language's file of the built-in picture at `path`.
QString localizedFile(const char* path) {
  registerPictures();
  return localizedPicture(QString::fromLatin1(path));
}

QImage decoded(const QString& file) { return QImage(file).convertToFormat(QImage::Format_RGB888); }

}  // namespace

QImage builtInPicture(const char* path) { return decoded(localizedFile(path)); }

std::function<QImage()> builtInPictureLoader(const char* path) {
  return [file = localizedFile(path)] { return decoded(file); };
}

plot::Bitmap plotBackground() {
  // Stored uncompressed: the bytes are read in place, without a copy.
  const QByteArray packed = QResource(localizedFile(kPackedPlotBackground)).uncompressedData();
  std::optional<plot::Bitmap> unpacked =
      unpackPicture({reinterpret_cast<const std::uint8_t*>(packed.constData()),
                     static_cast<std::size_t>(packed.size())});
  // A build without the packed form still shows the right picture, only later.
  return unpacked ? std::move(*unpacked) : toBitmap(builtInPicture(kPlotBackgroundPicture));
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
