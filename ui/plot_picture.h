// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The plot picture between the plotter's bitmap and the screen. Both sides store a pixel as
// three bytes R, G, B in top-down rows padded to four bytes, so the screen can show the
// bitmap in place.

#include <QImage>

#include "plot/bitmap.h"

namespace ui {

// A bitmap holding the pixels of `picture` (any format; alpha is dropped).
plot::Bitmap toBitmap(const QImage& picture);

// A read-only image over the bitmap's own pixels: it shows every later change of the
// bitmap and must not outlive it.
QImage viewOf(const plot::Bitmap& bitmap);

}  // namespace ui
