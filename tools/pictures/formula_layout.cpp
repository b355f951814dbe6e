// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "formula_layout.h"

#include <QFontMetricsF>
#include <algorithm>
#include <utility>

namespace pictures {

// Sizes are measured from the baseline: ascent upwards, descent downwards, both as positive
// distances. The painter callable is kept and run at draw time, with the left end of the baseline
// as its origin, so whatever it uses must live as long as the box; the builders below capture by
// value for that reason.
FormulaBox::FormulaBox(qreal width, qreal ascent, qreal descent, Painter painter)
    : boxWidth(width), boxAscent(ascent), boxDescent(descent), paint(std::move(painter)) {}

void FormulaBox::draw(QPainter& painter, QPointF origin) const { paint(painter, origin); }

namespace {

// A pixel size, unlike a point size, does not change with the resolution of the device painted on.
QFont serifFont(int pixelSize, bool italic) {
  QFont font(QStringLiteral("DejaVu Serif"));
  font.setPixelSize(pixelSize);
  font.setItalic(italic);
  return font;
}

constexpr qreal scriptRatio = 0.7;    // exponents and indices relative to the main size
constexpr qreal operatorRatio = 1.8;  // the integral sign relative to the main size

}  // namespace

// The values are given by position, so their order must match the members of FormulaStyle. For a
// main size of 20, scripts get 14 pixels and the integral sign 36; the distances scale with the
// x-height, except the last, which is 0.18 of the main size, here 3.6.
FormulaStyle formulaStyle(int pixelSize) {
  const int scriptSize = qRound(pixelSize * scriptRatio);
  const qreal xHeight = QFontMetricsF(serifFont(pixelSize, false)).xHeight();
  return FormulaStyle{serifFont(pixelSize, true),
                      serifFont(pixelSize, false),
                      serifFont(scriptSize, false),
                      serifFont(qRound(pixelSize * operatorRatio), false),
                      xHeight / 2,
                      xHeight * 0.85,
                      xHeight * 0.45,
                      pixelSize * 0.18};
}

FormulaBox symbol(const QString& text, const QFont& font) {
  const QFontMetricsF metrics(font);
  // The rectangle is relative to the baseline with y growing downwards, so its top is negative for
  // ink above the line. A low sign such as a minus still gets the x-height as ascent, and ink
  // ending above the baseline gives descent 0.
  const QRectF ink = metrics.tightBoundingRect(text);
  const qreal ascent = std::max(-ink.top(), metrics.xHeight());
  const qreal descent = std::max(ink.bottom(), 0.0);
  return FormulaBox(metrics.horizontalAdvance(text), ascent, descent,
                    [text, font](QPainter& painter, QPointF origin) {
                      painter.setFont(font);
                      painter.drawText(origin, text);
                    });
}

FormulaBox space(qreal width) {
  return FormulaBox(width, 0, 0, [](QPainter&, QPointF) {});
}

// Parts share one baseline: widths add up, while the tallest ascent and deepest descent win.
// Widths 10, 4 and 6 are drawn at 0, 10 and 14 in a box 20 wide. An empty list gives a box of size
// zero.
FormulaBox row(const std::vector<FormulaBox>& parts) {
  qreal width = 0;
  qreal ascent = 0;
  qreal descent = 0;
  for (const FormulaBox& part : parts) {
    width += part.width();
    ascent = std::max(ascent, part.ascent());
    descent = std::max(descent, part.descent());
  }
  return FormulaBox(width, ascent, descent, [parts](QPainter& painter, QPointF origin) {
    for (const FormulaBox& part : parts) {
      part.draw(painter, origin);
      origin.rx() += part.width();
    }
  });
}

FormulaBox fraction(const FormulaBox& numerator, const FormulaBox& denominator,
                    const FormulaStyle& style) {
  const qreal overhang = style.barGap;  // the bar reaches a little beyond the wider part
  const qreal width = std::max(numerator.width(), denominator.width()) + 2 * overhang;
  // Both baselines are distances from the fraction's own, the numerator's upwards and the
  // denominator's downwards. With axis 5, gap 4, numerator descent 2 and denominator ascent 10
  // they are 11 and 9, which puts each part 4 from the middle of the bar.
  const qreal numeratorBaseline = style.axis + style.barGap + numerator.descent();
  const qreal denominatorBaseline = denominator.ascent() + style.barGap - style.axis;
  const qreal ascent = numeratorBaseline + numerator.ascent();
  const qreal descent = denominatorBaseline + denominator.descent();
  return FormulaBox(width, ascent, descent, [=](QPainter& painter, QPointF origin) {
    const qreal barY = origin.y() - style.axis;
    // Filled with the pen's colour so that the bar matches the text, and centred on the axis by
    // the half pixel.
    painter.fillRect(QRectF(origin.x(), barY - 0.5, width, 1.0), painter.pen().color());
    numerator.draw(painter, QPointF(origin.x() + (width - numerator.width()) / 2,
                                    origin.y() - numeratorBaseline));
    denominator.draw(painter, QPointF(origin.x() + (width - denominator.width()) / 2,
                                      origin.y() + denominatorBaseline));
  });
}

namespace {

// A base with a smaller box beside it at its right, shifted by lift (negative: lowered).
FormulaBox attach(const FormulaBox& base, const FormulaBox& script, qreal lift) {
  const qreal gap = 1.0;  // [px] keeps an italic base from touching its script
  return FormulaBox(
      base.width() + gap + script.width(), std::max(base.ascent(), lift + script.ascent()),
      std::max(base.descent(), script.descent() - lift), [=](QPainter& painter, QPointF origin) {
        base.draw(painter, origin);
        // A positive lift is subtracted because y grows downwards. The box height above counts the
        // script's shifted edges: lift 6 with script ascent 7 reaches 13 above the baseline.
        script.draw(painter, QPointF(origin.x() + base.width() + gap, origin.y() - lift));
      });
}

}  // namespace

FormulaBox superscript(const FormulaBox& base, const FormulaBox& exponent,
                       const FormulaStyle& style) {
  // Keeps the exponent's lowest point at or above the axis. With axis 5 and raise 8.5, a descent
  // of 2 keeps the lift at 8.5, while a descent of 6 needs 11. The height of the base plays no
  // part.
  return attach(base, exponent, std::max(style.raise, exponent.descent() + style.axis));
}

FormulaBox subscript(const FormulaBox& base, const FormulaBox& index, const FormulaStyle& style) {
  return attach(base, index, -style.drop);
}

FormulaBox integral(const FormulaBox& lower, const FormulaBox& upper, const FormulaStyle& style) {
  const FormulaBox sign = symbol(QStringLiteral("∫"), style.largeOperator);
  // The sign is centred on the fraction-bar axis; its limits sit at its top and bottom right,
  // the lower one further left to follow the slant.
  const qreal shift = -style.axis - (sign.descent() - sign.ascent()) / 2;
  // Extents of the sign after the shift. With ascent 28, descent 8 and axis 5 the shift is 5,
  // giving 23 above and 13 below, whose middle is 5 above the baseline, on the axis.
  const qreal ascent = sign.ascent() - shift;
  const qreal descent = sign.descent() + shift;
  // The upper limit rises above the sign by a fifth of its own ascent, so the box takes the larger
  // of the two heights; the lower limit's bottom is level with the sign's.
  const qreal upperLift = ascent - upper.ascent() * 0.8;
  const qreal lowerDrop = descent - lower.descent();
  const QRectF signInk = QFontMetricsF(style.largeOperator).tightBoundingRect(QStringLiteral("∫"));
  const qreal upperLeft = signInk.right() + 1.5;
  const qreal lowerLeft = signInk.left() + signInk.width() * 0.7;
  // The sign needs no term of its own, since the upper limit already starts to the right of its
  // ink. The gap at the end keeps the integrand off the limits.
  const qreal width = std::max(upperLeft + upper.width(), lowerLeft + lower.width()) + style.barGap;
  return FormulaBox(width, std::max(ascent, upperLift + upper.ascent()),
                    std::max(descent, lowerDrop + lower.descent()),
                    [=](QPainter& painter, QPointF origin) {
                      sign.draw(painter, QPointF(origin.x(), origin.y() + shift));
                      upper.draw(painter, QPointF(origin.x() + upperLeft, origin.y() - upperLift));
                      lower.draw(painter, QPointF(origin.x() + lowerLeft, origin.y() + lowerDrop));
                    });
}

}  // namespace pictures
