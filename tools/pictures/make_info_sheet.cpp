// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// Generates the information sheet shown by the "Info" button: one page on the physics behind
// the window (Planck's law, Wien's and the Stefan–Boltzmann law, the visible share with a chart
// of it over the temperature range, the colour circle and the two scaling modes), dark text and
// typeset formulas on white, in English or in the language of the compiled translation given
// as the second argument (context "InfoSheet").
//
// Regenerate (from the repository root, after building):
//     build/tools/pictures/make_info_sheet assets
// writes assets/info_sheet.png (`cmake --build build --target regenerate_pictures` makes every
// language's). A translation that runs longer than the page is set in a smaller running text,
// a pixel at a time. Needs the packages fonts-liberation (the running text) and
// fonts-dejavu-core with fonts-dejavu-extra (the formulas, whose italic is in the latter).

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "formula_layout.h"
#include "picture_tools.h"
#include "visible_share.h"

namespace {

using pictures::FormulaBox;
using pictures::FormulaStyle;

constexpr int sheetWidth = 788;   // [px]
constexpr int sheetHeight = 614;  // [px]
constexpr int margin = 24;        // [px] white border left, right and above the text
constexpr int bottomMargin = 12;  // [px] at least this much white stays below the columns
constexpr int gutter = 28;        // [px] between the two columns
constexpr int columnWidth = (sheetWidth - 2 * margin - gutter) / 2;

const QColor ink(0x1c, 0x1c, 0x1c);            // body text and formulas
const QColor headingInk(0x15, 0x30, 0x55);     // title and section heads, a dark blue
const QColor ruleInk(0x8a, 0x99, 0xab);        // hairlines under the title and the heads
const QColor formulaGround(0xf1, 0xf4, 0xf8);  // faint panel behind the display formulas
const QColor labelInk(0x44, 0x44, 0x44);       // the chart's labels
const QColor gridInk(0xd9, 0xdc, 0xdf);        // the chart's share lines

constexpr int sectionGap = 11;                // [px] above each section head
constexpr int titlePixelSize = 21;            // [px] em of the sheet's title
constexpr int headingPixelSize = 14;          // [px] em of the section heads
constexpr int bodyPixelSize = 12;             // [px] em of the running text
constexpr int smallestBodyPixelSize = 10;     // [px] em a long translation's text may shrink to
constexpr int formulaPixelSize = 17;          // [px] em of the display formulas
constexpr int exponentFormulaPixelSize = 11;  // [px] em of a formula inside an exponent
constexpr int chartLabelPixelSize = 10;       // [px] em of the chart's labels

// The visible-share chart: temperature across, share up.
constexpr qreal chartHeight = 92;  // [px] with its labels
constexpr int chartFirstKelvin = 1000;
constexpr int chartLastKelvin = 30000;
constexpr int chartStepKelvin = 50;    // between the points of the curve
constexpr int chartTickKelvin = 5000;  // between the ticks; every second one is labelled
constexpr double chartTopShare = 0.6;  // leaves room above the maximum for its label

const QString bodyFamily = QStringLiteral("Liberation Sans");

// The translation context of the sheet's words.
class InfoSheet {
  Q_DECLARE_TR_FUNCTIONS(InfoSheet)
};

QFont sansFont(int pixelSize, QFont::Weight weight) {
  QFont font(bodyFamily);
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

// Where the next block of a column goes, and the size of its running text; blocks advance it
// downwards.
struct Column {
  qreal left;
  qreal top;
  int textPixelSize = bodyPixelSize;  // [px]
};

// Keeps a number on the same line as its unit or percent sign.
QString bindUnits(QString html) {
  static const QRegularExpression numberThenUnit(
      QStringLiteral("(\\d) (K|nm|%|MW|W|m)(?![A-Za-z])"));
  return html.replace(numberThenUnit, QStringLiteral("\\1&nbsp;\\2"));
}

void drawHtml(QPainter& painter, Column& column, const QString& html, qreal width = columnWidth) {
  QTextDocument document;
  document.setDocumentMargin(0);
  document.setDefaultFont(sansFont(column.textPixelSize, QFont::Normal));
  document.setDefaultStyleSheet(QStringLiteral("body { color: %1; }").arg(ink.name()));
  document.setHtml(QStringLiteral("<body>%1</body>").arg(bindUnits(html)));
  document.setTextWidth(width);
  painter.save();
  painter.translate(column.left, column.top);
  document.drawContents(&painter);
  painter.restore();
  column.top += document.size().height();
}

// A quantity's letter in running text, in the italic serif of the formulas.
QString var(const QString& letter) {
  return QStringLiteral("<span style=\"font-family:'DejaVu Serif'; font-style:italic\">%1</span>")
      .arg(letter);
}

void drawHeading(QPainter& painter, Column& column, const QString& number, const QString& title) {
  const QFont font = sansFont(headingPixelSize, QFont::Bold);
  const qreal baseline = column.top + QFontMetricsF(font).ascent();
  painter.setFont(font);
  painter.setPen(headingInk);
  painter.drawText(QPointF(column.left, baseline), number + QStringLiteral("   ") + title);
  painter.fillRect(QRectF(column.left, baseline + 5, columnWidth, 1), ruleInk);
  column.top = baseline + 11;
}

// A display formula centred in the column on a faint panel.
void drawDisplay(QPainter& painter, Column& column, const FormulaBox& formula) {
  const qreal padding = 5;
  const qreal height = formula.ascent() + formula.descent() + 2 * padding;
  painter.fillRect(QRectF(column.left, column.top, columnWidth, height), formulaGround);
  painter.setPen(ink);
  formula.draw(painter, QPointF(column.left + (columnWidth - formula.width()) / 2,
                                column.top + padding + formula.ascent()));
  column.top += height + 5;
}

QString nanometres(int wavelength) { return QStringLiteral("%1 nm").arg(wavelength); }

// The formulas of the sheet, built from one style so that they match.
class Formulas {
 public:
  Formulas()
      : main(pictures::formulaStyle(formulaPixelSize)),
        small(pictures::formulaStyle(exponentFormulaPixelSize)) {}

  // Building blocks: v a quantity's letters (italic), u upright text, su an upright exponent,
  // op a relation or operator with space on both sides.
  FormulaBox v(const QString& letters) const { return pictures::symbol(letters, main.variable); }
  FormulaBox u(const QString& text) const { return pictures::symbol(text, main.upright); }
  FormulaBox su(const QString& text) const { return pictures::symbol(text, main.scriptUpright); }
  FormulaBox op(const QString& text) const {
    return pictures::row({pictures::space(5), u(text), pictures::space(5)});
  }

  FormulaBox exitanceOf() const {
    return pictures::row({v("M"), u("("), v("λ"), u(", "), v("T"), u(")")});
  }
  FormulaBox power(const FormulaBox& base, const QString& exponent) const {
    return pictures::superscript(base, su(exponent), main);
  }
  FormulaBox frac(const FormulaBox& top, const FormulaBox& bottom) const {
    return pictures::fraction(top, bottom, main);
  }

  FormulaBox planck() const {
    const FormulaBox scriptFraction = pictures::fraction(
        pictures::symbol("hc", small.variable), pictures::symbol("λkT", small.variable), small);
    return pictures::row(
        {exitanceOf(), op("="),
         frac(pictures::row({u("2π"), v("h"), power(v("c"), "2")}), power(v("λ"), "5")), op("·"),
         frac(u("1"), pictures::row({pictures::superscript(u("e"), scriptFraction, main), op("−"),
                                     u("1")}))});
  }

  FormulaBox wien() const {
    return pictures::row(
        {pictures::subscript(v("λ"), su("max"), main), op("="), frac(v("b"), v("T"))});
  }

  FormulaBox stefanBoltzmann() const {
    return pictures::row({v("M"), op("="), pictures::integral(su("0"), su("∞"), main), exitanceOf(),
                          u(" d"), v("λ"), op("="), v("σ"), power(v("T"), "4")});
  }

  FormulaBox visibleShare() const {
    const FormulaBox visible =
        pictures::row({pictures::integral(su(nanometres(pictures::visibleBandShortNm)),
                                          su(nanometres(pictures::visibleBandLongNm)), main),
                       exitanceOf(), u(" d"), v("λ")});
    return pictures::row({u(InfoSheet::tr("share", "the visible share in the formula")), op("="),
                          frac(visible, pictures::row({v("σ"), power(v("T"), "4")}))});
  }

 private:
  FormulaStyle main;
  FormulaStyle small;
};

void drawTitle(QPainter& painter, Column& column) {
  const QFont font = sansFont(titlePixelSize, QFont::Bold);
  const qreal baseline = column.top + QFontMetricsF(font).ascent();
  painter.setFont(font);
  painter.setPen(headingInk);
  painter.drawText(QPointF(column.left, baseline), InfoSheet::tr("Black-body radiation"));
  painter.fillRect(QRectF(column.left, baseline + 7, sheetWidth - 2 * margin, 2), headingInk);
  column.top = baseline + 14;
  drawHtml(
      painter, column,
      InfoSheet::tr("A black body absorbs all radiation that falls on it. Heated, it glows with a "
                    "spectrum that depends on its temperature alone."),
      sheetWidth - 2 * margin);
  column.top += 10;
}

// The plotting area of the visible-share chart and its scales.
class ShareChart {
 public:
  explicit ShareChart(const Column& column)
      : labelColumn(column.left, column.top, 26, chartHeight),
        plot(column.left + 30, column.top + 6, columnWidth - 30 - 8, chartHeight - 6 - 17) {}

  // The point of a share (0..1) at a temperature in kelvin.
  QPointF at(double kelvin, double share) const {
    return QPointF(plot.left() + (kelvin - chartFirstKelvin) /
                                     (chartLastKelvin - chartFirstKelvin) * plot.width(),
                   plot.bottom() - share / chartTopShare * plot.height());
  }

  // Lines at 0, 25 and 50 %, labelled at the left.
  void drawShareScale(QPainter& painter) const {
    painter.setPen(labelInk);
    for (const int percent : {0, 25, 50}) {
      const qreal y = at(chartFirstKelvin, percent / 100.0).y();
      painter.fillRect(QRectF(plot.left(), y, plot.width(), 1), percent == 0 ? ruleInk : gridInk);
      painter.drawText(QRectF(labelColumn.left(), y - 7, labelColumn.width(), 14),
                       Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1 %").arg(percent));
    }
  }

  // Ticks along the bottom, every second one labelled, the last with the unit.
  void drawTemperatureScale(QPainter& painter) const {
    painter.setPen(labelInk);
    for (int kelvin = chartTickKelvin; kelvin <= chartLastKelvin; kelvin += chartTickKelvin) {
      const qreal x = at(kelvin, 0).x();
      painter.fillRect(QRectF(x, plot.bottom(), 1, 3), ruleInk);
      if (kelvin % (2 * chartTickKelvin) != 0) {
        continue;
      }
      const bool last = kelvin == chartLastKelvin;
      const QRectF label = last ? QRectF(x + 1 - 60, plot.bottom() + 3, 60, 13)
                                : QRectF(x - 30, plot.bottom() + 3, 60, 13);
      painter.drawText(label, (last ? Qt::AlignRight : Qt::AlignHCenter) | Qt::AlignTop,
                       last ? QStringLiteral("%1 K").arg(kelvin) : QString::number(kelvin));
    }
  }

  void drawCurve(QPainter& painter) const {
    QPainterPath curve(at(chartFirstKelvin, pictures::visibleShare(chartFirstKelvin)));
    for (int kelvin = chartFirstKelvin; kelvin <= chartLastKelvin; kelvin += chartStepKelvin) {
      curve.lineTo(at(kelvin, pictures::visibleShare(kelvin)));
    }
    painter.setPen(QPen(headingInk, 1.6));
    painter.drawPath(curve);
  }

  // A dot on the curve with a label to its left or right, raised by lift pixels.
  void drawMark(QPainter& painter, int kelvin, const QString& label, Qt::Alignment side,
                qreal lift) const {
    const QPointF point = at(kelvin, pictures::visibleShare(kelvin));
    painter.setPen(Qt::NoPen);
    painter.setBrush(headingInk);
    painter.drawEllipse(point, 2.5, 2.5);
    painter.setPen(labelInk);
    const qreal labelWidth = 150;
    const qreal labelLeft = side == Qt::AlignLeft ? point.x() + 6 : point.x() - 6 - labelWidth;
    painter.drawText(QRectF(labelLeft, point.y() - lift - 7, labelWidth, 14),
                     side | Qt::AlignVCenter, label);
  }

 private:
  QRectF labelColumn;
  QRectF plot;
};

// The visible share over the window's temperature range, with the cases the text names.
void drawShareChart(QPainter& painter, Column& column) {
  const ShareChart chart(column);
  painter.setFont(sansFont(chartLabelPixelSize, QFont::Normal));
  chart.drawShareScale(painter);
  chart.drawTemperatureScale(painter);
  chart.drawCurve(painter);
  chart.drawMark(painter, 2500, InfoSheet::tr("light bulb, 2500 K"), Qt::AlignLeft, 0);
  chart.drawMark(painter, 5800, InfoSheet::tr("Sun"), Qt::AlignRight, 0);
  chart.drawMark(painter, 7000, InfoSheet::tr("maximum near 7000 K"), Qt::AlignLeft, 12);
  column.top += chartHeight + 4;
}

// One numbered section: a head, an optional display formula and figure, then its paragraphs.
struct Section {
  QString number;
  QString title;
  std::optional<FormulaBox> formula;
  std::function<void(QPainter&, Column&)> figure;
  QStringList paragraphs;
};

constexpr int paragraphGap = 5;  // [px] between the paragraphs of a section

// Draws the sections one below the other and returns the row where the last one ends.
qreal drawSections(QPainter& painter, Column column, const std::vector<Section>& sections) {
  for (const Section& section : sections) {
    if (&section != &sections.front()) {
      column.top += sectionGap;
    }
    drawHeading(painter, column, section.number, section.title);
    if (section.formula) {
      drawDisplay(painter, column, *section.formula);
    }
    if (section.figure) {
      section.figure(painter, column);
    }
    for (const QString& paragraph : section.paragraphs) {
      if (&paragraph != &section.paragraphs.front()) {
        column.top += paragraphGap;
      }
      drawHtml(painter, column, paragraph);
    }
  }
  return column.top;
}

// The legend under Planck's law: each quantity's symbol beside what it means.
QString planckLegend() {
  const QString rows[][2] = {
      {QStringLiteral("%1(%2,&nbsp;%3)").arg(var("M"), var("λ"), var("T")),
       InfoSheet::tr("spectral exitance: power radiated per m² of surface and per metre of "
                     "wavelength, in W·m<sup>−3</sup>")},
      {var("λ"), InfoSheet::tr("wavelength, in m (1 nm = 10<sup>−9</sup> m)")},
      {var("T"), InfoSheet::tr("absolute temperature, in K")},
      {var("h"), InfoSheet::tr("Planck constant, 6.626·10<sup>−34</sup> J·s")},
      {var("c"), InfoSheet::tr("speed of light, 2.998·10<sup>8</sup> m/s")},
      {var("k"), InfoSheet::tr("Boltzmann constant, 1.381·10<sup>−23</sup> J/K")},
      {QStringLiteral("e"), InfoSheet::tr("base of the natural logarithm, 2.718…")},
  };
  QString html = QStringLiteral("<table cellspacing=0 cellpadding=1>");
  for (const auto& [symbol, meaning] : rows) {
    // The first row sets the width of the symbols' column.
    html += (&symbol == &rows[0][0] ? QStringLiteral("<tr><td width=62>")
                                    : QStringLiteral("<tr><td>")) +
            symbol + QStringLiteral("</td><td>") + meaning + QStringLiteral("</td></tr>");
  }
  return html + QStringLiteral("</table>");
}

// The three laws: the curve, its peak and the area under it.
std::vector<Section> lawSections(const Formulas& f) {
  return {
      {"1",
       InfoSheet::tr("Planck's law: the curve"),
       f.planck(),
       {},
       {planckLegend(),
        InfoSheet::tr(
            "At short wavelengths the exponential makes the curve drop steeply to zero; at "
            "long wavelengths it falls slowly, roughly as %1/%2<sup>4</sup>. The vertical axis "
            "counts in units of the peak of the 5800 K curve, about 8.4·10<sup>13</sup> "
            "W·m<sup>−3</sup>.")
            .arg(var("T"), var("λ"))}},
      {"2",
       InfoSheet::tr("Wien's displacement law: the peak"),
       f.wien(),
       {},
       {InfoSheet::tr(
            "%1 = 2.8978·10<sup>−3</sup> m·K. The hotter the body, the shorter the wavelength "
            "of the peak: 2898 nm at 1000 K (infrared), 500 nm at 5800 K (the Sun), 97 nm at "
            "30000 K (ultraviolet).")
            .arg(var("b"))}},
      {"3",
       InfoSheet::tr("Stefan–Boltzmann law: the total power"),
       f.stefanBoltzmann(),
       {},
       {InfoSheet::tr(
            "%1 = 5.67·10<sup>−8</sup> W·m<sup>−2</sup>·K<sup>−4</sup>. The area under the curve "
            "is the total power per m². It grows as %2<sup>4</sup>: twice the temperature, "
            "sixteen times the power (64.2 MW/m² at 5800 K).")
            .arg(var("σ"), var("T"))}},
  };
}

// What the window shows besides the curve: the visible share, the colour and the scaling.
std::vector<Section> displaySections(const Formulas& f) {
  return {
      {"4",
       InfoSheet::tr("The visible share"),
       f.visibleShare(),
       drawShareChart,
       {InfoSheet::tr(
            "The band the eye sees, %1 to %2, spans less than a factor of two in "
            "wavelength, but the curve is broad and lopsided: a quarter of its power lies "
            "below %3<sub>max</sub>, three quarters above. So the share peaks, at about 47 %, "
            "when %3<sub>max</sub> nears the blue end of the band (414 nm at 7000 K), not at "
            "the Sun's 5800 K; hotter still, the power moves on into the ultraviolet.")
            .arg(nanometres(pictures::visibleBandShortNm), nanometres(pictures::visibleBandLongNm),
                 var("λ"))}},
      {"5",
       InfoSheet::tr("The colour circle"),
       std::nullopt,
       {},
       {InfoSheet::tr(
           "How the glowing body looks: deep orange-red at 1000 K, white near 6500 K, "
           "pale blue at 30000 K. The colour is an estimate from formulas fitted to the "
           "temperature, not a colorimetric calculation. A screen shows only the colours "
           "inside its gamut, and the circle leaves out the brightness: a body at 1000 K "
           "glows far more dimly than shown, one at 30000 K far more glaringly.")}},
      {"6",
       InfoSheet::tr("Automatic or fixed scaling"),
       std::nullopt,
       {},
       {InfoSheet::tr(
            "<b>Automatic on</b>: every curve's peak reaches the same height; compare the "
            "shapes and the peak positions at a glance."),
        InfoSheet::tr(
            "<b>Automatic off</b>: all curves share the scale of the 5800 K curve, so you see "
            "how strongly the exitance grows with the temperature: the peak as %1<sup>5</sup>, "
            "the area as %1<sup>4</sup>. At 3040 K the curve stays low; hotter curves soon "
            "rise beyond the top of the picture.")
            .arg(var("T"))}},
  };
}

// The sheet with its running text at `textPixelSize`, and the row where the text ends.
std::pair<QImage, qreal> drawSheetAt(int textPixelSize) {
  QImage sheet(sheetWidth, sheetHeight, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  Column title{margin, 18, textPixelSize};
  drawTitle(painter, title);
  const Formulas formulas;
  const qreal leftEnd = drawSections(painter, title, lawSections(formulas));
  const qreal rightEnd =
      drawSections(painter, Column{margin + columnWidth + gutter, title.top, textPixelSize},
                   displaySections(formulas));
  painter.end();
  return {sheet, std::max(leftEnd, rightEnd)};
}

// The sheet, or a null image when the text runs into the bottom margin. Only a translation's
// running text may get smaller to keep above it.
QImage drawSheet() {
  const int smallest = pictures::translating() ? smallestBodyPixelSize : bodyPixelSize;
  qreal end = 0;
  for (int textPixelSize = bodyPixelSize; textPixelSize >= smallest; --textPixelSize) {
    QImage sheet;
    std::tie(sheet, end) = drawSheetAt(textPixelSize);
    if (end <= sheetHeight - bottomMargin) {
      return sheet.convertToFormat(QImage::Format_RGB888);
    }
  }
  pictures::reportError(
      QStringLiteral("the text ends at row %1, below the bottom margin").arg(end, 0, 'f', 0));
  return QImage();
}

}  // namespace

int main(int argc, char** argv) {
  pictures::preferOffscreenPlatform();
  QGuiApplication application(argc, argv);
  if (!pictures::installTranslation(argc, argv) ||
      !pictures::hasFontStyles(bodyFamily, {QStringLiteral("Regular"), QStringLiteral("Bold")}) ||
      !pictures::hasFontStyles(QStringLiteral("DejaVu Serif"),
                               {QStringLiteral("Book"), QStringLiteral("Italic")})) {
    return 1;
  }
  const QImage sheet = drawSheet();
  if (sheet.isNull()) {
    return 1;
  }
  return pictures::savePng(sheet, pictures::outputPath(argc, argv, "info_sheet.png")) ? 0 : 1;
}
