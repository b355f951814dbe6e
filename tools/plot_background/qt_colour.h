#pragma once
// Conversions from the picture's Rgb to Qt's colour types.

#include "background_layout.h"

#include <QColor>
#include <QRgb>

namespace plotbg {

inline QRgb toQRgb(Rgb c)
{
    return qRgb(c.r, c.g, c.b);
}

inline QColor toQColor(Rgb c)
{
    return QColor(toQRgb(c));
}

}  // namespace plotbg
