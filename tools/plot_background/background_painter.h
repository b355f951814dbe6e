// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Drawing of the plot background picture: field, spectrum band, edge rows, zero line,
// axis strip with ticks, caption, arrow and tick labels.

#include <QImage>

#include "background_layout.h"

namespace plotbg {

// The whole picture, pictureWidth × pictureHeight, QImage::Format_RGB32. Needs a
// QGuiApplication for the fonts; throws std::runtime_error when a typeface is missing or a
// text cannot be fitted into its box.
QImage renderBackground();

bool containsColour(const QImage& image, Rgb colour);

}  // namespace plotbg
