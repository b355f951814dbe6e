// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The look of each control class as the window paints it: the panels' bevels, the group
// box's frame, the edit field's border, the tick mark, the colour circle, the opaque label
// and the unscaled image.

#include <QtTest>

#include "layout_colours.h"
#include "test_support/qt_warnings.h"
#include "ui/controls.h"
#include "ui/form1.h"

using test::kBlack;
using test::kPlot;
using test::kPurple;
using test::kWhite;
using test::painted;
using test::pixelAt;

// Grabs single controls of a form into images and compares chosen pixels with expected colours. A
// new form is built before each test and each data row and deleted after it, so a brush or picture
// set by one test does not reach the next. The form is not shown, since grabbing renders a hidden
// widget too. Expected colours come from the control's own palette or from fixed constants.
class ControlPaintingTest : public QObject {
  Q_OBJECT

 private slots:
  // The warning check is switched on before the form is built, so that it covers the construction
  // too.
  void init() {
    test::failOnQtWarnings();
    form_ = new TForm1;
  }
  void cleanup() { delete form_; }

  void panelBevels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("expected");  // "light", "dark" or "ground"
    QTest::newRow("raised bevel: light top-left corner") << "Panel3" << QPoint(0, 0) << "light";
    QTest::newRow("raised bevel: dark bottom edge") << "Panel3" << QPoint(100, 143) << "dark";
    QTest::newRow("raised bevel: dark right edge") << "Panel3" << QPoint(248, 70) << "dark";
    QTest::newRow("raised bevel is 1 px wide") << "Panel3" << QPoint(1, 70) << "ground";
    QTest::newRow("plot panel has no bevel") << "Panel1" << QPoint(0, 100) << "ground";
    // With the next row this pins the bevel's width: column 2 is still light and column 3 is
    // ground, so the bevel takes columns 0 to 2.
    QTest::newRow("information panel: inner bevel 3 px") << "Panel6" << QPoint(2, 300) << "light";
    QTest::newRow("information panel: inside its bevel") << "Panel6" << QPoint(3, 300) << "ground";
    QTest::newRow("information panel: dark lower bevel") << "Panel6" << QPoint(500, 710) << "dark";
  }

  void panelBevels() {
    QFETCH(QString, name);
    QFETCH(QPoint, point);
    QFETCH(QString, expected);
    // The lookup goes by object name, so the names in the data rows must match those set on the
    // form's panels.
    auto* panel = form_->findChild<ui::Panel*>(name);
    const QImage picture = panel->grab().toImage();
    const QColor colour =
        painted(expected == QStringLiteral("light")  ? panel->palette().color(QPalette::Light)
                : expected == QStringLiteral("dark") ? panel->palette().color(QPalette::Dark)
                                                     : panel->colour());
    QCOMPARE(pixelAt(picture, point.x(), point.y()), colour);
  }

  // Neighbouring pixels fix the frame's place: in column 100, row 8 is ground and row 9 is frame;
  // in row 100, column 0 is frame and column 1 ground.
  void groupBoxFrameStartsNinePixelsDown() {
    const QImage picture = form_->GroupBox1->grab().toImage();
    const QColor frame = painted(form_->GroupBox1->palette().color(QPalette::Shadow));
    QCOMPARE(pixelAt(picture, 100, 8), kPlot);
    QCOMPARE(pixelAt(picture, 100, 9), frame);
    QCOMPARE(pixelAt(picture, 0, 100), frame);
    QCOMPARE(pixelAt(picture, 576, 100), frame);
    QCOMPARE(pixelAt(picture, 100, 184), frame);
    QCOMPARE(pixelAt(picture, 1, 100), kPlot);
  }

  // Opposite corners carry the same shadow colour, where a sunken border would differ between
  // them. The pixels one step further in are already base, so the border of this 57 by 22 field is
  // one pixel wide.
  void editHasAFlatOnePixelBorder() {
    const QImage picture = form_->Edit4->grab().toImage();
    const QColor frame = painted(form_->Edit4->palette().color(QPalette::Shadow));
    const QColor base = painted(form_->Edit4->palette().color(QPalette::Base));
    QCOMPARE(pixelAt(picture, 0, 0), frame);
    QCOMPARE(pixelAt(picture, 56, 21), frame);
    QCOMPARE(pixelAt(picture, 1, 1), base);
    QCOMPARE(pixelAt(picture, 55, 20), base);
  }

  void tickMarkIsAWhiteBar() {
    const QImage picture = form_->Shape4->grab().toImage();
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 12; ++x) {
        QCOMPARE(pixelAt(picture, x, y), kWhite);
      }
    }
  }

  // The panel is grabbed instead of the shape, so that the ground around the circle is in the
  // picture. The outline spans columns 4 to 100 and rows 0 to 96, 97 pixels each way, which puts
  // the centre at (52, 48).
  void colourCircleIsCentredWithABlackOutline() {
    const QColor fill(200, 120, 40);
    form_->Shape8->setBrushColour(fill);
    const QImage picture = form_->Panel8->grab().toImage();
    const QPoint origin = form_->Shape8->pos();
    // Turns shape coordinates into panel coordinates; this holds while Shape8 is a direct child of
    // Panel8, because pos() is relative to the parent.
    const auto at = [&](int x, int y) { return pixelAt(picture, origin.x() + x, origin.y() + y); };
    QCOMPARE(at(0, 0), kPurple);     // corner outside the circle
    QCOMPARE(at(3, 48), kPurple);    // 4 px margin on the left
    QCOMPARE(at(4, 48), kBlack);     // leftmost outline pixel
    QCOMPARE(at(100, 48), kBlack);   // rightmost outline pixel
    QCOMPARE(at(101, 48), kPurple);  // 4 px margin on the right
    QCOMPARE(at(52, 0), kBlack);     // top
    QCOMPARE(at(52, 96), kBlack);    // bottom
    QCOMPARE(at(52, 48), fill);
  }

  // The label starts at (10, 8) in the panel and is 79 pixels wide, so offset 78 is its last
  // column and offset 79 already shows the panel.
  void labelIsOpaque() {
    const QImage picture = form_->Panel5->grab().toImage();
    QCOMPARE(pixelAt(picture, 10 + 78, 8 + 15), QColor(64, 0, 64));  // inside Label9
    QCOMPARE(pixelAt(picture, 10 + 79, 8 + 15), kPurple);            // just beside it
  }

  void imageShowsItsPictureUnscaledAtTheTopLeft() {
    // The picture is 5 pixels larger than the control each way. Only unscaled drawing from the top
    // left puts the green pixel (34, 164) in the control's last corner; scaling or centring would
    // move it.
    QImage picture(40, 170, QImage::Format_RGB888);
    picture.fill(QColor(10, 20, 30));
    picture.setPixelColor(0, 0, QColor(255, 0, 0));
    picture.setPixelColor(34, 164, QColor(0, 255, 0));
    form_->Image2->setPicture(picture);
    QCOMPARE(form_->Image2->size(), QSize(35, 165));  // a fixed image keeps its size
    const QImage shown = form_->Image2->grab().toImage();
    QCOMPARE(pixelAt(shown, 0, 0), QColor(255, 0, 0));
    QCOMPARE(pixelAt(shown, 34, 164), QColor(0, 255, 0));
    QCOMPARE(pixelAt(shown, 1, 1), QColor(10, 20, 30));
  }

 private:
  TForm1* form_ = nullptr;
};

QTEST_MAIN(ControlPaintingTest)
#include "control_painting_test.moc"
