// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared plumbing of the picture generators: where a picture goes, how it is written, how a
// failure is reported, the language of its words, and the checks that keep a regenerated
// picture identical to the shipped one. Every generator takes the output folder as its first
// argument ("assets" when none is given) and, for a picture in another language than English,
// the compiled translation (.qm) to take its words from as its second; it runs on the
// offscreen platform and exits 1 after reporting an error.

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

// Puts the translation named by the second command-line argument into effect for the texts
// the generator draws (QCoreApplication::translate); without one they stay English. Reports
// and returns false when the file cannot be loaded: a picture must never come out English
// where a translation was asked for.
bool installTranslation(int argc, char** argv);

// True while a translation is in effect, false while the words are English.
bool translating();

// Makes the offscreen platform the default before a QGuiApplication is created, so that
// text generators run without a display. An explicit QT_QPA_PLATFORM still wins.
void preferOffscreenPlatform();

// True when the font family is installed with every one of the named styles ("Book",
// "Italic", …); otherwise reports what is missing. A substituted or synthesised face would
// silently change every measured size of a picture.
bool hasFontStyles(const QString& family, const QStringList& styles);

}  // namespace pictures
