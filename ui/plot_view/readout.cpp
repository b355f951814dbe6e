// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/plot_view/readout.h"

#include <QToolTip>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "calc/number_text.h"

namespace ui {

namespace {

// Turns a readout into three lines of text and places a label with such text near the pointer,
// inside its parent widget. showBeside sizes the box, lists places in order of preference, pulls
// each into the parent and takes the first that stays off `avoid`. setTextScale changes the font
// that this size depends on, so call it before showBeside for the box to fit.
constexpr int kPointerGap = 12;  // [px] between the pointer and the box
constexpr int kMargin = 3;       // [px] inside the box's frame

QString significant(calc::Extended value, std::string_view separator) {
  return QString::fromStdString(calc::significantText(value, calc::kReadoutDigits, separator));
}

}  // namespace

QString readoutText(const calc::Readout& readout, std::string_view separator) {
  // The wavelength takes %1; the two texts then take %2 and %3 in one call. A translation may
  // reorder the lines but must keep all three markers.
  return ReadoutBox::tr("%1 nm\n%2 W/(m²·nm)\n%3 % of the maximum")
      .arg(readout.wavelengthNm)
      .arg(significant(readout.exitancePerNm, separator),
           significant(readout.percentOfMaximum, separator));
}

ReadoutBox::ReadoutBox(QWidget* viewport) : QLabel(viewport) {
  setObjectName(QStringLiteral("Readout"));
  setAccessibleName(tr("Value under the pointer"));
  // The box can end up under the pointer, so mouse events must pass through to the viewport.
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

void ReadoutBox::setTextScale(qreal scale) {
  // Starts from the tooltip's font each time, so scales don't multiply: 2, then 1.5, gives 1.5
  // times, not 3.
  QFont font = QToolTip::font();
  // A font sized in pixels reports -1 points.
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * scale);
  } else {
    font.setPixelSize(qRound(font.pixelSize() * scale));
  }
  setFont(font);
}

void ReadoutBox::showBeside(const QPoint& pointer, const QString& text, const QRect& avoid) {
  setText(text);
  // Must come before the positions below, which use width() and height().
  resize(sizeHint());
  const QSize area = parentWidget()->size();
  const int right = pointer.x() + kPointerGap;
  const int left = pointer.x() - kPointerGap - width();
  const int above = pointer.y() - kPointerGap - height();
  const int below = pointer.y() + kPointerGap;
  // In an area 600 wide, a box 100 wide at pointer x 500 would end at 612, so left (388) is tried
  // first.
  const std::array<int, 2> xs =
      right + width() > area.width() ? std::array{left, right} : std::array{right, left};
  const std::array<int, 2> ys = above < 0 ? std::array{below, above} : std::array{above, below};
  // The inner max keeps the upper bound at 0 or more for a box larger than the viewport, as
  // std::clamp requires.
  const auto inside = [&](int x, int y) {
    return QRect(QPoint(std::clamp(x, 0, std::max(area.width() - width(), 0)),
                        std::clamp(y, 0, std::max(area.height() - height(), 0))),
                 size());
  };
  // Beside the pointer first; where `avoid` covers all four sides, beside `avoid`.
  std::vector<QPoint> places;
  for (const int y : ys) {
    for (const int x : xs) {
      places.emplace_back(x, y);
    }
  }
  for (const int x : xs) {
    places.emplace_back(x, avoid.bottom() + 1 + kMargin);
    places.emplace_back(x, avoid.top() - kMargin - height());
  }
  for (const int y : ys) {
    places.emplace_back(avoid.right() + 1 + kMargin, y);
    places.emplace_back(avoid.left() - kMargin - width(), y);
  }
  std::optional<QRect> clear;  // the first place off `avoid`
  for (const QPoint& place : places) {
    // Tests the place after clamping, which may have pushed the box onto `avoid`. A null `avoid`
    // intersects nothing, so the first place wins.
    if (!clear && !inside(place.x(), place.y()).intersects(avoid)) {
      clear = inside(place.x(), place.y());
    }
  }
  move(clear.value_or(inside(xs[0], ys[0])).topLeft());
  show();
  raise();
}

}  // namespace ui
