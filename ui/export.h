// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Files the program writes: the plot picture as PNG and the curves' values as CSV. Every
// file is written atomically: the new contents go to a temporary file beside the target,
// which replaces the target only once it is complete. A failure leaves no partial file and
// any file already at the path unchanged.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace ui {

// Writes `contents` to `path`. Returns why it failed, or an empty text on success.
QString writeFileAtomically(const QString& path, const QByteArray& contents);

// Writes `picture` to `path` as PNG. Returns why it failed, or an empty text on success.
QString savePng(const QString& path, const QImage& picture);

// The curve of `temperature` and then the kept curves, one column each, over the 2500
// wavelengths of the sweep (10 nm to 5008 nm in steps of 2 nm): a header line, then one
// line per wavelength. Numbers in the C locale's notation with ten significant digits,
// whatever the user's locale; lines end in "\n".
QByteArray valuesCsv(std::int32_t temperature, const std::vector<std::int32_t>& kept = {});

}  // namespace ui
