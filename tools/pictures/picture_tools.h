// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared plumbing of the picture generators: where a picture goes, how it is written, how a
// failure is reported, and the checks that keep a regenerated picture identical to the
// shipped one. Every generator takes the output folder as its only argument ("assets" when
// none is given), runs on the offscreen platform and exits 1 after reporting an error.

#include <QImage>
#include <QString>
#include <QStringList>

namespace pictures {

// The output folder is the first command-line argument, "assets" when none is given.
QString outputPath(int argc, char** argv, const QString& fileName);

// Writes the image as a lossless PNG; reports and returns false when the file cannot be written.
bool savePng(const QImage& image, const QString& path);

// Writes the text as UTF-8; reports and returns false when the file cannot be written.
bool saveText(const QString& text, const QString& path);

// Reports why a picture cannot be made, as "error: MESSAGE" on the standard error.
void reportError(const QString& message);

// Makes the offscreen platform the default before a QGuiApplication is created, so that
// text generators run without a display. An explicit QT_QPA_PLATFORM still wins.
void preferOffscreenPlatform();

// True when the font family is installed with every one of the named styles ("Book",
// "Italic", …); otherwise reports what is missing. A substituted or synthesised face would
// silently change every measured size of a picture.
bool hasFontStyles(const QString& family, const QStringList& styles);

}  // namespace pictures
