// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_view/readout.h"

#include <QToolTip>
#include <algorithm>

#include "calc/number_text.h"

namespace ui {

namespace {

constexpr int kPointerGap = 12;  // [px] between the pointer and the box
constexpr int kMargin = 3;       // [px] inside the box's frame

QString significant(calc::Extended value, std::string_view separator) {
  return QString::fromStdString(calc::significantText(value, calc::kReadoutDigits, separator));
}

}  // namespace

QString readoutText(const calc::Readout& readout, std::string_view separator) {
  return ReadoutBox::tr("%1 nm\n%2 W/(m²·nm)\n%3 % of the maximum")
      .arg(readout.wavelengthNm)
      .arg(significant(readout.exitancePerNm, separator),
           significant(readout.percentOfMaximum, separator));
}

ReadoutBox::ReadoutBox(QWidget* viewport) : QLabel(viewport) {
  setObjectName(QStringLiteral("Readout"));
  setAccessibleName(tr("Value under the pointer"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFont(QToolTip::font());
  setPalette(QToolTip::palette());
  setForegroundRole(QPalette::ToolTipText);
  setBackgroundRole(QPalette::ToolTipBase);
  setAutoFillBackground(true);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setMargin(kMargin);
  hide();
}

void ReadoutBox::showBeside(const QPoint& pointer, const QString& text) {
  setText(text);
  resize(sizeHint());
  const QSize area = parentWidget()->size();
  int x = pointer.x() + kPointerGap;
  if (x + width() > area.width()) {
    x = pointer.x() - kPointerGap - width();
  }
  int y = pointer.y() - kPointerGap - height();
  if (y < 0) {
    y = pointer.y() + kPointerGap;
  }
  move(std::clamp(x, 0, std::max(area.width() - width(), 0)),
       std::clamp(y, 0, std::max(area.height() - height(), 0)));
  show();
  raise();
}

}  // namespace ui
