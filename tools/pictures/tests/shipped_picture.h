// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Access to the pictures shipped in assets/ for the picture tests.

#include <QImage>
#include <QRgb>
#include <QSet>
#include <QString>

namespace pictures::testing {

inline constexpr QRgb white = qRgb(255, 255, 255);

// Full path of a file in the assets folder.
QString assetPath(const QString& fileName);

// Loads a shipped picture; an empty image when it is missing or unreadable.
QImage loadAsset(const QString& fileName);

// Every distinct colour in the image, alpha included.
QSet<QRgb> coloursOf(const QImage& image);

}  // namespace pictures::testing
