// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The readout under the pointer: a small box beside the pointer over the plot that tells the
// wavelength of the picture column under it and the current curve's spectral exitance there,
// in W/(m²·nm) and as a percentage of the curve's maximum. It is a widget of its own over
// the plot's viewport; nothing of it is drawn into the plot picture.

#include <QLabel>
#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calc/calculator.h"

namespace ui {

// The three lines of the readout, three significant digits each, with the user's decimal
// separator (UTF-8).
QString readoutText(const calc::Readout& readout, std::string_view separator);

class ReadoutBox : public QLabel {
  Q_OBJECT
 public:
  // A hidden box over `viewport`, in the colours and font of a tooltip.
  explicit ReadoutBox(QWidget* viewport);

  // Shows `text` beside the pointer at `pointer` (viewport coordinates): above and to its
  // right, or wherever the box stays inside the viewport, and off `avoid` (the plot's tooltip,
  // viewport coordinates): beside the pointer where one of its four sides leaves room, else
  // beside `avoid`.
  void showBeside(const QPoint& pointer, const QString& text, const QRect& avoid = {});
  // The text `scale` times its usual size (the projector view's).
  void setTextScale(qreal scale);
};

}  // namespace ui
