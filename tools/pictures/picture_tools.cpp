#include "picture_tools.h"

#include <QDir>
#include <QFontDatabase>
#include <QImageWriter>
#include <cstdio>

namespace pictures {

QString outputPath(int argc, char** argv, const QString& fileName) {
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("assets");
  return QDir(folder).filePath(fileName);
}

bool savePng(const QImage& image, const QString& path) {
  QImageWriter writer(path, "png");
  if (writer.write(image)) {
    return true;
  }
  std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
  return false;
}

void preferOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

bool hasFontStyles(const QString& family, const QStringList& styles) {
  const QStringList installed = QFontDatabase::styles(family);
  for (const QString& style : styles) {
    if (!installed.contains(style)) {
      std::fprintf(stderr, "font \"%s\" in style \"%s\" is not installed\n", qPrintable(family),
                   qPrintable(style));
      return false;
    }
  }
  return true;
}

}  // namespace pictures
