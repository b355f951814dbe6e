// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Packs a shipped picture into the run-length form the window unpacks at start
// (plot/run_length_picture.h). The build runs it on the pictures the window shows at start:
//     pack_picture INPUT.png OUTPUT
// The PNG stays the source: the packed file holds exactly the pixels QImage decodes from it
// in 24-bit RGB, as the window would show them. Exits 1 after reporting an error.

#include <QImage>
#include <QSaveFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "picture_tools.h"
#include "plot/bitmap.h"
#include "plot/run_length_picture.h"

namespace {

// The pixels of a 24-bit RGB picture as a bitmap.
plot::Bitmap bitmapOf(const QImage& picture) {
  plot::Bitmap bitmap(picture.width(), picture.height());
  const auto rowBytes = static_cast<std::size_t>(picture.width()) * plot::kBytesPerPixel;
  for (int y = 0; y < picture.height(); ++y) {
    std::memcpy(bitmap.bits() + static_cast<std::size_t>(y) * bitmap.stride(),
                picture.constScanLine(y), rowBytes);
  }
  return bitmap;
}

bool pack(const QString& input, const QString& output) {
  const QImage stored(input);
  if (stored.isNull()) {
    pictures::reportError(QStringLiteral("cannot read the picture %1").arg(input));
    return false;
  }
  if (stored.hasAlphaChannel()) {
    pictures::reportError(
        QStringLiteral("%1 has transparency, which the packed form drops").arg(input));
    return false;
  }
  const std::vector<std::uint8_t> packed =
      plot::RunLengthPicture::of(bitmapOf(stored.convertToFormat(QImage::Format_RGB888))).save();
  if (packed.empty()) {
    pictures::reportError(QStringLiteral("%1 is too large to pack").arg(input));
    return false;
  }
  // Written whole or not at all, so that a failed run leaves no half file for the next build.
  QSaveFile file(output);
  const auto size = static_cast<qint64>(packed.size());
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(reinterpret_cast<const char*>(packed.data()), size) != size || !file.commit()) {
    pictures::reportError(QStringLiteral("cannot write %1: %2").arg(output, file.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    pictures::reportError(QStringLiteral("usage: pack_picture INPUT.png OUTPUT"));
    return 1;
  }
  return pack(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
