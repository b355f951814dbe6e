// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A small box model for typesetting display formulas with QPainter: symbols, rows, fractions,
// exponents, subscripts and integrals with limits. Every box knows its advance width and how
// far its ink reaches above and below its baseline, so that composite boxes can stack their
// parts without guessing. Units are pixels; y grows downwards, as in QPainter.

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <functional>
#include <vector>

namespace pictures {

class FormulaBox {
 public:
  using Painter = std::function<void(QPainter&, QPointF)>;

  FormulaBox(qreal width, qreal ascent, qreal descent, Painter paint);

  qreal width() const { return boxWidth; }
  qreal ascent() const { return boxAscent; }
  qreal descent() const { return boxDescent; }

  // Draws the box with the left end of its baseline at origin.
  void draw(QPainter& painter, QPointF origin) const;

 private:
  qreal boxWidth;
  qreal boxAscent;
  qreal boxDescent;
  Painter paint;
};

// The fonts and distances of one formula size.
struct FormulaStyle {
  QFont variable;       // italic: the letters that stand for quantities
  QFont upright;        // digits, units, operators, function names
  QFont scriptUpright;  // exponents and indices
  QFont largeOperator;  // the integral sign
  qreal axis;           // height of the fraction bar above the baseline
  qreal raise;          // lift of an exponent's baseline
  qreal drop;           // drop of an index's baseline
  qreal barGap;         // clearance between a fraction bar and its parts
};

// Serif formula fonts at the given em height in pixels.
FormulaStyle formulaStyle(int pixelSize);

FormulaBox symbol(const QString& text, const QFont& font);
FormulaBox space(qreal width);
FormulaBox row(const std::vector<FormulaBox>& parts);
FormulaBox fraction(const FormulaBox& numerator, const FormulaBox& denominator,
                    const FormulaStyle& style);
FormulaBox superscript(const FormulaBox& base, const FormulaBox& exponent,
                       const FormulaStyle& style);
FormulaBox subscript(const FormulaBox& base, const FormulaBox& index, const FormulaStyle& style);
FormulaBox integral(const FormulaBox& lower, const FormulaBox& upper, const FormulaStyle& style);

}  // namespace pictures
