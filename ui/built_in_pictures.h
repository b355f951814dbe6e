// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The plot picture between the plotter's bitmap and the screen. Both sides store a pixel as
// three bytes R, G, B in top-down rows padded to four bytes, so the screen can show the
// bitmap in place.

#include <QIcon>
#include <QImage>
#include <functional>

#include "plot/bitmap.h"
#include "plot/run_length_picture.h"

namespace ui {

// The built-in plot background, 2250 × 484, as the window first shows it.
inline constexpr const char* kPlotBackgroundPicture = ":/assets/plot_background.png";

// A built-in picture (a resource path to a PNG) in 24-bit RGB, the current language's own
// where it has one (see translation.h); only that one is decoded, from the packed form the
// build made of it where there is one. Needs no application object.
QImage builtInPicture(const char* path);

// The same picture, its language chosen now and its decoding left to each call of the result.
std::function<QImage()> builtInPictureLoader(const char* path);

// The built-in picture at `path` as a window icon. Needs the application object.
QIcon builtInIcon(const char* path);

// The built-in plot background of the current language as runs of equal pixels, pixel for
// pixel builtInPicture(kPlotBackgroundPicture), unpacked straight into them.
plot::RunLengthPicture plotBackgroundRuns();
// The same picture as a bitmap.
plot::Bitmap plotBackground();

// A bitmap holding the pixels of `picture` (any format; alpha is dropped).
plot::Bitmap toBitmap(const QImage& picture);

// A read-only image over the bitmap's own pixels: it shows every later change of the
// bitmap and must not outlive it.
QImage viewOf(const plot::Bitmap& bitmap);

}  // namespace ui
