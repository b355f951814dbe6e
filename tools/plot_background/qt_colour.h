// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Conversions from the picture's Rgb to Qt's colour types.

#include <QColor>
#include <QRgb>

#include "background_layout.h"

namespace plotbg {

inline QRgb toQRgb(Rgb c) { return qRgb(c.r, c.g, c.b); }

inline QColor toQColor(Rgb c) { return QColor(toQRgb(c)); }

}  // namespace plotbg
