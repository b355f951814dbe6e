// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/built_in_pictures.h"

#include <QByteArray>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>

#include "ui/translation.h"

// Registers the built-in pictures of the static library; must sit outside any namespace.
static void registerPictures() { Q_INIT_RESOURCE(resources); }

namespace ui {

namespace {

const QString kPngSuffix = QStringLiteral(".png");
const QString kPackedSuffix = QStringLiteral(".packed");

// The current language's file of the built-in picture at `path`.
QString localizedFile(const char* path) {
  registerPictures();
  return localizedPicture(QString::fromLatin1(path));
}

// Every built-in picture is a PNG. Naming the format, and no other, keeps Qt from loading each
// image format plugin to ask whether it would rather read PNG than Qt's own reader does.
QImage readPng(const QString& file) {
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// The picture in the packed form the build made of the PNG `file` (ui/CMakeLists.txt), if it
// made one. The packed forms are embedded uncompressed: reading one inflates nothing.
std::optional<plot::RunLengthPicture> unpacked(const QString& file) {
  if (!file.endsWith(kPngSuffix)) {
    return std::nullopt;
  }
  const QResource packed(file.chopped(kPngSuffix.size()) + kPackedSuffix);
  if (!packed.isValid()) {
    return std::nullopt;
  }
  const QByteArray bytes = packed.uncompressedData();
  return plot::RunLengthPicture::load({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                       static_cast<std::size_t>(bytes.size())});
}

QImage toImage(const plot::RunLengthPicture& runs) {
  QImage picture(runs.width(), runs.height(), QImage::Format_RGB888);
  for (int y = 0; y < runs.height(); ++y) {
    runs.copyRow(y, 0, runs.width(), picture.scanLine(y));
  }
  return picture;
}

QImage decoded(const QString& file) {
  if (const std::optional<plot::RunLengthPicture> runs = unpacked(file)) {
    return toImage(*runs);
  }
  return readPng(file).convertToFormat(QImage::Format_RGB888);
}

}  // namespace

QImage builtInPicture(const char* path) { return decoded(localizedFile(path)); }

std::function<QImage()> builtInPictureLoader(const char* path) {
  return [file = localizedFile(path)] { return decoded(file); };
}

QIcon builtInIcon(const char* path) { return QIcon(QPixmap::fromImage(builtInPicture(path))); }

plot::RunLengthPicture plotBackgroundRuns() {
  const QString file = localizedFile(kPlotBackgroundPicture);
  std::optional<plot::RunLengthPicture> runs = unpacked(file);
  return runs ? std::move(*runs) : plot::RunLengthPicture::of(toBitmap(readPng(file)));
}

plot::Bitmap plotBackground() { return plotBackgroundRuns().toBitmap(); }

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
