// SPDX-FileCopyrightText: 2026 Vareldo Curve team
// SPDX-License-Identifier: GPL-3.0-or-later

// The plot picture crosses from the plotter's bitmap to the screen pixel for pixel.

#include "ui/built_in_pictures.h"

#include <QtTest>

#include "plot/bitmap.h"
#include "test_support/qt_warnings.h"

class PlotPictureTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { test::failOnQtWarnings(); }

  void bitmapTakesEveryPixelOfAnImage() {
    // Five columns: 15 bytes per row, so each row of the bitmap carries one padding byte.
    QImage picture(5, 3, QImage::Format_ARGB32);
    picture.fill(QColor(1, 0, 1));
    picture.setPixelColor(0, 0, QColor(10, 20, 30));
    picture.setPixelColor(4, 2, QColor(200, 100, 50));
    const plot::Bitmap bitmap = ui::toBitmap(picture);
    QCOMPARE(bitmap.width(), 5);
    QCOMPARE(bitmap.height(), 3);
    QCOMPARE(bitmap.pixel(0, 0), plot::rgb(10, 20, 30));
    QCOMPARE(bitmap.pixel(4, 2), plot::rgb(200, 100, 50));
    QCOMPARE(bitmap.pixel(3, 1), plot::rgb(1, 0, 1));
  }

  void viewShowsTheBitmapAndItsLaterChanges() {
    plot::Bitmap bitmap(5, 3);
    bitmap.setPixel(4, 1, plot::rgb(255, 255, 0));
    const QImage view = ui::viewOf(bitmap);
    QCOMPARE(view.size(), QSize(5, 3));
    QCOMPARE(view.pixelColor(4, 1), QColor(255, 255, 0));
    QCOMPARE(view.pixelColor(0, 2), QColor(0, 0, 0));
    bitmap.setPixel(0, 2, plot::rgb(138, 138, 138));
    QCOMPARE(view.pixelColor(0, 2), QColor(138, 138, 138));
  }
};

QTEST_MAIN(PlotPictureTest)
#include "plot_picture_test.moc"
