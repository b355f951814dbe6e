#pragma once
// Shared plumbing of the picture generators: where a picture goes and how it is written.

#include <QImage>
#include <QString>

namespace pictures {

// The output folder is the first command-line argument, "assets" when none is given.
QString outputPath(int argc, char** argv, const QString& fileName);

// Writes the image as a lossless PNG; reports and returns false when the file cannot be written.
bool savePng(const QImage& image, const QString& path);

// Makes the offscreen platform the default before a QGuiApplication is created, so that
// text generators run without a display. An explicit QT_QPA_PLATFORM still wins.
void preferOffscreenPlatform();

}  // namespace pictures
