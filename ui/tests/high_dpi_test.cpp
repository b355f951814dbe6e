// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a high-density screen (run with QT_SCALE_FACTOR set): the layout keeps its
// logical pixels and the plot picture is shown unscaled in logical pixels; at an integer
// scale each picture pixel becomes a solid block of device pixels, with no smoothing.

#include <QTest>

#include "test_support/qt_warnings.h"
#include "ui/form1.h"

class HighDpiTest : public QObject {
  Q_OBJECT

 private:
  qreal scale_ = 1.0;

 private slots:
  void init() { test::failOnQtWarnings(); }

  void initTestCase() {
    scale_ = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QVERIFY2(scale_ > 1.0, "run with QT_SCALE_FACTOR above 1");
  }

  void layoutKeepsItsLogicalPixels_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("plot panel") << "Panel1" << QRect(0, 0, 1049, 529);
    QTest::newRow("scroll box") << "ScrollBox1" << QRect(70, 8, 870, 505);
    QTest::newRow("spin control") << "UpDown1" << QRect(120, 16, 25, 49);
    QTest::newRow("preset button") << "Button3" << QRect(16, 78, 137, 24);
    QTest::newRow("colour circle") << "Shape8" << QRect(24, 29, 105, 97);
    QTest::newRow("information sheet") << "Image4" << QRect(120, 24, 788, 614);
  }

  void layoutKeepsItsLogicalPixels() {
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatioF(), scale_);
    auto* widget = form.findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
  }

  void plotPictureIsShownUnscaledInLogicalPixels() {
    TForm1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.Image1->size(), QSize(2250, 484));
    const QImage source = form.Image1->picture();
    const QRect area(200, 0, 60, 40);  // the top of the 5800 K curve over the spectrum
    const QImage shown = form.Image1->grab(area).toImage();
    QCOMPARE(shown.size(), (QSizeF(area.size()) * scale_).toSize());
    if (scale_ != qRound(scale_)) {
      return;
    }
    const int block = qRound(scale_);
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QRgb expected = source.pixel(area.x() + x / block, area.y() + y / block);
        QCOMPARE(QColor(shown.pixel(x, y)), QColor(expected));
      }
    }
  }
};

QTEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
