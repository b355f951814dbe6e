// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "picture_tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImageWriter>
#include <QTranslator>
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
  reportError(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
  return false;
}

bool saveText(const QString& text, const QString& path) {
  QFile file(path);
  // write() returns -1 on failure, so an empty text, which writes 0 bytes, still counts as
  // written.
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0) {
    return true;
  }
  reportError(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
  return false;
}

void reportError(const QString& message) {
  std::fprintf(stderr, "error: %s\n", qPrintable(message));
}

namespace {

// The translation in effect; the application only borrows it.
QTranslator& translator() {
  // Created on the first call and kept until the program exits, so the pointer handed to
  // installTranslator() stays valid.
  static QTranslator instance;
  return instance;
}

}  // namespace

bool installTranslation(int argc, char** argv) {
  // argv[1] is the folder, so a translation needs an argc of at least 3; its absence is a success.
  if (argc <= 2) {
    return true;
  }
  const QString file = QString::fromLocal8Bit(argv[2]);
  if (!translator().load(file)) {
    reportError(QStringLiteral("cannot load the translation %1").arg(file));
    return false;
  }
  QCoreApplication::installTranslator(&translator());
  return true;
}

// Asks the translator itself, so the answer is false until installTranslation() has loaded a file.
bool translating() { return !translator().isEmpty(); }

void preferOffscreenPlatform() {
  // A variable that is set but empty counts as unset.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
}

bool hasFontStyles(const QString& family, const QStringList& styles) {
  const QStringList installed = QFontDatabase::styles(family);
  // Stops at the first missing style, so one call reports at most one. An unknown family yields no
  // styles and fails on the first name, while an empty request passes.
  for (const QString& style : styles) {
    if (!installed.contains(style)) {
      reportError(
          QStringLiteral("font \"%1\" in style \"%2\" is not installed").arg(family, style));
      return false;
    }
  }
  return true;
}

}  // namespace pictures
