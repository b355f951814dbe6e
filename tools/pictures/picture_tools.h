#pragma once
// Shared plumbing of the picture generators: where a picture goes, how it is written, and
// the checks that keep a regenerated picture identical to the shipped one.

#include <QFont>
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

// True when the font system resolves the font to its own family; otherwise reports the
// substitute. A substitute font would silently change every measured size of a picture.
bool isInstalled(const QFont& font);

}  // namespace pictures
